#pragma once
#include <QtGlobal>

#include "common/UUtility.h"
#include "engine/UTableCursor.h"

namespace TermFilter {

// A Translation row found through the index of one side belongs to the other language when
// it is a cross-reference of that language: Reference 2 seen from side 0, 1 from side 1.
constexpr bool IsForeignReference(int side, qint64 reference) {
    return reference == (side == 0 ? 2 : 1);
}

// The empty selection stands for every subject field.
constexpr bool IsFieldSelected(TSmallSet selectedDicts, qint64 profession) {
    return selectedDicts == 0 || (profession <= SmallSetMaxElement &&
                                  SetContains(selectedDicts, static_cast<int>(profession)));
}

}  // namespace TermFilter

// Whether the term has a Translation row of its own language in a selected subject field.
// cursor: Translation by Term1 on side 0, by Term2 on side 1, on the calling thread's
// connection.
bool TermPassesFilter(qint64 termId, int side, TTableCursor &cursor, TSmallSet selectedDicts);
