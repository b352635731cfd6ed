/*
 * Checks each sound effect at two sample rates: it lasts between 0.2 and 1 second, peaks above an
 * eighth of full scale without reaching it, ends near silence, and its pitch rises, falls or stays
 * above 2000 Hz. The pitch is estimated from rising zero crossings in a 50 ms window at the start
 * and at the end.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "services/USoundEffects.h"

namespace {

// The prevailing frequency of a stretch of samples, from its rising zero crossings.
double Frequency(const QList<qint16> &samples, qsizetype from, qsizetype count, int sampleRate) {
    int crossings = 0;
    // Counts steps from a negative sample to a non-negative one inside the window; count divided
    // by sampleRate is the window's length in seconds. For example, 55 crossings in 1102 samples
    // at 22050 Hz give 55 * 22050 / 1102, about 1100 Hz.
    for (qsizetype i = from + 1; i < from + count; ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    }
    return double(crossings) * sampleRate / double(count);
}

}  // namespace

TEST(SoundEffects, EachIsShortAudibleUnclippedAndMovesItsWay) {
    enum class Way { Rises, Falls, StaysHigh };
    struct Case {
        TSoundEffect effect;
        Way way;
    };
    const Case cases[] = {
        {TSoundEffect::Appear, Way::Rises},
        {TSoundEffect::Vanish, Way::Falls},
        {TSoundEffect::Magic, Way::StaysHigh},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.effect));
        for (const int rate : {22050, 44100}) {
            const QList<qint16> samples = SoundEffectSamples(c.effect, rate);
            const double seconds = double(samples.size()) / rate;
            EXPECT_GT(seconds, 0.2);
            EXPECT_LT(seconds, 1.0);
            int peak = 0;
            for (const qint16 sample : samples) peak = std::max(peak, std::abs(int(sample)));
            EXPECT_GT(peak, 32767 / 8);
            EXPECT_LT(peak, 32767) << "clipped";
            // No click at the end: the notes have died away.
            EXPECT_LT(std::abs(samples.last()), 32767 / 50);

            // One twentieth of a second: 1102 samples at 22050 Hz and 2205 at 44100 Hz.
            const qsizetype window = rate / 20;
            const double first = Frequency(samples, 0, window, rate);
            const double last = Frequency(samples, samples.size() - window, window, rate);
            switch (c.way) {
                case Way::Rises:
                    // Rising means the last window's frequency is more than one and a half times
                    // the first's; falling mirrors this.
                    EXPECT_GT(last, first * 1.5);
                    break;
                case Way::Falls:
                    EXPECT_LT(last * 1.5, first);
                    break;
                case Way::StaysHigh:
                    EXPECT_GT(first, 2000);
                    EXPECT_GT(last, 2000);
                    break;
            }
        }
    }
}
