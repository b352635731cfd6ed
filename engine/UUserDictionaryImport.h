#pragma once
#include <vector>

#include "engine/UKeywordIndex.h"
#include "engine/URecordStore.h"
#include "engine/UUserDictionaryFile.h"

// The counters of the progress window.
struct TImportCounts {
    int total = 0;
    int duplicates = 0;
    int added = 0;
};

// What the progress window does for an import: shows the counts after each row (and lets
// pending events run there) and tells whether the user asked to stop.
class TImportProgress {
public:
    virtual ~TImportProgress() = default;
    virtual void RowDone(const TImportCounts &counts) = 0;
    virtual bool StopRequested() = 0;
};

// Stores the rows as new pairs, with their keywords, in transactions of many rows. A row the
// database refuses counts as a duplicate; a row with an empty text is not stored and not
// counted as added. A stop ends the import after the current row, keeping what was stored.
// Other database errors end it and are thrown, the rows stored before them kept.
TImportCounts ImportUserDictionary(const std::vector<TUserDictionaryRow> &rows, TRecordStore &store,
                                   TKeywordIndex &keywords, TImportProgress *progress = nullptr);
