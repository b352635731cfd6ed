#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/UMainThreadHandOver.h"
#include "services/UAudioOutput.h"
#include "services/USpeechTags.h"

// A figure's base voice: words per minute and pitch (0-100). An utterance's tags replace them.
struct TVoiceSettings {
    int rate = 175;
    int pitch = 50;
};

// An utterance's samples, and the rate, pitch and range espeak-ng synthesised them with.
struct TSynthesis {
    QList<qint16> samples;
    int sampleRate = 0;
    int rate = 0;
    int pitch = 0;
    int range = 0;
};

// The speech character's voice: espeak-ng synthesises on the speech thread and the sound output
// plays on an audio thread of its own, so the next utterance is ready while one plays and a
// synthesis never waits for sound. Synthesizers share the process's espeak-ng (see TEspeak),
// one synthesis at a time. Requests come from the thread that made the object, which processes
// events for the signals; they run in turn. Every token of Speak gets synthesized and then
// played, once each and in the order of the requests, also when Stop dropped its request.
class TSpeechSynthesizer : public QObject {
    Q_OBJECT
public:
    explicit TSpeechSynthesizer(std::unique_ptr<TAudioOutput> output, QObject *parent = nullptr);
    // Cuts short what plays and ends the threads; never waits for the sound to end.
    ~TSpeechSynthesizer() override;

    // These three wait for the speech thread's start the first time.
    // False when espeak-ng could not be initialised: nothing is synthesised then.
    bool IsAvailable() const;
    // espeak-ng's data folder, where voices would have to be installed.
    QString VoiceFolder() const;
    // Whether a voice of that name is installed (a name espeak-ng lists: "cs", "en-us",
    // "Czech"); case does not matter.
    bool HasVoice(const QString &voice) const;

    // Synthesises on the speech thread, after what is queued there, and waits for the samples.
    // A voice that is missing leaves the voice in use.
    TSynthesis Synthesize(const QString &voice, const TSpeechUtterance &utterance,
                          TVoiceSettings base);
    // Synthesises and plays without waiting; returns the token of the signals.
    int Speak(const QString &voice, const TSpeechUtterance &utterance, TVoiceSettings base);
    // Plays ready samples (16-bit mono) after what is queued.
    void PlaySamples(QList<qint16> samples, int sampleRate);
    // Drops what is queued and cuts short what is synthesised or played; later requests run
    // normally.
    void Stop();

signals:
    // The samples are ready and begin to play now; durationMs is 0 when there is nothing to play
    // (no text, no espeak-ng, or the request was dropped).
    void synthesized(int token, int durationMs);
    // Playing has ended, failed, or was cut short.
    void played(int token);

private:
    struct TRequest {
        QString voice;
        TSpeechUtterance utterance;
        TVoiceSettings base;
    };
    struct TSound {
        int token = 0;  // 0 for samples played without signals
        unsigned generation = 0;
        QList<qint16> samples;
        int sampleRate = 0;
    };
    struct TJob {
        enum class TKind { Synthesize, Speak, Play } kind = TKind::Play;
        unsigned generation = 0;
        TRequest request{};
        int token = 0;
        TSound sound{};
        // Synthesize: the caller's, filled under mutex_.
        TSynthesis *result = nullptr;
        bool *done = nullptr;
    };

    // A request belongs to the generation that was current when it came; Stop begins the next.
    bool IsDropped(unsigned generation) const { return generation_.load() != generation; }
    std::unique_lock<std::mutex> LockStarted() const;
    void Queue(TJob job);
    void QueueSound(TSound sound);
    void RunSpeech();
    void Run(TJob &job);
    TSynthesis SynthesizeNow(const TRequest &request, unsigned generation);
    void RunAudio();

    std::unique_ptr<TAudioOutput> output_;  // audio thread only
    QString voice_;                         // speech thread only: the voice in use
    int nextToken_ = 1;
    std::atomic<unsigned> generation_{0};

    mutable std::mutex mutex_;
    mutable std::condition_variable started_;
    std::condition_variable jobQueued_;
    std::condition_variable soundQueued_;
    std::condition_variable synthesisDone_;
    bool isStarted_ = false;
    bool available_ = false;
    QString voiceFolder_;
    QStringList voiceNames_;
    std::deque<TJob> jobs_;
    std::deque<TSound> sounds_;
    bool quitting_ = false;

    TMainThreadHandOver handOver_;
    // Standard threads: their start and join are visible to the thread sanitizer.
    std::thread speechThread_;
    std::thread audioThread_;
};
