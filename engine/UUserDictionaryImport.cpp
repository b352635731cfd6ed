#include "engine/UUserDictionaryImport.h"

#include <algorithm>

namespace {

// Enough rows per transaction that committing costs little, few enough that the other
// connections see the import progress.
constexpr size_t RowsPerTransaction = 1000;

void ImportRow(const TUserDictionaryRow &row, TRecordStore &store, TKeywordIndex &keywords,
               TImportCounts &counts) {
    store.ClearLastWriteFailed();
    const TPairValues pair = row.Pair();
    TPairTerms terms;
    const qint64 pairId = store.InsertTranslation(pair, terms);
    if (store.LastWriteFailed()) {
        ++counts.duplicates;
    } else if (pairId > 0) {
        ++counts.added;
        keywords.UpdatePairKeywords(pair, terms);
    }
}

}  // namespace

TImportCounts ImportUserDictionary(const std::vector<TUserDictionaryRow> &rows, TRecordStore &store,
                                   TKeywordIndex &keywords, TImportProgress *progress) {
    TImportCounts counts;
    counts.total = static_cast<int>(rows.size());
    size_t next = 0;
    bool stopped = false;
    while (next < rows.size() && !stopped) {
        TTransaction transaction(store.Connection());
        const size_t end = std::min(next + RowsPerTransaction, rows.size());
        try {
            for (; next < end && !stopped; ++next) {
                ImportRow(rows[next], store, keywords, counts);
                if (progress) {
                    progress->RowDone(counts);
                    stopped = progress->StopRequested();
                }
            }
        } catch (const TDatabaseError &) {
            // The rows before the failing one were counted as added: keep them if the
            // engine still can.
            try {
                transaction.Commit();
            } catch (const TDatabaseError &) {
            }
            throw;
        }
        transaction.Commit();
    }
    return counts;
}
