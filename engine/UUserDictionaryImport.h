#pragma once
#include <vector>

#include "engine/UDatabaseError.h"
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

// A database error that ended an import: its message names the row's line in the file; the
// counts are those reached before it.
class TImportRowError : public TDatabaseError {
public:
    TImportRowError(const TDatabaseError &cause, int line, const TImportCounts &counts);
    int Line() const { return line_; }
    const TImportCounts &Counts() const { return counts_; }

private:
    int line_;
    TImportCounts counts_;
};

// Stores the rows as new pairs, with their keywords, in transactions of many rows. A row the
// database refuses counts as a duplicate; a row with an empty text is not stored and not
// counted as added. A stop ends the import after the current row, keeping what was stored.
// Other database errors end it as a TImportRowError: nothing of that row stays, the rows
// stored before it do.
TImportCounts ImportUserDictionary(const std::vector<TUserDictionaryRow> &rows, TRecordStore &store,
                                   TKeywordIndex &keywords, TImportProgress *progress = nullptr);
