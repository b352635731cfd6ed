#pragma once
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "services/UAudioOutput.h"
#include "services/UCharacterAgent.h"
#include "services/USpeechSynthesizer.h"

class TCharacterWindow;

// The speech character on this desktop: one of our own figures in a window of its own that
// never takes the focus, with the voices of espeak-ng. Requests run one after another; the
// figure's animations and the length of the synthesised speech decide when each ends.
class TDesktopCharacter : public TCharacterAgent {
    Q_OBJECT
public:
    using TOutputFactory = std::function<std::unique_ptr<TAudioOutput>()>;

    // The sound goes to the output made when the first figure comes (PulseAudio by default).
    explicit TDesktopCharacter(TOutputFactory makeOutput = {}, QObject *parent = nullptr);
    ~TDesktopCharacter() override;

    bool Load(const QString &characterName) override;
    void Unload() override;
    bool IsLoaded() const override { return window_ != nullptr; }
    QString Name() const override { return name_; }

    int Show() override;
    int Hide(bool fast) override;
    int Play(const QString &animation) override;
    int GestureAt(QPoint screenPoint) override;
    int Speak(const QString &text) override;
    void StopAll() override;

    void MoveTo(QPoint topLeft) override;
    int Width() const override;
    int Speed() const override { return Voice().rate; }
    int Pitch() const override { return Voice().pitch; }

    std::optional<QString> SetLanguage(int languageId) override;
    QString VoiceFolder() const override;

    void SetBalloonVisible(bool visible) override { balloonVisible_ = visible; }
    void SetBalloonFont(const QString &family) override { balloonFamily_ = family; }
    void SetSoundEffects(bool on) override { soundEffects_ = on; }

    // The loaded figure's window; null while none is loaded.
    TCharacterWindow *Window() const { return window_.get(); }

    // How long the balloon stays after the speech has ended.
    static constexpr int BalloonLingerMs = 1500;

private:
    enum class TKind { Show, Hide, HideFast, Magic, Gesture, Speak, Nothing };
    struct TRequest {
        int id;
        TKind kind;
        QPoint point;
        QString text;
    };

    int Enqueue(TKind kind, QPoint point = {}, QString text = {});
    void StartNext();
    void StartSpeaking(const TRequest &request);
    void Synthesized(int token, int durationMs);
    void Finish();
    void ReportLater(int requestId);
    TVoiceSettings Voice() const;
    TSpeechSynthesizer &Synthesizer();

    TOutputFactory makeOutput_;
    std::unique_ptr<TSpeechSynthesizer> synthesizer_;
    std::unique_ptr<TCharacterWindow> window_;
    QString name_;
    std::deque<TRequest> queue_;
    std::optional<TRequest> current_;
    int lastRequest_ = 0;
    // The utterance whose buffer the current speak request waits for.
    int awaitedSpeech_ = 0;
    QPoint place_;
    QString voice_ = QStringLiteral("en-us");
    bool balloonVisible_ = true;
    QString balloonFamily_;
    bool soundEffects_ = true;
    QTimer balloonTimer_;
};
