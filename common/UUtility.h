#pragma once
#include <QString>
#include <cstdint>

// A set of small integers 0..16 (subject fields, toolbar bars) held as a bit mask.
using TSmallSet = std::uint32_t;

constexpr int SmallSetMaxElement = 16;

constexpr bool SetContains(TSmallSet set, int element) {
    return element >= 0 && element <= SmallSetMaxElement && (set >> element) & 1U;
}
constexpr TSmallSet SetWith(TSmallSet set, int element) {
    return element >= 0 && element <= SmallSetMaxElement ? set | (1U << element) : set;
}

// Element i is a member when ",i," occurs in "," + text + ","; anything else is ignored,
// so "3, 5" gives {3} and "17,20" gives the empty set.
TSmallSet TextToSet(const QString &text);

// Ascending decimal members joined by "," without spaces; the empty set gives "".
QString SetToText(TSmallSet set);
