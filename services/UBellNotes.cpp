/*
 * Synthesizes the notes sample by sample: at each sample time, every note then sounding adds its
 * harmonics, shaped by a 4 ms rise and an exponential decay, and the sum is scaled, clipped and
 * converted to 16-bit.
 */
#include "services/UBellNotes.h"

#include <QtMath>
#include <algorithm>

namespace {

struct THarmonic {
    int multiple;
    double level;
};
// The fundamental at full level, the second harmonic at a quarter and the third at 0.08.
constexpr THarmonic Harmonics[] = {{1, 1.0}, {2, 0.25}, {3, 0.08}};

}  // namespace

QList<qint16> BellNotes(std::span<const TBellNote> notes, int sampleRate, double gain) {
    constexpr double Attack = 0.004;
    double length = 0;
    // The output ends with the latest-ending note; no notes give no samples.
    for (const TBellNote &note : notes) length = std::max(length, note.start + note.length);
    QList<qint16> samples(qsizetype(length * sampleRate));
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        double value = 0;
        for (const TBellNote &note : notes) {
            const double local = t - note.start;
            if (local < 0 || local > note.length) continue;
            const double envelope =
                std::min(1.0, local / Attack) * qExp(-local * 5.0 / note.length);
            const double phase = 2 * M_PI * note.frequency * local;
            for (const THarmonic &harmonic : Harmonics) {
                // An overtone above half the sample rate would sound as a lower, false one.
                if (2 * harmonic.multiple * note.frequency >= sampleRate) break;
                value += envelope * harmonic.level * qSin(harmonic.multiple * phase);
            }
        }
        // The sum is clipped to plus or minus 1, then scaled to plus or minus 32767.
        samples[i] = qint16(qBound(-1.0, value * gain, 1.0) * 32767);
    }
    return samples;
}
