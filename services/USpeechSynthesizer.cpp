/*
 * Runs espeak-ng synthesis and playback on two worker threads that share one mutex: callers append
 * jobs to jobs_, the speech thread turns them into sounds queued in sounds_, and the audio thread
 * plays each sound and posts the token signals back through handOver_. Cancelling works by
 * generation numbers rather than by emptying the queues: Stop and the destructor increment
 * generation_, and every job, sound and cancel callback compares the generation it was stamped
 * with. Queries about espeak-ng block until the speech thread has published what it found at its
 * start.
 */
#include "services/USpeechSynthesizer.h"

#include <algorithm>

#include "services/UEspeak.h"

namespace {

constexpr int NormalRange = 50;

int DurationMs(const QList<qint16> &samples, int sampleRate) {
    // The 64-bit product keeps long sounds from overflowing: 22050 samples at 22050 Hz give 1000
    // ms, and a zero rate gives 0.
    return sampleRate > 0 ? int(qint64(samples.size()) * 1000 / sampleRate) : 0;
}

}  // namespace

TSpeechSynthesizer::TSpeechSynthesizer(std::unique_ptr<TAudioOutput> output, QObject *parent)
    : QObject(parent),
      output_(std::move(output)),
      voice_(QString::fromLatin1(TEspeak::DefaultVoice)),
      speechThread_(&TSpeechSynthesizer::RunSpeech, this),
      audioThread_(&TSpeechSynthesizer::RunAudio, this) {}

TSpeechSynthesizer::~TSpeechSynthesizer() {
    {
        const std::lock_guard lock(mutex_);
        // quitting_ is set under the lock so neither thread can miss it between checking its
        // predicate and waiting; raising the generation also cuts short a synthesis or a play in
        // progress, so the joins below do not wait for it.
        quitting_ = true;
        ++generation_;
    }
    jobQueued_.notify_all();
    soundQueued_.notify_all();
    speechThread_.join();
    audioThread_.join();
}

std::unique_lock<std::mutex> TSpeechSynthesizer::LockStarted() const {
    std::unique_lock lock(mutex_);
    // Returns with the lock still held, so the caller reads the fields RunSpeech published under
    // the same mutex.
    started_.wait(lock, [this] { return isStarted_; });
    return lock;
}

bool TSpeechSynthesizer::IsAvailable() const {
    const auto lock = LockStarted();
    return available_;
}

QString TSpeechSynthesizer::VoiceFolder() const {
    const auto lock = LockStarted();
    return voiceFolder_;
}

bool TSpeechSynthesizer::HasVoice(const QString &voice) const {
    const auto lock = LockStarted();
    return voiceNames_.contains(voice, Qt::CaseInsensitive);
}

TSynthesis TSpeechSynthesizer::Synthesize(const QString &voice, const TSpeechUtterance &utterance,
                                          TVoiceSettings base) {
    TSynthesis result;
    bool done = false;
    // result and done point into this frame, which stays alive because the call waits below until
    // the speech thread sets done.
    Queue({.kind = TJob::TKind::Synthesize,
           .generation = generation_.load(),
           .request = {voice, utterance, base},
           .result = &result,
           .done = &done});
    std::unique_lock lock(mutex_);
    synthesisDone_.wait(lock, [&done] { return done; });
    return result;
}

int TSpeechSynthesizer::Speak(const QString &voice, const TSpeechUtterance &utterance,
                              TVoiceSettings base) {
    // Tokens start at 1 because 0 marks a sound without signals; nextToken_ is not guarded, so
    // Speak is called from one thread only.
    const int token = nextToken_++;
    Queue({.kind = TJob::TKind::Speak,
           .generation = generation_.load(),
           .request = {voice, utterance, base},
           .token = token});
    return token;
}

void TSpeechSynthesizer::PlaySamples(QList<qint16> samples, int sampleRate) {
    const unsigned generation = generation_.load();
    Queue({.kind = TJob::TKind::Play,
           .generation = generation,
           .sound = {0, generation, std::move(samples), sampleRate}});
}

void TSpeechSynthesizer::Stop() {
    // The threads drop what belongs to an earlier generation as they come to it.
    ++generation_;
}

void TSpeechSynthesizer::Queue(TJob job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    jobQueued_.notify_one();
}

void TSpeechSynthesizer::QueueSound(TSound sound) {
    {
        const std::lock_guard lock(mutex_);
        sounds_.push_back(std::move(sound));
    }
    soundQueued_.notify_one();
}

void TSpeechSynthesizer::RunSpeech() {
    bool available = false;
    QString folder;
    QStringList names;
    {
        // Probed before taking mutex_, so Queue is not held up while espeak-ng initialises.
        const TEspeak espeak;
        available = espeak.IsAvailable();
        folder = espeak.DataFolder();
        names = espeak.VoiceNames();
    }
    {
        const std::lock_guard lock(mutex_);
        available_ = available;
        voiceFolder_ = folder;
        voiceNames_ = names;
        isStarted_ = true;
    }
    // notify_all, since several callers may be waiting in LockStarted.
    started_.notify_all();
    for (;;) {
        TJob job;
        {
            std::unique_lock lock(mutex_);
            jobQueued_.wait(lock, [this] { return quitting_ || !jobs_.empty(); });
            // Quitting wins over queued jobs: whatever is left in jobs_ is discarded.
            if (quitting_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Run(job);
    }
}

void TSpeechSynthesizer::Run(TJob &job) {
    switch (job.kind) {
        case TJob::TKind::Synthesize: {
            // A Synthesize job is not skipped when dropped, because its caller waits for done; a
            // Stop only cuts the synthesis short through its cancel check.
            TSynthesis synthesis = SynthesizeNow(job.request, job.generation);
            {
                const std::lock_guard lock(mutex_);
                *job.result = std::move(synthesis);
                *job.done = true;
            }
            synthesisDone_.notify_all();
            break;
        }
        case TJob::TKind::Speak: {
            TSynthesis synthesis;
            // A dropped Speak still queues an empty sound, so RunAudio emits synthesized with 0
            // and played for its token.
            if (!IsDropped(job.generation)) synthesis = SynthesizeNow(job.request, job.generation);
            QueueSound(
                {job.token, job.generation, std::move(synthesis.samples), synthesis.sampleRate});
            break;
        }
        case TJob::TKind::Play:
            QueueSound(std::move(job.sound));
            break;
    }
}

TSynthesis TSpeechSynthesizer::SynthesizeNow(const TRequest &request, unsigned generation) {
    TEspeak espeak;
    // Setting the voice in use again undoes what another synthesizer in the process chose.
    if (espeak.SetVoice(request.voice)) {
        voice_ = request.voice;
    } else {
        espeak.SetVoice(voice_);
    }
    const TSpeechUtterance &utterance = request.utterance;
    // A tag's value wins over the base, then the bounds apply: a base rate of 500 with no Spd tag
    // is spoken at 450.
    espeak.SetProsody(
        {std::clamp(utterance.rate.value_or(request.base.rate), SpeechRateMin, SpeechRateMax),
         std::clamp(utterance.pitch.value_or(request.base.pitch), SpeechPitchMin, SpeechPitchMax),
         utterance.monotone ? 0 : NormalRange});
    TSynthesis synthesis;
    // espeak-ng makes a short silence of an empty text.
    if (!utterance.text.trimmed().isEmpty()) {
        synthesis.samples =
            espeak.Synthesize(utterance.text, [this, generation] { return IsDropped(generation); });
    }
    // Read back also for blank text, so the result carries espeak-ng's values when no samples were
    // made.
    synthesis.sampleRate = espeak.SampleRate();
    const TProsody used = espeak.Prosody();
    synthesis.rate = used.rate;
    synthesis.pitch = used.pitch;
    synthesis.range = used.range;
    return synthesis;
}

void TSpeechSynthesizer::RunAudio() {
    for (;;) {
        TSound sound;
        {
            std::unique_lock lock(mutex_);
            soundQueued_.wait(lock, [this] { return quitting_ || !sounds_.empty(); });
            if (quitting_) return;
            sound = std::move(sounds_.front());
            sounds_.pop_front();
        }
        const bool dropped = IsDropped(sound.generation);
        if (sound.token != 0) {
            // A dropped sound reports 0 ms, matching that nothing will be played.
            const int durationMs = dropped ? 0 : DurationMs(sound.samples, sound.sampleRate);
            // Signals reach the object's thread through handOver_; synthesized is posted before
            // Play and played after it, so each token's pair arrives in that order.
            handOver_.Post(
                [this, token = sound.token, durationMs] { emit synthesized(token, durationMs); });
        }
        if (!dropped && !sound.samples.isEmpty()) {
            output_->Play({sound.samples.constData(), size_t(sound.samples.size())},
                          sound.sampleRate,
                          [this, generation = sound.generation] { return IsDropped(generation); });
        }
        // Posted also for dropped or empty sounds, so every Speak token gets its played signal.
        if (sound.token != 0) {
            handOver_.Post([this, token = sound.token] { emit played(token); });
        }
    }
}
