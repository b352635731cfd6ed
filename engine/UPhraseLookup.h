#pragma once
#include <QtGlobal>

#include "engine/UData.h"
#include "engine/UFindBatch.h"
#include "engine/ULanguageSide.h"
#include "engine/ULookupSink.h"

// The phrase lookup (the body of the phrase worker): the phrases that the keyword index links
// to one term, in the order of their texts, each handed to the main thread when it has a pair
// in the selected subject fields. An error ends it silently; phrases handed over stay.
class TPhraseLookup {
public:
    TPhraseLookup(TWorkerCursors &cursors, TLookupSink &sink);

    // PhraseThreadExecute: the first language reads Keyword1 and Term1, the second Keyword2
    // and Term2. selectedDicts: the empty set stands for every field. With ignoreAccents the
    // keywords spelt like the term but for their accents count as the term.
    void Execute(qint64 keywordTermId, TLanguageSide side, TSmallSet selectedDicts,
                 bool ignoreAccents = false);

private:
    void ReadPhrases(qint64 keywordTermId, TLanguageSide side, TSmallSet selectedDicts,
                     bool ignoreAccents);

    TWorkerCursors &cursors_;
    TLookupSink &sink_;
    TFindBatch batch_;
};
