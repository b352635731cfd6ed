#pragma once
#include <QSet>
#include <QStringList>
#include <QTimer>

#include "services/UCharacterAgent.h"

// A speech character that writes down what it is asked, one line per call, and reports each
// request complete from the event loop, as the real one does, unless told to keep them.
class TRecordingAgent : public TCharacterAgent {
public:
    static constexpr int FigureWidth = 100;

    QStringList calls;
    // Figures that cannot be loaded and languages without a voice.
    QSet<QString> missingFigures;
    QSet<int> missingVoices;
    // Requests stay unreported until Complete is called.
    bool holdRequests = false;
    // Runs when a hide is asked for, before it is reported.
    std::function<void()> onHide;

    void Complete(int requestId) { emit requestComplete(requestId); }
    int LastRequest() const { return lastRequest_; }

    bool Load(const QString &name) override {
        calls << "Load " + name;
        loaded_ = !missingFigures.contains(name);
        if (loaded_) name_ = name;
        return loaded_;
    }
    void Unload() override {
        calls << QStringLiteral("Unload");
        loaded_ = false;
    }
    bool IsLoaded() const override { return loaded_; }
    QString Name() const override { return name_; }
    int Show() override { return Request(QStringLiteral("Show")); }
    int Hide(bool fast) override {
        const int id = Request(fast ? QStringLiteral("HideFast") : QStringLiteral("Hide"));
        if (onHide) onHide();
        return id;
    }
    int Play(const QString &animation) override { return Request("Play " + animation); }
    int GestureAt(QPoint point) override {
        return Request(QStringLiteral("GestureAt %1,%2").arg(point.x()).arg(point.y()));
    }
    int Speak(const QString &text) override { return Request("Speak " + text); }
    void StopAll() override { calls << QStringLiteral("StopAll"); }
    void MoveTo(QPoint topLeft) override {
        calls << QStringLiteral("MoveTo %1,%2").arg(topLeft.x()).arg(topLeft.y());
    }
    int Width() const override { return FigureWidth; }
    int Speed() const override { return 170; }
    int Pitch() const override { return 50; }
    std::optional<QString> SetLanguage(int languageId) override {
        calls << QStringLiteral("SetLanguage %1").arg(languageId);
        if (missingVoices.contains(languageId)) return QStringLiteral("hlas chybí");
        return std::nullopt;
    }
    QString VoiceFolder() const override { return QStringLiteral("/voices"); }
    void SetBalloonVisible(bool visible) override {
        calls << QStringLiteral("Balloon %1").arg(visible ? "on" : "off");
    }
    void SetBalloonFont(const QString &family) override { calls << "BalloonFont " + family; }
    void SetSoundEffects(bool on) override {
        calls << QStringLiteral("SoundEffects %1").arg(on ? "on" : "off");
    }

private:
    int Request(const QString &call) {
        calls << call;
        const int id = ++lastRequest_;
        if (!holdRequests) QTimer::singleShot(0, this, [this, id] { Complete(id); });
        return id;
    }

    bool loaded_ = false;
    QString name_;
    int lastRequest_ = 0;
};
