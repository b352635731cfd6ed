/*
 * Strips backslash speech tags from a text with one regular expression and folds the recognised
 * ones into a TSpeechUtterance. Numeric values go through a clamping parser; unknown tags and
 * values that do not parse are removed from the text without effect.
 */
#include "services/USpeechTags.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// A whole number, clamped; a run of digits too long for a number clamps to the nearer bound.
std::optional<int> ClampedNumber(const QString &value, int low, int high) {
    // Only an optional sign and digits pass; "7.5" or "loud" leave the setting unchanged.
    static const QRegularExpression number(QStringLiteral(R"(^([+-]?)[0-9]+$)"));
    const QRegularExpressionMatch match = number.match(value);
    if (!match.hasMatch()) return std::nullopt;
    bool fits = false;
    const qlonglong n = value.toLongLong(&fits);
    // After the pattern matched, toLongLong fails only on overflow, so the sign picks the bound:
    // "-99999999999999999999" for Pit gives 0, the same digits without the minus give 100.
    if (!fits) return match.captured(1) == QLatin1String("-") ? low : high;
    // In range of a long long it clamps: "30" for Spd becomes 80.
    return int(std::clamp<qlonglong>(n, low, high));
}

QString Unquoted(const QString &value) {
    // Strips one pair of quotes, so "\"Monotone\"" becomes Monotone; a lone quote character stays
    // as it is.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
        value.endsWith(QLatin1Char('"'))) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

void Apply(TSpeechUtterance &utterance, const QString &name, const QString &value) {
    if (name.compare(QLatin1String("Pit"), Qt::CaseInsensitive) == 0) {
        if (const auto pitch = ClampedNumber(value, SpeechPitchMin, SpeechPitchMax)) {
            utterance.pitch = pitch;
        }
    } else if (name.compare(QLatin1String("Spd"), Qt::CaseInsensitive) == 0) {
        if (const auto rate = ClampedNumber(value, SpeechRateMin, SpeechRateMax)) {
            utterance.rate = rate;
        }
    } else if (name.compare(QLatin1String("Chr"), Qt::CaseInsensitive) == 0) {
        const QString character = Unquoted(value);
        if (character.compare(QLatin1String("Monotone"), Qt::CaseInsensitive) == 0) {
            utterance.monotone = true;
        } else if (character.compare(QLatin1String("Normal"), Qt::CaseInsensitive) == 0) {
            utterance.monotone = false;
        }
    }
}

}  // namespace

TSpeechUtterance ParseSpeechTags(const QString &tagged) {
    // A value is a word without blanks, or quoted texts joined by "=" (\Map="said"="shown"\).
    static const QRegularExpression tag(
        QStringLiteral(R"(\\([A-Za-z]+)=("[^"\\\r\n]*"(?:="[^"\\\r\n]*")*|[^\s\\"]+)\\)"));
    TSpeechUtterance utterance;
    qsizetype textFrom = 0;
    for (const QRegularExpressionMatch &match : tag.globalMatch(tagged)) {
        // The text between the previous tag and this one is kept; the tag itself is left out.
        utterance.text += QStringView(tagged).mid(textFrom, match.capturedStart() - textFrom);
        textFrom = match.capturedEnd();
        Apply(utterance, match.captured(1), match.captured(2));
    }
    utterance.text += QStringView(tagged).mid(textFrom);
    const auto start = std::find_if_not(utterance.text.cbegin(), utterance.text.cend(),
                                        [](QChar c) { return c.isSpace(); });
    utterance.text.remove(0, start - utterance.text.cbegin());
    return utterance;
}
