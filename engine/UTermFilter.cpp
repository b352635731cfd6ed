#include "engine/UTermFilter.h"

// Walks the Translation rows the cursor finds under the term's ID. It skips cross-references of
// the other language and returns true at the first row in a selected field.
bool TermPassesFilter(qint64 termId, int side, TTableCursor &cursor, TSmallSet selectedDicts) {
    for (bool row = cursor.Seek(termId); row; row = cursor.Next()) {
        if (TermFilter::IsForeignReference(side, cursor.Int(QStringLiteral("Reference")))) continue;
        if (TermFilter::IsFieldSelected(selectedDicts, cursor.Int(QStringLiteral("Profession")))) {
            return true;
        }
    }
    return false;
}
