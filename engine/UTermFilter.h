#pragma once
#include <QtGlobal>

#include "common/UUtility.h"
#include "engine/ULanguageSide.h"

namespace TermFilter {

// A Translation row found through the index of one side belongs to the other language when
// it is a cross-reference of that language: Reference 2 seen from the first language, 1 from
// the second.
constexpr bool IsForeignReference(TLanguageSide side, qint64 reference) {
    return reference == (side == TLanguageSide::Lang1 ? 2 : 1);
}

// The empty selection stands for every subject field.
constexpr bool IsFieldSelected(TSmallSet selectedDicts, qint64 profession) {
    return selectedDicts == 0 || (profession <= SmallSetMaxElement &&
                                  SetContains(selectedDicts, static_cast<int>(profession)));
}

}  // namespace TermFilter
