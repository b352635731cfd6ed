/*
 * Stores parsed rows as new pairs in batches, each in its own transaction. ImportRow stores one
 * row and updates the counts, which the progress object sees after every row and can use to stop
 * the loop. A database error commits the batch so far and is rethrown as TImportRowError with the
 * row's line.
 */
#include "engine/UUserDictionaryImport.h"

#include <algorithm>

#include "engine/UPairWrite.h"

namespace {

// Enough rows per transaction that committing costs little, few enough that the other
// connections see the import progress.
constexpr size_t RowsPerTransaction = 1000;

void ImportRow(const TUserDictionaryRow &row, TRecordStore &store, TKeywordIndex &keywords,
               TImportCounts &counts) {
    const qint64 pairId = StoreNewPair(store, keywords, row.Pair());
    // A write the store reports as failed counts as a duplicate; a pair id of 0 or less stored
    // nothing and counts as neither.
    if (store.LastWriteFailed()) {
        ++counts.duplicates;
    } else if (pairId > 0) {
        ++counts.added;
    }
}

}  // namespace

TImportRowError::TImportRowError(const TDatabaseError &cause, int line, const TImportCounts &counts)
    : TDatabaseError(
          cause.Code(),
          QStringLiteral("Řádek %1 souboru nelze uložit: %2").arg(line).arg(cause.Message())),
      line_(line),
      counts_(counts) {}

TImportCounts ImportUserDictionary(const std::vector<TUserDictionaryRow> &rows, TRecordStore &store,
                                   TKeywordIndex &keywords, TImportProgress *progress) {
    TImportCounts counts;
    counts.total = static_cast<int>(rows.size());
    size_t next = 0;
    bool stopped = false;
    while (next < rows.size() && !stopped) {
        TTransaction transaction(store.Connection());
        // E.g. 2500 rows give batches 0 to 999, 1000 to 1999 and 2000 to 2499.
        const size_t end = std::min(next + RowsPerTransaction, rows.size());
        try {
            for (; next < end && !stopped; ++next) {
                ImportRow(rows[next], store, keywords, counts);
                if (progress) {
                    progress->RowDone(counts);
                    stopped = progress->StopRequested();
                }
            }
        } catch (const TDatabaseError &error) {
            // The rows before the failing one were counted as added: keep them if the
            // engine still can.
            try {
                transaction.Commit();
            } catch (const TDatabaseError &) {
            }
            const TUserDictionaryRow &row = rows[next];
            // next still points at the failing row, because the loop's increment never ran; a row
            // not read from a file uses its position from 1.
            throw TImportRowError(error, row.Line() > 0 ? row.Line() : static_cast<int>(next) + 1,
                                  counts);
        }
        transaction.Commit();
    }
    return counts;
}
