#pragma once
#include <QtGlobal>

#include "common/UUtility.h"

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
