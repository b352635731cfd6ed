#pragma once
#include <QString>
#include <optional>

// What the speech character says and how: the text without its speech tags, and the voice the
// tags ask for. Unset values leave the figure's base voice.
struct TSpeechUtterance {
    QString text{};
    std::optional<int> pitch{};  // 0-100
    std::optional<int> rate{};   // words per minute
    bool monotone = false;
};

// The bounds espeak-ng accepts for the pitch and the rate.
inline constexpr int SpeechPitchMin = 0;
inline constexpr int SpeechPitchMax = 100;
inline constexpr int SpeechRateMin = 80;
inline constexpr int SpeechRateMax = 450;

// Splits a text into what is said and its tags: \Pit=N\ (pitch), \Spd=N\ (rate), both clamped to
// the bounds above, and \Chr="Monotone"\ or \Chr="Normal"\. Tags may stand anywhere and never
// stay in the text, also those of other names or values; the last of a kind wins, for the whole
// utterance. A value is a word without blanks or quoted texts; a backslash that does not begin
// a well-formed \Name=Value\ stays text. The text loses the whitespace at its start.
TSpeechUtterance ParseSpeechTags(const QString &tagged);
