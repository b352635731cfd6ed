#pragma once
#include <optional>
#include <vector>

#include "engine/UDatabase.h"
#include "engine/UPairValues.h"
#include "engine/UUserDictionarySort.h"

// A Translation row as the editing windows show it: each text read in the term table its
// Reference selects, so a cross-reference shows its own terms and saving keeps them.
struct TStoredPair {
    qint64 id = 0;
    TReference reference = TReference::Pair;
    TPairValues values;
};

// What the windows say when the pair they show was deleted meanwhile (from another window).
QString MissingPairMessage();

// The pair with this ID; nothing when there is none (or a term row of it is missing).
std::optional<TStoredPair> ReadStoredPair(TConnection &connection, qint64 pairId);

// The user dictionary as its window lists it: the ordinary pairs of subject field 0.
std::vector<TStoredPair> ReadUserDictionaryPairs(TConnection &connection, TExportSort sort);
