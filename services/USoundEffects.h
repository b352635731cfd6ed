#pragma once
#include <QList>

// The speech character's sounds: a rising chime as the figure appears, a falling one as it
// vanishes, a sparkle of quick high notes for its magic. Each lasts under a second.
enum class TSoundEffect { Appear, Vanish, Magic };

// The effect as 16-bit mono samples at the sample rate.
QList<qint16> SoundEffectSamples(TSoundEffect effect, int sampleRate);
