#include "tools/freedict/USourceRows.h"

#include <QRegularExpression>

namespace {

const QString PartSeparator = QStringLiteral("; ");
constexpr QChar Ellipsis(0x2026);

// A subject label that opens an explanation, as in "alpaka ([bio.])" or "([bio.]druh lamy)":
// taken out of the explanations and returned without its full stop.
QString TakeDomainMark(QStringList &explanations) {
    static const QRegularExpression mark(QStringLiteral(R"(^\[([^\[\]]+?)\.?\]\s*)"));
    for (auto explanation = explanations.begin(); explanation != explanations.end();
         ++explanation) {
        const QRegularExpressionMatch m = mark.match(*explanation);
        if (!m.hasMatch() || !IsKnownDomain(m.captured(1))) continue;
        explanation->remove(0, m.capturedLength(0));
        if (explanation->isEmpty()) explanations.erase(explanation);
        return m.captured(1);
    }
    return {};
}

// As many whole parts as fit: the import indexes the key's words for phrase lookup, so a cut
// part would index a word that is not there.
QString FitKey(const QStringList &parts) {
    QString key;
    for (const QString &part : parts) {
        const QString longer = key.isEmpty() ? part : key + QLatin1Char(' ') + part;
        if (longer.size() <= MaxKeyLength) key = longer;
    }
    return key;
}

void AppendNew(QStringList &to, const QStringList &parts) {
    for (const QString &part : parts) {
        if (!part.isEmpty() && !to.contains(part)) to.append(part);
    }
}

QStringList InSlashes(const QStringList &alternatives) {
    QStringList shown;
    for (const QString &alternative : alternatives) {
        shown.append(QLatin1Char('/') + alternative + QLatin1Char('/'));
    }
    return shown;
}

bool IsStorableTerm(const QString &term) {
    return !term.isEmpty() && term.size() <= MaxTermLength && !term.contains(QLatin1String(">>"));
}

}  // namespace

QString FitText(const QString &text, int maxLength) {
    if (text.size() <= maxLength) return text;
    QString cut = text.left(maxLength - 1);
    // A character beyond U+FFFF takes two code units; half of one is not text.
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    const qsizetype space = cut.lastIndexOf(QLatin1Char(' '));
    if (space > 0) cut.truncate(space);
    while (!cut.isEmpty() && (cut.back().isSpace() || cut.back() == QLatin1Char(';') ||
                              cut.back() == QLatin1Char(','))) {
        cut.chop(1);
    }
    return cut + Ellipsis;
}

void TSourceRowCollector::Add(const TFreedictEntry &entry, TFreedictDirection direction) {
    const bool fromEnglish = direction == TFreedictDirection::EnglishCzech;
    for (const TFreedictSense &sense : entry.senses) {
        for (const TFreedictTranslation &translation : sense.translations) {
            QStringList explanations = translation.explanations + sense.explanations;
            const QString domain =
                sense.domain.isEmpty() ? TakeDomainMark(explanations) : sense.domain;
            const TDomainField field = FieldOfDomain(domain);

            TPendingRow pair;
            pair.profession = field.profession;
            if (!entry.partOfSpeech.isEmpty()) {
                pair.commentParts.append(CzechPartOfSpeech(entry.partOfSpeech));
            }
            if (!domain.isEmpty() && field.labelInComment) pair.commentParts.append(domain);
            if (fromEnglish) {
                // Headword variants ("gross domestic product /GDP/") go into Key1, where the
                // import indexes them, so that looking up GDP lists the phrase.
                pair.word1 = entry.headword;
                pair.word2 = translation.term;
                pair.key1Parts = entry.headwordSlashes;
                pair.key2Parts = translation.alternatives;
                pair.commentParts += InSlashes(entry.headwordSlashes);
            } else {
                // Here the slashes of the headword line hold the pronunciation: not kept.
                pair.word1 = translation.term;
                pair.word2 = entry.headword;
                pair.key1Parts = translation.alternatives;
            }
            pair.commentParts += InSlashes(translation.alternatives);
            pair.commentParts += explanations;
            if (!entry.note.isEmpty()) pair.commentParts.append(entry.note);
            AddPair(std::move(pair));
        }
    }
}

void TSourceRowCollector::AddPair(TPendingRow pair) {
    if (!IsStorableTerm(pair.word1) || !IsStorableTerm(pair.word2)) {
        ++skippedPairs_;
        return;
    }
    const QString key = pair.word1 + QLatin1Char('\t') + pair.word2 + QLatin1Char('\t') +
                        QString::number(pair.profession);
    const auto found = rowOfPair_.constFind(key);
    if (found == rowOfPair_.constEnd()) {
        rowOfPair_.insert(key, rows_.size());
        TPendingRow &row = rows_.emplace_back(std::move(pair));
        row.commentParts.removeDuplicates();
        row.commentParts.removeAll(QString());
        return;
    }
    ++foldedRepeats_;
    TPendingRow &row = rows_[*found];
    AppendNew(row.commentParts, pair.commentParts);
    AppendNew(row.key1Parts, pair.key1Parts);
    AppendNew(row.key2Parts, pair.key2Parts);
}

QList<TSourceRow> TSourceRowCollector::Rows() const {
    QList<TSourceRow> rows;
    rows.reserve(rows_.size());
    for (const TPendingRow &pending : rows_) {
        rows.append({pending.word1, pending.word2,
                     FitText(pending.commentParts.join(PartSeparator), MaxCommentLength),
                     FitKey(pending.key1Parts), FitKey(pending.key2Parts), pending.profession});
    }
    return rows;
}
