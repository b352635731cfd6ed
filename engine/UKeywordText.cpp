#include "engine/UKeywordText.h"

#include <array>

#include "common/UClipboardText.h"

namespace {

constexpr int EnglishLanguageId = 1;

struct TSuffixRule {
    QStringView suffix;
    QStringView replacement;
};

// Checked in this order: "studies" is "study", not "studie".
constexpr std::array SuffixRules = {
    TSuffixRule{u"ies", u"y"}, TSuffixRule{u"ied", u"y"}, TSuffixRule{u"ed", u""},
    TSuffixRule{u"s", u""},    TSuffixRule{u"ing", u""},
};

}  // namespace

namespace KeywordText {

QString ReplaceSeparators(const QString &text) {
    static const QString separators = QStringLiteral("!\"(),-/?");
    QString result = text;
    for (QChar &c : result) {
        if (separators.contains(c)) c = QLatin1Char(' ');
    }
    return result;
}

bool StemWord(int languageId, QString &word) {
    if (languageId != EnglishLanguageId) return false;
    for (const TSuffixRule &rule : SuffixRules) {
        if (word.endsWith(rule.suffix)) {
            word.chop(rule.suffix.size());
            word.append(rule.replacement);
            return true;
        }
    }
    return false;
}

QStringList WordWithStems(int languageId, const QString &word) {
    QStringList chain{word};
    QString stem = word;
    while (StemWord(languageId, stem)) chain.prepend(stem);
    return chain;
}

TKeywordWords WordsToIndex(const QString &text) {
    const QString rest = TrimTextRight(ReplaceSeparators(text));
    if (rest.size() < 2) return {};

    TKeywordWords result{true, {}};
    const QChar space = QLatin1Char(' ');
    const qsizetype first = rest.indexOf(space);
    if (first < 0) return result;
    // The first word is the phrase's own start, found without the index; a leading space
    // makes it empty, so then every word counts.
    result.words = rest.mid(first + 1).split(space, Qt::SkipEmptyParts);
    return result;
}

}  // namespace KeywordText
