#include "services/UAudioOutput.h"

#include <pulse/simple.h>

#include <algorithm>
#include <memory>

namespace {

// The stop test comes between chunks, and the server holds little more than one: a stop
// silences the sound within a chunk or two.
constexpr int ChunkMs = 40;
constexpr int LatencyMs = 2 * ChunkMs;

struct TStreamFree {
    void operator()(pa_simple *stream) const { pa_simple_free(stream); }
};

}  // namespace

bool TPulseAudioOutput::Play(std::span<const qint16> samples, int sampleRate,
                             const std::function<bool()> &stopRequested) {
    if (sampleRate <= 0) return false;
    const pa_sample_spec format{PA_SAMPLE_S16NE, quint32(sampleRate), 1};
    const quint32 bytesPerMs = quint32(sampleRate) * sizeof(qint16) / 1000;
    // Left to the server: -1 for all but the target length.
    const pa_buffer_attr buffer{quint32(-1), bytesPerMs * LatencyMs, quint32(-1), quint32(-1),
                                quint32(-1)};
    int error = 0;
    const std::unique_ptr<pa_simple, TStreamFree> stream(pa_simple_new(
        nullptr, "Tolvan", PA_STREAM_PLAYBACK, nullptr, "Řeč", &format, nullptr, &buffer, &error));
    if (!stream) return false;
    const size_t chunk = size_t(std::max(1, sampleRate * ChunkMs / 1000));
    for (size_t from = 0; from < samples.size(); from += chunk) {
        if (stopRequested()) {
            pa_simple_flush(stream.get(), &error);
            return true;
        }
        const std::span<const qint16> piece =
            samples.subspan(from, std::min(chunk, samples.size() - from));
        if (pa_simple_write(stream.get(), piece.data(), piece.size_bytes(), &error) < 0)
            return false;
    }
    return pa_simple_drain(stream.get(), &error) >= 0;
}
