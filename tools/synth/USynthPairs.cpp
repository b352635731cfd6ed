/*
 * Draws synthetic English–Czech translation pairs one term at a time. One seeded random source is
 * shared with the English and Czech word generators, so the whole sequence depends on the seed and
 * on the order of calls. NextTerm decides whether the term is a phrase and takes an English text
 * never returned before. It then adds one to three Czech translations, each with a weighted
 * subject field and sometimes an article or a comment. Single Czech words are kept so that later
 * terms can reuse them.
 */
#include "tools/synth/USynthPairs.h"

#include <array>

namespace {

// Subject fields with the general one first and most common, as in real data.
constexpr std::array FieldWeights = {0, 60, 15, 5, 4, 4, 3, 3, 2, 2, 1, 1};
// Must equal the sum of FieldWeights (60+15+5+4+4+3+3+2+2+1+1 = 100). Field 0 weighs 0, so it is
// never drawn.
constexpr int FieldWeightSum = 100;

const QStringList &Comments() {
    static const QStringList comments = {QStringLiteral("hovor."), QStringLiteral("zast."),
                                         QStringLiteral("expr."), QStringLiteral("odb."),
                                         QStringLiteral("pl.")};
    return comments;
}

const QStringList &Articles() {
    static const QStringList articles = {QStringLiteral("m"), QStringLiteral("f"),
                                         QStringLiteral("n")};
    return articles;
}

}  // namespace

TSynthPairs::TSynthPairs(std::uint64_t seed)
    : random_(seed),
      english_(TSynthWords::TLanguage::English, random_),
      czech_(TSynthWords::TLanguage::Czech, random_) {}

QString TSynthPairs::NewEnglishText(bool phrase) {
    // Retries until the generator yields an unseen text, since a root and a suffix may well come
    // out the same twice.
    for (;;) {
        QString text = phrase ? english_.Phrase() : english_.Word();
        if (!englishTexts_.contains(text)) {
            englishTexts_.insert(text);
            return text;
        }
    }
}

QString TSynthPairs::CzechText(bool phrase) {
    // A quarter of single-word translations reuse an earlier Czech word, giving that Czech term
    // several English ones. Phrases are neither reused nor stored.
    if (!phrase && !czechTexts_.isEmpty() && random_.Chance(25)) return random_.Pick(czechTexts_);
    QString text = phrase ? czech_.Phrase() : czech_.Word();
    if (!phrase) czechTexts_.append(text);
    return text;
}

int TSynthPairs::Field() {
    // Example: draw 70 takes away 0, then 60 (leaving 10), then 15 (leaving -5), so the field is
    // 2. The return of 1 below is reached only if the weights sum to less than FieldWeightSum.
    int draw = static_cast<int>(random_.Below(FieldWeightSum));
    for (int field = 0; field < static_cast<int>(FieldWeights.size()); ++field) {
        draw -= FieldWeights[field];
        if (draw < 0) return field;
    }
    return 1;
}

QList<TPairValues> TSynthPairs::NextTerm() {
    const bool phrase = random_.Chance(10);
    const QString english = NewEnglishText(phrase);
    const int count = 1 + static_cast<int>(random_.Below(3));
    QList<TPairValues> pairs;
    QSet<QString> seen;
    for (int i = 0; i < count; ++i) {
        TPairValues pair;
        pair.field = Field();
        pair.lang1 = english;
        pair.lang2 = CzechText(phrase);
        // The same translation twice in one field would be refused as a repeat.
        const QString key = pair.lang2 + QLatin1Char('|') + QString::number(pair.field);
        // A skipped repeat leaves the term with fewer than count pairs, but never none: the first
        // pair can't repeat.
        if (seen.contains(key)) continue;
        seen.insert(key);
        // Articles only go with single words.
        if (!phrase && random_.Chance(30)) pair.article2 = random_.Pick(Articles());
        if (random_.Chance(5)) pair.comment = random_.Pick(Comments());
        pairs.append(pair);
    }
    return pairs;
}
