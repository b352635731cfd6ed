/*
 * Reads every translation row of one term from the cursor of the side's translation table and
 * converts each into a child node record. Rows whose reference belongs to the other side are
 * skipped. AnySelected then asks whether any row read has a selected subject field.
 */
#include "engine/UTranslationRows.h"

#include <algorithm>

#include "engine/UTermFilter.h"

TTranslationRows TTranslationReader::Read(qint64 termId, TLanguageSide side) {
    const bool second = side == TLanguageSide::Lang2;
    TTableCursor &cursor = second ? translat2_ : translat1_;
    // Ends the cursor's read on every return, the empty one included.
    const TEndReadGuard end(cursor);
    TTranslationRows rows;
    if (!cursor.Seek(termId)) return rows;
    // Column indexes are looked up once, before the loop over rows.
    const int reference = cursor.Column(QStringLiteral("Reference"));
    const int profession = cursor.Column(QStringLiteral("Profession"));
    const int id = cursor.Column(QStringLiteral("ID"));
    const int other = cursor.Column(second ? QStringLiteral("Term1") : QStringLiteral("Term2"));
    const int article =
        cursor.Column(second ? QStringLiteral("Article1") : QStringLiteral("Article2"));
    const int comment = cursor.Column(QStringLiteral("Comment"));
    const int leadsTo = cursor.Column(QStringLiteral("LeadsTo"));
    do {
        const qint64 referenceValue = cursor.Int(reference);
        // In a do-while, continue jumps to the condition, so cursor.Next() still advances past the
        // skipped row.
        if (TermFilter::IsForeignReference(side, referenceValue)) continue;
        TTranslationRow row;
        TNodeRecord &child = row.child;
        child.termId = static_cast<std::int32_t>(cursor.Int(other));
        // A positive Reference marks a cross-reference.
        child.crossReference = referenceValue > 0;
        // A cross-reference leads to a term of the same language.
        child.side = child.crossReference ? side : OtherSide(side);
        child.subjectField = static_cast<std::int32_t>(cursor.Int(profession));
        child.translationId = static_cast<std::int32_t>(cursor.Int(id));
        child.article = cursor.Text(article);
        child.comment = cursor.Text(comment);
        row.leadsTo = cursor.Text(leadsTo);
        rows.push_back(std::move(row));
    } while (cursor.Next());
    return rows;
}

bool TTranslationReader::AnySelected(const TTranslationRows &rows, TSmallSet selectedDicts) {
    // Empty rows give false.
    return std::any_of(rows.begin(), rows.end(), [selectedDicts](const TTranslationRow &row) {
        return TermFilter::IsFieldSelected(selectedDicts, row.child.subjectField);
    });
}
