#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/UDatabase.h"
#include "engine/UDeferredIndexes.h"
#include "engine/UImportTermCache.h"
#include "engine/UKeywordIndex.h"
#include "engine/UKeywordRowBuffer.h"
#include "engine/URecordStore.h"
#include "engine/USourceImportProgress.h"
#include "engine/USourceReader.h"

// The steps of a source import the user may leave out; the summary of the subject fields
// always runs.
struct TImportSteps {
    bool clearTables = true;  // "Vymazat tabulky"
    bool terms1 = true;       // "Tabulka jazyk1"
    bool terms2 = true;       // "Tabulka jazyk2"
    bool pairs = true;        // "Tabulka významových dvojic"
    bool compact = true;      // "Závěrečná komprimace"
};

// What an import needs from whoever runs it. Called on the import's own thread.
class TSourceImportHost {
public:
    virtual ~TSourceImportHost() = default;
    // One line of the log; an empty text is an empty line.
    virtual void Log(const QString &line) = 0;
    // Closes the dictionary, compacts its file and opens it again. The import closes its own
    // connection to the file before the call and opens it again after.
    virtual void CompactDictionary() = 0;
    virtual bool StopRequested() = 0;
};

enum class TSourceImportOutcome { Completed, Stopped, Failed };

// Fills a dictionary file from a source database, step by step, through a record store and a
// keyword index on a write connection of its own, committing every few thousand rows. A stop
// ends the run after the current row, committing what was done; an error is thrown as
// TDatabaseError and rolls back only the rows since the last commit. Into empty tables each step
// is one bulk fill: one transaction with a savepoint per batch, and the secondary indexes of
// what the step writes, the keyword rows and the trigram index written once at its end, also
// after a stop or an error; the file is then the same as a row-by-row import leaves it.
class TSourceImportRun {
public:
    static constexpr int DefaultRowsPerTransaction = 5000;

    // bulkWhenEmpty: false imports row by row even into empty tables.
    TSourceImportRun(const QString &dictionaryPath, const QString &sourcePath,
                     TSourceImportHost &host, TSourceImportProgress &progress,
                     int rowsPerTransaction = DefaultRowsPerTransaction, bool bulkWhenEmpty = true);

    // Completed or Stopped; never Failed, which is thrown.
    TSourceImportOutcome Run(const TImportSteps &steps);

private:
    void OpenDictionary();
    void ClearTables();
    bool TablesAreEmpty();
    void CompactDictionary();
    // False when stopped before the last row.
    bool ImportTerms(TSourceReader &source, TTermTable table);
    bool ImportPairs(TSourceReader &source);
    void WriteSummary();
    // deferred: the indexes a bulk fill of the step leaves out.
    bool ForEachRow(TStatement &rows, const std::function<void()> &importRow,
                    std::initializer_list<const char *> deferred);
    bool ImportBatches(TStatement &rows, const std::function<void()> &importRow);
    void LogDone();
    void StartBulkFill(std::initializer_list<const char *> deferred);
    // Writes what the bulk fill held back and commits it.
    void EndBulkFill();

    QString dictionaryPath_;
    QString sourcePath_;
    TSourceImportHost &host_;
    TSourceImportProgress &progress_;
    int rowsPerTransaction_;
    bool bulkWhenEmpty_;
    int lang1Id_ = 0;
    TConnection connection_;
    // Dies with the importer, so a failed run's rolled-back rows are never found again.
    TImportTermCache importTerms_;
    TRecordStore store_{connection_};
    TKeywordIndex keywords_{store_, [this] { return lang1Id_; }};
    // Whether the steps fill empty tables in bulk.
    bool bulk_ = false;
    // While a step's bulk fill runs.
    std::optional<TTransaction> bulkFill_;
    std::optional<TDeferredIndexes> deferredIndexes_;
    TKeywordRowBuffer keywordRows_;
};
