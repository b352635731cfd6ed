#include "engine/UTranslationRows.h"

#include <algorithm>

#include "engine/UTermFilter.h"

TTranslationRows TTranslationReader::ReadRows(qint64 termId, int side) {
    TTableCursor &cursor = side == 1 ? translat2_ : translat1_;
    const TEndReadGuard end(cursor);
    TTranslationRows rows;
    if (!cursor.Seek(termId)) return rows;
    const int reference = cursor.Column(QStringLiteral("Reference"));
    const int profession = cursor.Column(QStringLiteral("Profession"));
    const int id = cursor.Column(QStringLiteral("ID"));
    const int other = cursor.Column(side == 1 ? QStringLiteral("Term1") : QStringLiteral("Term2"));
    const int article =
        cursor.Column(side == 1 ? QStringLiteral("Article1") : QStringLiteral("Article2"));
    const int comment = cursor.Column(QStringLiteral("Comment"));
    do {
        const qint64 referenceValue = cursor.Int(reference);
        if (TermFilter::IsForeignReference(side, referenceValue)) continue;
        TTranslationRow row;
        row.id = static_cast<std::int32_t>(cursor.Int(id));
        row.otherTermId = static_cast<std::int32_t>(cursor.Int(other));
        row.crossReference = referenceValue > 0;
        row.subjectField = static_cast<std::int32_t>(cursor.Int(profession));
        row.article = cursor.Text(article);
        row.comment = cursor.Text(comment);
        rows.push_back(std::move(row));
    } while (cursor.Next());
    return rows;
}

void TTranslationReader::ReadTexts(TTranslationRows &rows, int side) {
    for (TTranslationRow &row : rows) {
        // A cross-reference leads to a term of the row's own language.
        TTableCursor &terms = (row.crossReference ? side : 1 - side) == 1 ? term2_ : term1_;
        const TEndReadGuard end(terms);
        row.otherText =
            terms.Seek(row.otherTermId) ? terms.Text(QStringLiteral("Term")) : QString();
    }
}

TTranslationRows TTranslationReader::ReadRowsWithTexts(qint64 termId, int side) {
    TTranslationRows rows = ReadRows(termId, side);
    ReadTexts(rows, side);
    return rows;
}

bool TTranslationReader::AnySelected(const TTranslationRows &rows, TSmallSet selectedDicts) {
    return std::any_of(rows.begin(), rows.end(), [selectedDicts](const TTranslationRow &row) {
        return TermFilter::IsFieldSelected(selectedDicts, row.subjectField);
    });
}
