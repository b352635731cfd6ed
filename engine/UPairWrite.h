#pragma once
#include "engine/UKeywordIndex.h"
#include "engine/UPairValues.h"
#include "engine/URecordStore.h"

// A pair is stored with its terms and its keywords as one unit: refused or failed, nothing of
// it stays, no new term row either. Works inside a caller's transaction or without one.

// The new pair's ID; 0 when nothing was stored (an empty text, or a refusal that the store's
// LastWriteFailed and LastRefusal tell). Other database errors are thrown.
qint64 StoreNewPair(TRecordStore &store, TKeywordIndex &keywords, const TPairValues &pair);

// Rewrites a stored pair and its keywords; false when the store refused (and told why) or
// there is no such pair. terms: what the pair was written with, when asked for.
bool StoreChangedPair(TRecordStore &store, TKeywordIndex &keywords, qint64 pairId,
                      const TPairValues &pair, TPairTerms *terms = nullptr);
