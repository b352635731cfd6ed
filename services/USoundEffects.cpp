/*
 * Holds the note tables of the three speech-character effects and renders the chosen one through
 * BellNotes at the caller's sample rate.
 */
#include "services/USoundEffects.h"

#include "services/UBellNotes.h"

namespace {

// C major in the sixth and seventh octaves.
constexpr double C6 = 1046.5, E6 = 1318.5, G6 = 1568.0;
constexpr double C7 = 2093.0, D7 = 2349.3, E7 = 2637.0, G7 = 3136.0, A7 = 3520.0;

// Appear climbs C6, E6, G6, C7 and Vanish plays the same notes downwards, so the two mirror each
// other.
constexpr TBellNote Appear[] = {
    {C6, 0.0, 0.35}, {E6, 0.06, 0.35}, {G6, 0.12, 0.35}, {C7, 0.18, 0.35}};
constexpr TBellNote Vanish[] = {
    {C7, 0.0, 0.35}, {G6, 0.06, 0.35}, {E6, 0.12, 0.35}, {C6, 0.18, 0.35}};
// Pentatonic, so that any notes that ring together agree.
constexpr TBellNote Magic[] = {{E7, 0.0, 0.18},  {A7, 0.04, 0.18}, {D7, 0.08, 0.18},
                               {G7, 0.12, 0.18}, {C7, 0.16, 0.18}, {E7, 0.2, 0.18},
                               {G7, 0.24, 0.18}, {A7, 0.28, 0.18}};

}  // namespace

QList<qint16> SoundEffectSamples(TSoundEffect effect, int sampleRate) {
    switch (effect) {
        case TSoundEffect::Appear:
            return BellNotes(Appear, sampleRate, 0.2);
        case TSoundEffect::Vanish:
            return BellNotes(Vanish, sampleRate, 0.2);
        case TSoundEffect::Magic:
            return BellNotes(Magic, sampleRate, 0.15);
    }
    // Reached only for a value outside the enum, which yields no samples.
    return {};
}
