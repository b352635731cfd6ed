#pragma once
#include <QString>
#include <vector>

#include "engine/UKeywordIndex.h"
#include "engine/URecordStore.h"
#include "engine/UUserDictionaryImport.h"
#include "tests/fuzz/TQuietUserInterface.h"
#include "tests/support/TTestDictionary.h"

// An English–Czech test dictionary with the write path the user-dictionary import takes: a
// record store and a keyword index on the test's own connection. Writes are not made durable,
// since the file is thrown away, so that one input costs microseconds, not a disk flush.
class TFuzzDictionary {
public:
    TFuzzDictionary();

    TImportCounts Import(const std::vector<TUserDictionaryRow> &rows);
    // Removes every pair, term and keyword, so that each input meets the same dictionary.
    void Clear();
    qint64 StoredPairs();
    bool InTransaction();
    TTestDictionary &File() { return dict_; }

private:
    TTestDictionary dict_;
    TQuietUserInterface ui_;
    TRecordStore store_;
    TKeywordIndex keywords_;
};
