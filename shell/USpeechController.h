#pragma once
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "services/UCharacterAgent.h"
#include "shell/UMainCommands.h"

class TDictionary;
class TResultTreeView;
class TUserInterface;

// Pronunciation in the main window: switches the speech character on and off, chooses its
// figure and has it say the node the user clicked. Every run starts with pronunciation off;
// the check mark of ActivateAgent always shows whether the character is really there, so a
// figure that cannot come leaves it unchecked without a message. Main thread.
class TSpeechController : public QObject {
    Q_OBJECT
public:
    using TAgentFactory = std::function<std::unique_ptr<TCharacterAgent>()>;

    TSpeechController(TDictionary &engine, TUserInterface &ui, TMainCommands &commands,
                      QWidget &window, QObject *parent = nullptr);
    ~TSpeechController() override;

    // Creates the character (null from the factory: none can be had) and enables
    // ActivateAgent when there is one.
    void InitSpeech(const TAgentFactory &createAgent);
    bool IsSpeechAvailable() const { return agent_ != nullptr; }
    bool IsSpeechActive() const { return speechActive_; }
    void SetSpeechActive(bool on);
    void SelectCharacter(const QString &name);
    // Says the focused node of the tree, beside it, in its language.
    void PronounceNode(const TResultTreeView &tree);
    // The balloon's font family, for a data font chosen while the character is there.
    void SetBalloonFont(const QString &family);

    // The longest wait for the character to leave when speech is switched off.
    static constexpr int HideTimeoutMs = 3000;

private:
    void PrepareCharacter();
    void SwitchOn();
    void SwitchOff();
    void OnAgentRequestComplete(int requestId);
    void CheckCharacterCommand(const QString &name);
    void ShowMissingVoice(const QString &reason);

    TDictionary &engine_;
    TUserInterface &ui_;
    TMainCommands &commands_;
    QWidget &window_;
    std::unique_ptr<TCharacterAgent> agent_;
    bool speechActive_ = false;
    bool switchingOff_ = false;
    int awaitedRequest_ = 0;
    // While switching off: the wait for the awaited request.
    QEventLoop *hideWait_ = nullptr;
};
