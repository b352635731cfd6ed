/*
 * Drives the speech character through the agent that the factory supplies: InitSpeech creates it,
 * ActivateAgent toggles it and the character commands choose its figure. Switching off runs a
 * nested event loop until the hide request completes or HideTimeoutMs passes. switchingOff_ blocks
 * new on, off and speak requests during that wait. PronounceNode places the character beside the
 * focused tree node and speaks the node's text in the node's language. The character commands'
 * check marks follow the stored character name.
 */
#include "shell/USpeechController.h"

#include <QTimer>
#include <QWidget>

#include "engine/UDictionary.h"
#include "engine/ULanguagePair.h"
#include "engine/ULanguages.h"
#include "engine/UResultTreeModel.h"
#include "engine/USettings.h"
#include "engine/UUserInterface.h"
#include "services/USpeechText.h"
#include "shell/UResultTreeView.h"
#include "widgets/UGuardedApplication.h"
#include "widgets/UProgramTitle.h"

namespace {

const QString Claude = QStringLiteral("Claude");

}  // namespace

TSpeechController::TSpeechController(TDictionary &engine, TUserInterface &ui,
                                     TMainCommands &commands, QWidget &window, QObject *parent)
    : QObject(parent), engine_(engine), ui_(ui), commands_(commands), window_(window) {
    OnCommand(commands_.ActivateAgent, this, [this] { SetSpeechActive(!speechActive_); });
    for (QAction *command : commands_.CharacterCommands()) {
        OnCommand(command, this, [this, command] { SelectCharacter(command->text()); });
    }
    TSpeechSettings &settings = engine_.Settings().Speech();
    connect(&settings, &TSpeechSettings::characterNameChanged, this,
            &TSpeechController::CheckCharacterCommand);
    CheckCharacterCommand(settings.CharacterName());
    // Disabled until InitSpeech has shown whether an agent exists.
    commands_.ActivateAgent->setEnabled(false);
}

TSpeechController::~TSpeechController() = default;

void TSpeechController::InitSpeech(const TAgentFactory &createAgent) {
    agent_ = createAgent();
    if (agent_) {
        // Unloaded at once, which matches speechActive_ starting as false.
        agent_->Unload();
        connect(agent_.get(), &TCharacterAgent::requestComplete, this,
                &TSpeechController::OnAgentRequestComplete);
    }
    commands_.ActivateAgent->setEnabled(IsSpeechAvailable());
}

void TSpeechController::SetSpeechActive(bool on) {
    if (!agent_ || switchingOff_) return;
    if (on) {
        SwitchOn();
    } else {
        SwitchOff();
    }
    // The flag is read from the agent rather than from `on`, so a failed Load leaves the command
    // unchecked.
    speechActive_ = agent_->IsLoaded();
    commands_.ActivateAgent->setChecked(speechActive_);
}

void TSpeechController::PrepareCharacter() {
    const TSpeechSettings &settings = engine_.Settings().Speech();
    const QRect frame = window_.frameGeometry();
    // The figure's right edge meets the frame's left edge: for example, frame left 400 and width
    // 128 give x 272.
    agent_->MoveTo(QPoint(frame.left() - agent_->Width(), frame.top()));
    agent_->SetBalloonVisible(settings.ShowBalloon());
    agent_->SetSoundEffects(settings.SoundEffects());
    agent_->SetBalloonFont(engine_.Settings().Stored().dataFont.name);
}

void TSpeechController::SetBalloonFont(const QString &family) {
    if (agent_) agent_->SetBalloonFont(family);
}

void TSpeechController::SwitchOn() {
    PrepareCharacter();
    // The figure is shown only after a successful Load; a failed Load leaves it unloaded.
    if (agent_->Load(engine_.Settings().Speech().CharacterName())) agent_->Show();
}

void TSpeechController::SwitchOff() {
    switchingOff_ = true;
    agent_->StopAll();
    // Claude leaves by magic, without the usual leaving animation.
    if (engine_.Settings().Speech().CharacterName() == Claude) {
        agent_->Play(QStringLiteral("DoMagic2"));
        awaitedRequest_ = agent_->Hide(true);
    } else {
        awaitedRequest_ = agent_->Hide(false);
    }
    // The window goes on painting and can be closed meanwhile, but takes no clicks or keys
    // that would act on a character on its way out.
    const QPointer<TSpeechController> alive(this);
    QEventLoop wait;
    // The timer quits the loop after HideTimeoutMs even if the request never completes. When Hide
    // returns 0 there is nothing to await and the loop is never entered.
    QTimer::singleShot(HideTimeoutMs, &wait, &QEventLoop::quit);
    if (awaitedRequest_ != 0) {
        hideWait_ = &wait;
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The nested loop may have let the window close and delete this controller; in that case no
    // member is touched.
    if (!alive) return;
    hideWait_ = nullptr;
    awaitedRequest_ = 0;
    // Unload runs after the wait whether the hide completed or timed out.
    if (agent_) agent_->Unload();
    switchingOff_ = false;
}

void TSpeechController::OnAgentRequestComplete(int requestId) {
    // Only the awaited request ends the wait; 0 means nothing is awaited, so a completion reported
    // with id 0 is ignored.
    if (requestId != awaitedRequest_ || awaitedRequest_ == 0) return;
    awaitedRequest_ = 0;
    if (hideWait_) hideWait_->quit();
}

void TSpeechController::SelectCharacter(const QString &name) {
    TSpeechSettings &settings = engine_.Settings().Speech();
    // A new name while speaking restarts the character: off under the old name, then on under the
    // new one. The store below covers the inactive case, and an unchanged name only refreshes the
    // check marks.
    if (name != settings.CharacterName() && speechActive_) {
        SetSpeechActive(false);
        settings.SetCharacterName(name);
        SetSpeechActive(true);
    }
    settings.SetCharacterName(name);
    CheckCharacterCommand(name);
}

void TSpeechController::CheckCharacterCommand(const QString &name) {
    // Exclusive groups allow no command to be unchecked by a click, but a name that matches
    // none unchecks all five.
    for (QAction *command : commands_.CharacterCommands()) {
        command->setChecked(command->text() == name);
    }
}

void TSpeechController::PronounceNode(const TResultTreeView &tree) {
    // Does nothing without an agent, while speech is off, or while the character is leaving.
    if (!agent_ || !speechActive_ || switchingOff_) return;
    const QModelIndex node = tree.FocusedNode();
    if (!node.isValid()) return;
    const TResultTreeModel &model = tree.Model();
    const QString displayText = model.GetNodeText(node);
    const TLanguageSide side = model.GetNodeSide(node);

    const TSpeechSettings &settings = engine_.Settings().Speech();
    // With FollowText the anchor is the visible part of the node's text. Otherwise it is a
    // one-pixel strip across the viewport at the row's top, so the character goes to the
    // viewport's left edge.
    const QRect rect = settings.FollowText()
                           ? tree.NodeTextRects(node).visible
                           : QRect(0, tree.visualRect(node).top(), tree.viewport()->width(), 1);
    const QPoint place = tree.viewport()->mapToGlobal(rect.topLeft());

    const bool first = side == TLanguageSide::Lang1;
    const int languageId = int(Languages::LocaleId(engine_.Languages().LangId(side)));
    const bool say = first ? settings.Lang1Say() : settings.Lang2Say();
    const QString text = SpeechTextOfNode(displayText, languageId,
                                          {agent_->Name(), agent_->Pitch(), agent_->Speed()});

    // The speech text is built before this check, but nothing is said unless the agent is loaded
    // and the node's side is set to speak.
    if (!agent_->IsLoaded() || !say) return;
    agent_->StopAll();
    // The figure stands left of the anchor by its own width, and the gesture points two pixels
    // right of the anchor.
    agent_->MoveTo(QPoint(place.x() - agent_->Width(), place.y()));
    if (settings.ShowGesture()) agent_->GestureAt(QPoint(place.x() + 2, place.y()));
    // A missing voice only produces the message; the text is still spoken afterwards.
    if (const std::optional<QString> missing = agent_->SetLanguage(languageId)) {
        ShowMissingVoice(*missing);
    }
    agent_->Speak(text);
}

void TSpeechController::ShowMissingVoice(const QString &reason) {
    ui_.ShowMessage(
        QStringLiteral("Ke správné funkci chybí soubory jazykové podpory v adresáři %1\n(%2)")
            .arg(agent_->VoiceFolder(), reason),
        ProgramTitle, TMessageIcon::Error);
}
