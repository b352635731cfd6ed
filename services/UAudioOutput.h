#pragma once
#include <QtGlobal>
#include <functional>
#include <span>

// Plays 16-bit mono samples on a sound device. Play blocks until the samples have been played
// or stopRequested() returns true, which it asks every few tens of milliseconds; it returns
// false when the sound could not be played (no sound device or server). One call at a time.
class TAudioOutput {
public:
    virtual ~TAudioOutput() = default;
    virtual bool Play(std::span<const qint16> samples, int sampleRate,
                      const std::function<bool()> &stopRequested) = 0;
};

// Plays through the PulseAudio server (or PipeWire's) with the simple API, a connection for
// each Play: without a server Play fails at once, silently, and a server that comes back later
// is found.
class TPulseAudioOutput : public TAudioOutput {
public:
    bool Play(std::span<const qint16> samples, int sampleRate,
              const std::function<bool()> &stopRequested) override;
};
