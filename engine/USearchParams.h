#pragma once
#include <QString>
#include <cstdint>

#include "common/UUtility.h"
#include "engine/ULanguageSide.h"

// The values are the ones profiles store.
// Whole field (finds nothing), the beginning of the term, a pattern.
enum class TSearchKind : std::uint8_t { Entire = 0, Beginning = 1, Pattern = 2 };
// Off; left keeps the beginning (drops the last character at each retry); right keeps the
// end (drops the first character).
enum class TWordRoot : std::uint8_t { Off = 0, Left = 1, Right = 2 };
// From the first language of the pair to the second, or back.
enum class TDirection : std::uint8_t { FromLang1 = 0, FromLang2 = 1 };

constexpr bool IsValid(TSearchKind kind) {
    return kind <= TSearchKind::Pattern;
}
constexpr bool IsValid(TWordRoot mode) {
    return mode <= TWordRoot::Right;
}
constexpr bool IsValid(TDirection direction) {
    return direction <= TDirection::FromLang2;
}
constexpr TLanguageSide SearchedSide(TDirection direction) {
    return direction == TDirection::FromLang1 ? TLanguageSide::Lang1 : TLanguageSide::Lang2;
}
constexpr TDirection DirectionFrom(TLanguageSide side) {
    return side == TLanguageSide::Lang1 ? TDirection::FromLang1 : TDirection::FromLang2;
}
constexpr TDirection Reversed(TDirection direction) {
    return DirectionFrom(OtherSide(SearchedSide(direction)));
}

// One lookup as it was asked for, fixed when it starts: both workers get a copy, so changing
// a setting during a lookup never changes half of its result.
struct TSearchParams {
    QString text;
    TDirection direction = TDirection::FromLang1;
    TSearchKind searchKind = TSearchKind::Beginning;
    TWordRoot wordRoot = TWordRoot::Off;
    // Rows sorted by term.
    bool sort = true;
    // Subject fields whose pairs count; the empty set stands for every field.
    TSmallSet selectedDicts = 0;
    // Accents (and case) ignored: "dum" finds "dům".
    bool ignoreDiacritics = false;
};
