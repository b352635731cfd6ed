#pragma once
#include <cstdint>

// The language of a term: the first of the pair (Term1, Keyword1) or the second (Term2,
// Keyword2). Stored in a byte in every result-tree node.
enum class TLanguageSide : std::uint8_t { Lang1 = 0, Lang2 = 1 };

constexpr TLanguageSide OtherSide(TLanguageSide side) {
    return side == TLanguageSide::Lang1 ? TLanguageSide::Lang2 : TLanguageSide::Lang1;
}
