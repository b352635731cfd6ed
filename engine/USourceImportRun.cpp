#include "engine/USourceImportRun.h"

#include <sqlite3.h>

#include <optional>

#include "common/UUtility.h"
#include "engine/UAccentIndex.h"
#include "engine/ULanguages.h"
#include "engine/UPropertiesRecord.h"
#include "engine/UPropertiesReport.h"

TSourceImportRun::TSourceImportRun(const QString &dictionaryPath, const QString &sourcePath,
                                   TSourceImportHost &host, TSourceImportProgress &progress,
                                   int rowsPerTransaction, bool bulkWhenEmpty)
    : dictionaryPath_(dictionaryPath),
      sourcePath_(sourcePath),
      host_(host),
      progress_(progress),
      rowsPerTransaction_(rowsPerTransaction),
      bulkWhenEmpty_(bulkWhenEmpty) {
    store_.UseImportTermCache(&importTerms_);
}

TSourceImportOutcome TSourceImportRun::Run(const TImportSteps &steps) {
    // The source is checked before anything is deleted.
    std::optional<TSourceReader> source(std::in_place, sourcePath_);
    OpenDictionary();
    const auto stopped = [this] { return host_.StopRequested(); };
    bool empty = false;

    if (steps.clearTables) {
        if (stopped()) return TSourceImportOutcome::Stopped;
        host_.Log(QStringLiteral("Vymazání obsahu tabulek..."));
        ClearTables();
        LogDone();
        host_.Log(QStringLiteral("Komprimování prázdné databáze..."));
        CompactDictionary();
        // This connection is the only writer from here on: a text not yet met has no term.
        importTerms_.StartWithEmptyTables();
        empty = true;
        LogDone();
    } else if (TablesAreEmpty()) {
        // A new dictionary is the same case.
        importTerms_.StartWithEmptyTables();
        empty = true;
    }
    bulk_ = empty && bulkWhenEmpty_;
    if (steps.terms1 && (stopped() || !ImportTerms(*source, TTermTable::Term1))) {
        return TSourceImportOutcome::Stopped;
    }
    if (steps.terms2 && (stopped() || !ImportTerms(*source, TTermTable::Term2))) {
        return TSourceImportOutcome::Stopped;
    }
    if (steps.pairs && (stopped() || !ImportPairs(*source))) return TSourceImportOutcome::Stopped;
    if (stopped()) return TSourceImportOutcome::Stopped;
    WriteSummary();
    if (steps.compact) {
        if (stopped()) return TSourceImportOutcome::Stopped;
        host_.Log(QStringLiteral("Komprimování databáze..."));
        CompactDictionary();
        LogDone();
    }
    source.reset();
    host_.Log(QStringLiteral("Import databáze je ukončen."));
    return TSourceImportOutcome::Completed;
}

void TSourceImportRun::StartBulkFill(std::initializer_list<const char *> deferred) {
    bulkFill_.emplace(connection_);
    deferredIndexes_.emplace(connection_, deferred);
    keywords_.UseRowBuffer(&keywordRows_);
}

void TSourceImportRun::EndBulkFill() {
    keywords_.UseRowBuffer(nullptr);
    keywordRows_.Write(connection_);
    // Every term of the fill, in one statement.
    importTerms_.IndexNewTerms(connection_);
    deferredIndexes_->Build();
    deferredIndexes_.reset();
    bulkFill_->Commit();
    bulkFill_.reset();
}

void TSourceImportRun::OpenDictionary() {
    connection_.Open(DatabaseUri(dictionaryPath_, TOpenMode::ReadWrite));
    if (connection_.IsReadOnly()) {
        throw TDatabaseError(SQLITE_READONLY,
                             QStringLiteral("Do slovníku nelze zapisovat: ") + dictionaryPath_);
    }
    // Room for a whole dictionary of the bundled size, so no page is read twice from the
    // system; the memory is given back when the import ends.
    connection_.Execute(QStringLiteral("PRAGMA cache_size = -32768"));
    AccentIndex::Ensure(connection_);
    TPropertiesRecord properties(connection_);
    properties.Open();
    lang1Id_ = properties.Value(TPropertiesColumn::Lang1ID).toInt();
}

void TSourceImportRun::ClearTables() {
    TTransaction transaction(connection_);
    for (const char *sql : {"DELETE FROM Keyword1", "DELETE FROM Keyword2",
                            "DELETE FROM Translation", "DELETE FROM Term1", "DELETE FROM Term2"}) {
        connection_.Execute(QString::fromLatin1(sql));
    }
    transaction.Commit();
}

bool TSourceImportRun::TablesAreEmpty() {
    return connection_
        .QueryValue(QStringLiteral(
            "SELECT NOT EXISTS (SELECT 1 FROM Term1) AND NOT EXISTS (SELECT 1 FROM Term2) "
            "AND NOT EXISTS (SELECT 1 FROM Keyword1) AND NOT EXISTS (SELECT 1 FROM Keyword2)"))
        .toBool();
}

void TSourceImportRun::CompactDictionary() {
    // No connection of the process may stay on the file that compaction replaces.
    connection_.Close();
    host_.CompactDictionary();
    OpenDictionary();
}

bool TSourceImportRun::ImportTerms(TSourceReader &source, TTermTable table) {
    host_.Log(table == TTermTable::Term1 ? QStringLiteral("Tabulka jazyk 1...")
                                         : QStringLiteral("Tabulka jazyk 2..."));
    TStatement &rows = source.Words(table);
    progress_.StartStep(source.RowCount());
    const QString mark = QStringLiteral(">>");
    // A cross-reference's marked word is no term of this language: the pair step stores it.
    const bool completed = ForEachRow(
        rows,
        [&] {
            const QString word = rows.Text(0);
            if (!word.isEmpty() && !word.contains(mark)) store_.FindOrInsertTerm(table, word);
        },
        table == TTermTable::Term1
            ? std::initializer_list<const char *>{"Term1_Term", "Term1_TermNoAccents"}
            : std::initializer_list<const char *>{"Term2_Term", "Term2_TermNoAccents"});
    if (completed) LogDone();
    return completed;
}

bool TSourceImportRun::ImportPairs(TSourceReader &source) {
    host_.Log(QStringLiteral("Tabulka dvojic + klíče..."));
    TStatement &rows = source.Pairs();
    progress_.StartStep(source.RowCount());
    // A refused row (a repeated pair) is passed over.
    // The term indexes stay: the terms are in, the pairs add only a few.
    const bool completed =
        ForEachRow(rows,
                   [&] {
                       const TPairValues pair = source.PairOfRow();
                       TPairTerms terms;
                       if (store_.InsertTranslation(pair, terms) > 0) {
                           keywords_.UpdatePairKeywords(pair, terms);
                       }
                   },
                   {"Translation_Term1", "Translation_Term2", "Keyword1_Term", "Keyword2_Term"});
    if (completed) LogDone();
    return completed;
}

bool TSourceImportRun::ForEachRow(TStatement &rows, const std::function<void()> &importRow,
                                  std::initializer_list<const char *> deferred) {
    // Committed with the step, before its end is logged: what the log calls done is in the file.
    if (bulk_) StartBulkFill(deferred);
    try {
        const bool completed = ImportBatches(rows, importRow);
        if (bulkFill_) EndBulkFill();
        return completed;
    } catch (...) {
        // The failed batch is rolled back already; the batches before it stay.
        if (bulkFill_) {
            keywordRows_.Drop();
            EndBulkFill();
        }
        throw;
    }
}

bool TSourceImportRun::ImportBatches(TStatement &rows, const std::function<void()> &importRow) {
    // Inside a bulk fill a batch is a savepoint of its transaction.
    std::optional<TTransaction> transaction;
    std::optional<TSavepoint> savepoint;
    const auto commit = [&] {
        if (savepoint) {
            savepoint->Release();
            savepoint.reset();
            keywordRows_.Keep();
        } else if (transaction) {
            importTerms_.IndexNewTerms(connection_);
            transaction->Commit();
            transaction.reset();
        }
    };
    int rowsInTransaction = 0;
    bool stopped = false;
    for (;;) {
        stopped = host_.StopRequested();
        if (stopped || !rows.Step()) break;
        if (bulkFill_ && !savepoint) {
            savepoint.emplace(connection_);
        } else if (!bulkFill_ && !transaction) {
            transaction.emplace(connection_);
        }
        progress_.RowDone();
        importRow();
        if (++rowsInTransaction == rowsPerTransaction_) {
            commit();
            rowsInTransaction = 0;
            // Past the memory's limit terms are looked up in the file again, by its index.
            if (bulkFill_ && !(importTerms_.KnowsEveryRow(TTermTable::Term1) &&
                               importTerms_.KnowsEveryRow(TTermTable::Term2))) {
                EndBulkFill();
                bulk_ = false;
            }
        }
    }
    // A stop keeps the rows done so far: each of them was written whole.
    commit();
    rows.Reset();
    return !stopped;
}

void TSourceImportRun::WriteSummary() {
    host_.Log(QStringLiteral("Zjištění a zápis obsahu databáze..."));
    // The list always begins with the user's own dictionary, whether it has pairs or not.
    TSmallSet fields = SetWith(0, 0);
    for (const TFieldTotal &total : CountPairsPerField(connection_)) {
        if (total.field < 0 || total.field >= SubjectFieldCount) {
            throw TDatabaseError(SQLITE_RANGE, QStringLiteral("Obor %1 neleží v rozsahu 0 až %2.")
                                                   .arg(total.field)
                                                   .arg(SubjectFieldCount - 1));
        }
        fields = SetWith(fields, total.field);
        host_.Log(Languages::SubjectFieldName(total.field) + QStringLiteral(": ") +
                  QString::number(total.total));
    }
    const QString list = SetToText(fields);
    TPropertiesRecord(connection_).Post(TPropertiesColumn::AvailableDicts, list);
    host_.Log(QStringLiteral("Zastoupené obory: ") + list);
    LogDone();
}

void TSourceImportRun::LogDone() {
    // An empty line parts the steps in the log.
    host_.Log(QStringLiteral("Hotovo"));
    host_.Log(QString());
}
