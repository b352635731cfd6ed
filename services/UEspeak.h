#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

// The voice settings espeak-ng synthesises with: words per minute, pitch and pitch range (0-100,
// range 0 is a monotone).
struct TProsody {
    int rate = 0;
    int pitch = 0;
    int range = 0;
};

// The process's espeak-ng, which keeps all its state in globals: an object holds it for one
// thread at a time, others wait in the constructor, so keep one only around a piece of work.
// The first object initialises espeak-ng for synthesis into a buffer, and it stays initialised
// until the process ends: espeak-ng 1.51 hangs in espeak_ng_Terminate once it has been
// initialised again after a termination.
class TEspeak {
public:
    // The voice espeak-ng speaks with until another is chosen.
    static constexpr char DefaultVoice[] = "en";

    TEspeak();
    TEspeak(const TEspeak &) = delete;
    TEspeak &operator=(const TEspeak &) = delete;

    // False when espeak-ng could not be initialised; then nothing is synthesised.
    bool IsAvailable() const;
    // espeak-ng's data folder, where its voices are.
    QString DataFolder() const;
    // Every name a voice can be chosen by: its name, its file's path below the voices and its
    // file's name ("Czech", "zlw/cs", "cs").
    QStringList VoiceNames() const;

    // False, keeping the voice in use, when there is no such voice.
    bool SetVoice(const QString &name);
    // Set again before every utterance: espeak-ng keeps them also when the voice changes.
    void SetProsody(TProsody prosody);
    // What espeak-ng uses now.
    TProsody Prosody() const;

    int SampleRate() const;
    // The text's samples; synthesis ends early, with the samples so far, once stopRequested()
    // returns true.
    QList<qint16> Synthesize(const QString &text, const std::function<bool()> &stopRequested);

private:
    std::unique_lock<std::mutex> lock_;
};
