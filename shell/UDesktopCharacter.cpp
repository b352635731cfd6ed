/*
 * Drives a desktop figure through a queue of requests, running one at a time. Each public request
 * is queued with a new id, StartNext begins the front one in the figure window, and Finish, on the
 * window's actionFinished, reports the id through requestComplete and starts the next. Speech goes
 * to the synthesizer first, and only its synthesized signal with the awaited token makes the
 * window speak for the returned duration. Load must come before any request, since without a
 * window Enqueue returns 0 and queues nothing; StopAll empties the queue and reports every dropped
 * id later from the event loop.
 */
#include "shell/UDesktopCharacter.h"

#include <QFont>
#include <map>

#include "services/USoundEffects.h"
#include "services/USpeechTags.h"
#include "services/USpeechVoices.h"
#include "widgets/UCharacterFigures.h"
#include "widgets/UCharacterWindow.h"

namespace {

constexpr int EffectSampleRate = 22050;

// Each figure speaks in a voice of its own.
TVoiceSettings FigureVoice(const QString &name) {
    static const std::map<QString, TVoiceSettings> voices = {
        {QStringLiteral("Genie"), {175, 50}}, {QStringLiteral("Merlin"), {155, 36}},
        {QStringLiteral("Peedy"), {190, 72}}, {QStringLiteral("Claude"), {170, 44}},
        {QStringLiteral("Robby"), {160, 30}},
    };
    const auto voice = voices.find(name);
    // A name not in the table gets a default-constructed TVoiceSettings.
    return voice == voices.end() ? TVoiceSettings{} : voice->second;
}

}  // namespace

TDesktopCharacter::TDesktopCharacter(TOutputFactory makeOutput, QObject *parent)
    : TCharacterAgent(parent), makeOutput_(std::move(makeOutput)) {
    // Single-shot: started when a speech request finishes, it hides the balloon after
    // BalloonLingerMs unless a new speech stops it first.
    balloonTimer_.setSingleShot(true);
    balloonTimer_.setInterval(BalloonLingerMs);
    connect(&balloonTimer_, &QTimer::timeout, this, [this] {
        if (window_) window_->HideBalloon();
    });
}

TDesktopCharacter::~TDesktopCharacter() = default;

TSpeechSynthesizer &TDesktopCharacter::Synthesizer() {
    // The speech thread starts with the first figure, not with the program.
    if (!synthesizer_) {
        // A factory given at construction supplies the audio output, otherwise a PulseAudio output
        // is made; the synthesizer then stays until this object is destroyed.
        synthesizer_ = std::make_unique<TSpeechSynthesizer>(
            makeOutput_ ? makeOutput_() : std::make_unique<TPulseAudioOutput>());
        connect(synthesizer_.get(), &TSpeechSynthesizer::synthesized, this,
                &TDesktopCharacter::Synthesized);
    }
    return *synthesizer_;
}

bool TDesktopCharacter::Load(const QString &characterName) {
    // The previous figure and its pending requests are dropped first, so a failed load for an
    // unknown name leaves no figure loaded.
    Unload();
    if (!IsCharacterFigure(characterName)) return false;
    // Called for its effect alone: the synthesizer exists from the first figure on.
    Synthesizer();
    name_ = characterName;
    window_ = std::make_unique<TCharacterWindow>(characterName);
    connect(window_.get(), &TCharacterWindow::actionFinished, this, &TDesktopCharacter::Finish);
    // The figure appears at the last place given to MoveTo, even one given before any figure was
    // loaded.
    window_->MoveFigureTo(place_);
    return true;
}

void TDesktopCharacter::Unload() {
    // Requests dropped here are not reported through requestComplete, unlike those dropped by
    // StopAll.
    queue_.clear();
    current_.reset();
    awaitedSpeech_ = 0;
    balloonTimer_.stop();
    if (synthesizer_) synthesizer_->Stop();
    window_.reset();
}

int TDesktopCharacter::Show() {
    return Enqueue(TKind::Show);
}

int TDesktopCharacter::Hide(bool fast) {
    return Enqueue(fast ? TKind::HideFast : TKind::Hide);
}

int TDesktopCharacter::Play(const QString &animation) {
    // The figures know one named animation; any other ends at once.
    return Enqueue(animation == QLatin1String("DoMagic2") ? TKind::Magic : TKind::Nothing);
}

int TDesktopCharacter::GestureAt(QPoint screenPoint) {
    return Enqueue(TKind::Gesture, screenPoint);
}

int TDesktopCharacter::Speak(const QString &text) {
    return Enqueue(TKind::Speak, {}, text);
}

int TDesktopCharacter::Enqueue(TKind kind, QPoint point, QString text) {
    if (!window_) return 0;
    // Each accepted request gets an id one above the last; 0 is what a caller gets when there is
    // no figure.
    const int id = ++lastRequest_;
    queue_.push_back({id, kind, point, std::move(text)});
    // A request starts at once only when none is running; otherwise it waits for Finish.
    if (!current_) StartNext();
    return id;
}

void TDesktopCharacter::StartNext() {
    if (queue_.empty() || !window_) return;
    // current_ stays set until Finish or StopAll clears it, and while it is set Enqueue starts
    // nothing.
    current_ = queue_.front();
    queue_.pop_front();
    const TRequest &request = *current_;
    // Sound effects play through the synthesizer's audio output, and only while soundEffects_ is
    // set.
    const auto effect = [this](TSoundEffect sound) {
        if (soundEffects_)
            Synthesizer().PlaySamples(SoundEffectSamples(sound, EffectSampleRate),
                                      EffectSampleRate);
    };
    switch (request.kind) {
        case TKind::Show:
            effect(TSoundEffect::Appear);
            window_->Perform(TCharacterAction::Show);
            break;
        case TKind::Hide:
            effect(TSoundEffect::Vanish);
            window_->HideBalloon();
            window_->Perform(TCharacterAction::Hide);
            break;
        case TKind::HideFast:
            // Unlike Hide, no vanishing sound is played.
            window_->HideBalloon();
            window_->Perform(TCharacterAction::HideFast);
            break;
        case TKind::Magic:
            effect(TSoundEffect::Magic);
            window_->Perform(TCharacterAction::DoMagic2);
            break;
        case TKind::Nothing:
            // Ends from the event loop, in its turn, as every request does.
            window_->Perform(TCharacterAction::Speak, 0);
            break;
        case TKind::Gesture:
            window_->SetGestureTarget(request.point);
            window_->Perform(TCharacterAction::Gesture);
            break;
        case TKind::Speak:
            StartSpeaking(request);
            break;
    }
}

void TDesktopCharacter::StartSpeaking(const TRequest &request) {
    const TSpeechUtterance utterance = ParseSpeechTags(request.text);
    // Text that is empty once the tags are parsed ends like Nothing, with no balloon and no
    // synthesis.
    if (utterance.text.isEmpty()) {
        window_->Perform(TCharacterAction::Speak, 0);
        return;
    }
    // Stopping the timer keeps the previous speech's countdown from hiding the new balloon.
    balloonTimer_.stop();
    if (balloonVisible_) {
        QFont font = window_->font();
        if (!balloonFamily_.isEmpty()) font.setFamily(balloonFamily_);
        window_->ShowBalloon(utterance.text, font);
    }
    // The token is kept so that Synthesized ignores results of speech that was stopped or
    // replaced.
    awaitedSpeech_ = Synthesizer().Speak(voice_, utterance, Voice());
}

void TDesktopCharacter::Synthesized(int token, int durationMs) {
    // A result for any other token, such as speech started before StopAll, is ignored.
    if (token != awaitedSpeech_ || !window_) return;
    awaitedSpeech_ = 0;
    // The speaking animation lasts as long as the synthesizer reported for this utterance.
    window_->Perform(TCharacterAction::Speak, durationMs);
}

void TDesktopCharacter::Finish() {
    if (!current_) return;
    // The request is copied and current_ cleared before the signal, so a slot that queues a new
    // request sees nothing running and starts it itself; the check after the signal then keeps a
    // second request from starting.
    const TRequest done = *current_;
    current_.reset();
    if (done.kind == TKind::Speak) balloonTimer_.start();
    emit requestComplete(done.id);
    if (!current_) StartNext();
}

void TDesktopCharacter::StopAll() {
    if (!window_) return;
    std::deque<TRequest> stopped;
    stopped.swap(queue_);
    // The running request goes first, so its id is reported before those of the queued ones, which
    // keep their order.
    if (current_) stopped.push_front(*current_);
    current_.reset();
    awaitedSpeech_ = 0;
    window_->StopAction();
    window_->HideBalloon();
    if (synthesizer_) synthesizer_->Stop();
    for (const TRequest &request : stopped) ReportLater(request.id);
}

void TDesktopCharacter::ReportLater(int requestId) {
    // Not from inside StopAll: the caller is in the middle of giving new requests.
    QMetaObject::invokeMethod(
        this, [this, requestId] { emit requestComplete(requestId); }, Qt::QueuedConnection);
}

void TDesktopCharacter::MoveTo(QPoint topLeft) {
    place_ = topLeft;
    if (window_) window_->MoveFigureTo(topLeft);
}

int TDesktopCharacter::Width() const {
    // The shared figure size, the same whichever figure is loaded.
    return CharacterFigureSize().width();
}

TVoiceSettings TDesktopCharacter::Voice() const {
    return FigureVoice(name_);
}

std::optional<QString> TDesktopCharacter::SetLanguage(int languageId) {
    // Returns an error text for the caller to show, or nothing on success; on failure voice_ keeps
    // its previous value.
    const QString voice = SpeechVoiceFor(languageId);
    if (voice.isEmpty()) {
        return QStringLiteral("pro jazyk s kódem %1 není určen žádný hlas").arg(languageId);
    }
    // Asking HasVoice creates the synthesizer even when no figure has been loaded yet.
    if (!Synthesizer().HasVoice(voice)) {
        return QStringLiteral("hlas „%1“ není nainstalován").arg(voice);
    }
    voice_ = voice;
    return std::nullopt;
}

QString TDesktopCharacter::VoiceFolder() const {
    // Empty until the synthesizer has been created; this const accessor does not create it.
    return synthesizer_ ? synthesizer_->VoiceFolder() : QString();
}
