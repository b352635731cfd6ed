/*
 * Builds the SQL text and bound values for term searches. A beginning search is a range on the
 * term column, filtered afterwards by case or accents. A pattern search is LIKE pieces, optionally
 * narrowed by the trigram index and optionally resumed past a term position. A walk in term order
 * returns every term with its match result as a column. Values bind in list order from ?1, and
 * every statement selects Term and ID first. The namespace also converts user wildcards and
 * removes whole characters, surrogate pairs included.
 */
#include "engine/UTermQuery.h"

#include "engine/UAccentFolding.h"
#include "engine/UTermTrigrams.h"
#include "engine/UTextRules.h"

namespace TermQuery {

namespace {

const QString CyrillicYa = QStringLiteral("\u044F");

QString TermTable(TLanguageSide side) {
    return side == TLanguageSide::Lang2 ? QStringLiteral("Term2") : QStringLiteral("Term1");
}

QString OrderBy(bool sort) {
    return sort ? QStringLiteral(" ORDER BY Term") : QString();
}

// With accents ignored both sides of LIKE are folded (AccentFolding::Fold).
QStringList LikeValues(const QString &patternText, bool ignoreAccents) {
    QStringList values;
    for (const QString &piece : PatternPieces(patternText)) {
        // Each piece becomes a contains match. For example, "ab+c" gives %ab% and %c%.
        values << QLatin1Char('%') + (ignoreAccents ? AccentFolding::Fold(piece) : piece) +
                      QLatin1Char('%');
    }
    return values;
}

QStringList LikeConditions(qsizetype count, bool ignoreAccents) {
    QStringList conditions;
    for (qsizetype i = 0; i < count; ++i) {
        // Placeholders are numbered from 1 to line up with the values from LikeValues in the same
        // order.
        conditions << (ignoreAccents ? QStringLiteral("FoldAccents(Term) LIKE ?%1")
                                     : QStringLiteral("Term LIKE ?%1"))
                          .arg(i + 1);
    }
    return conditions;
}

TTermStatement Pattern(TLanguageSide side, const QString &text, bool sort, bool trigramIndex,
                       bool ignoreAccents, const TTermPosition *after) {
    TTermStatement statement;
    statement.effectiveText = PatternText(text);
    statement.values = LikeValues(statement.effectiveText, ignoreAccents);
    // No pieces leaves sql empty, which the lookup treats as finding nothing.
    if (statement.values.isEmpty()) return statement;
    QStringList conditions = LikeConditions(statement.values.size(), ignoreAccents);
    // The trigram index holds the terms unfolded: it cannot narrow a folded comparison.
    const std::optional<QString> match = trigramIndex && !ignoreAccents
                                             ? TermTrigrams::MatchExpression(statement.values)
                                             : std::nullopt;
    if (match) {
        // The trigram condition comes first in the SQL but binds after the LIKE values. With two
        // pieces its MATCH expression is ?3.
        conditions.prepend(QStringLiteral("ID IN (SELECT rowid FROM %1Trigram WHERE %1Trigram "
                                          "MATCH ?%2)")
                               .arg(TermTable(side))
                               .arg(statement.values.size() + 1));
        statement.values << *match;
    }
    if (after) {
        // Compared under the column's collation, as the term index orders.
        const qsizetype term = statement.values.size() + 1;
        // Values are a string list, so the ID is bound as text; the CAST makes it compare as an
        // integer. With two pieces and no trigram condition, the term is ?3 and the ID is ?4.
        conditions << QStringLiteral("(Term > ?%1 OR (Term = ?%1 AND ID > CAST(?%2 AS INTEGER)))")
                          .arg(term)
                          .arg(term + 1);
        statement.values << after->term << QString::number(after->id);
    }
    // Conditions are joined with AND, so a term must contain every piece.
    statement.sql = QStringLiteral("SELECT Term, ID FROM %1 WHERE ").arg(TermTable(side)) +
                    conditions.join(QStringLiteral(" AND ")) + OrderBy(sort);
    return statement;
}

}  // namespace

TTermStatement RangeStatement(TLanguageSide side, const QString &text, bool sort) {
    TTermStatement statement;
    statement.sql = QStringLiteral("SELECT Term, ID FROM %1 WHERE Term >= ?1 AND Term <= ?2")
                        .arg(TermTable(side)) +
                    OrderBy(sort);
    // The range runs from the text to the text followed by CyrillicYa. The lookup then discards
    // rows in it that do not begin with the text, ignoring case.
    statement.values = {text, text + CyrillicYa};
    statement.effectiveText = text;
    statement.check = TTermCheck::BeginsIgnoringCase;
    return statement;
}

TTermStatement BeginningStatement(TLanguageSide side, const QString &text, bool sort,
                                  bool ignoreAccents) {
    // When accents count, the plain range and the case check are enough.
    if (!ignoreAccents) return RangeStatement(side, text, sort);
    // The terms equal to the text are the first run of equal keys under NOACCENTS. Primary
    // order with the column's own order inside it is the usual order, and SQLite sorts only
    // the runs that the index leaves equal; unsorted, only the equal ones must come first.
    TTermStatement statement;
    // Term <> ?1 is 0 for a term equal to the text and 1 otherwise, so equal terms lead their
    // NOACCENTS run.
    statement.sql = QStringLiteral(
                        "SELECT Term, ID FROM %1 WHERE Term COLLATE NOACCENTS >= ?1 "
                        "AND Term COLLATE NOACCENTS <= ?2 ORDER BY Term COLLATE NOACCENTS, "
                        "Term <> ?1")
                        .arg(TermTable(side)) +
                    (sort ? QStringLiteral(", Term") : QString());
    statement.values = {text, text + CyrillicYa};
    statement.effectiveText = text;
    statement.check = TTermCheck::BeginsIgnoringAccents;
    return statement;
}

TTermStatement PatternStatement(TLanguageSide side, const QString &text, bool sort,
                                bool trigramIndex, bool ignoreAccents) {
    return Pattern(side, text, sort, trigramIndex, ignoreAccents, nullptr);
}

TTermStatement PatternStatementAfter(TLanguageSide side, const QString &text, bool trigramIndex,
                                     bool ignoreAccents, const TTermPosition &after) {
    // Resuming always sorts, because a term position only marks a place in term order.
    return Pattern(side, text, true, trigramIndex, ignoreAccents, &after);
}

TTermStatement PatternWalkStatement(TLanguageSide side, const QString &text, bool ignoreAccents) {
    TTermStatement statement;
    statement.effectiveText = PatternText(text);
    statement.values = LikeValues(statement.effectiveText, ignoreAccents);
    if (statement.values.isEmpty()) return statement;
    // The LIKE conditions sit in the select list rather than WHERE. Every term comes back, and
    // column 2 is nonzero only when all pieces match, so the caller counts walked index rows
    // separately from matches.
    statement.sql = QStringLiteral("SELECT Term, ID, %1 FROM %2 ORDER BY Term")
                        .arg(LikeConditions(statement.values.size(), ignoreAccents)
                                 .join(QStringLiteral(" AND ")),
                             TermTable(side));
    return statement;
}

QString PatternText(const QString &text) {
    QString pattern = text;
    // For example, "a*b?" becomes a%b_, and double quotes are dropped.
    pattern.replace(QLatin1Char('*'), QLatin1Char('%'));
    pattern.replace(QLatin1Char('?'), QLatin1Char('_'));
    pattern.remove(QLatin1Char('"'));
    return pattern;
}

QStringList PatternPieces(const QString &patternText) {
    if (patternText.isEmpty()) return {};
    // Empty parts are kept. For example, "a++b" gives three pieces, and the empty middle one
    // becomes %% and matches every term.
    return patternText.split(QLatin1Char('+'));
}

bool BeginsWithIgnoringCase(QStringView term, QStringView text) {
    // Both sides are case-folded before the prefix test.
    return TextRules::FoldCase(term).startsWith(TextRules::FoldCase(text));
}

int CharacterCount(QStringView text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate after a high one is the second half of a single character. For example,
        // "a" followed by an emoji is 3 code units but 2 characters.
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++count;
    }
    return count;
}

QString WithoutLastCharacter(const QString &text) {
    if (text.isEmpty()) return text;
    const qsizetype last = text.size() - 1;
    const bool pair = last > 0 && text[last].isLowSurrogate() && text[last - 1].isHighSurrogate();
    // A trailing surrogate pair is removed as one character, so no lone half remains.
    return text.left(pair ? last - 1 : last);
}

QString WithoutFirstCharacter(const QString &text) {
    if (text.isEmpty()) return text;
    const bool pair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    // A leading surrogate pair is skipped whole.
    return text.mid(pair ? 2 : 1);
}

}  // namespace TermQuery
