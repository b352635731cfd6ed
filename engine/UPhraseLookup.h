#pragma once
#include <QtGlobal>

#include "engine/UData.h"
#include "engine/UFindBatch.h"
#include "engine/ULookupSettings.h"
#include "engine/ULookupSink.h"

// The phrase lookup (the body of the phrase worker): the phrases that the keyword index links
// to one term, in the order of their texts, each handed to the main thread when it has a pair
// in the selected subject fields. An error ends it silently; phrases handed over stay.
class TPhraseLookup {
public:
    TPhraseLookup(TWorkerCursors &cursors, const TLookupSettings &settings, TLookupSink &sink);

    // PhraseThreadExecute: direction 0 reads Keyword1 and Term1, 1 reads Keyword2 and Term2.
    void Execute(qint64 keywordTermId, int direction);

private:
    void ReadPhrases(qint64 keywordTermId, int direction);

    TWorkerCursors &cursors_;
    const TLookupSettings &settings_;
    TLookupSink &sink_;
    TFindBatch batch_;
};
