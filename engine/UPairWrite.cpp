/*
 * Both functions wrap the store's write and the keyword update in one savepoint and release it
 * only when both got through.
 */
#include "engine/UPairWrite.h"

qint64 StoreNewPair(TRecordStore &store, TKeywordIndex &keywords, const TPairValues &pair) {
    TSavepoint unit(store.Connection());
    // Cleared first, so LastWriteFailed tells about this call alone.
    store.ClearLastWriteFailed();
    TPairTerms terms;
    const qint64 id = store.InsertTranslation(pair, terms);
    // Returning before Release leaves the unit unreleased, so no term row it inserted stays.
    if (id == 0) return 0;
    keywords.UpdatePairKeywords(pair, terms);
    unit.Release();
    return id;
}

bool StoreChangedPair(TRecordStore &store, TKeywordIndex &keywords, qint64 pairId,
                      const TPairValues &pair, TPairTerms *terms) {
    TSavepoint unit(store.Connection());
    store.ClearLastWriteFailed();
    TPairTerms written;
    store.UpdateTranslation(pairId, pair, written);
    // No term written: a refusal, or no pair with that ID.
    if (store.LastWriteFailed() || written.term1Id == 0) return false;
    keywords.UpdatePairKeywords(pair, written);
    unit.Release();
    if (terms) *terms = written;
    return true;
}
