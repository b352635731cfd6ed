#include "engine/UData.h"

#include <sqlite3.h>

TWorkerCursors::TWorkerCursors(TConnection &workerConnection)
    : connection(workerConnection),
      translat1(workerConnection, TTableIndex::TranslationTerm1),
      translat2(workerConnection, TTableIndex::TranslationTerm2) {}

TFData::TFData()
    : databaseInfo_(connection_),
      searchTerm1DataSet_(connection_, TTableIndex::Term1Term),
      searchTerm2DataSet_(connection_, TTableIndex::Term2Term),
      term1Recordset_(connection_, TTableIndex::Term1PrimaryKey),
      term2Recordset_(connection_, TTableIndex::Term2PrimaryKey),
      keyword1Recordset_(connection_, TTableIndex::Keyword1PrimaryKey),
      keyword2Recordset_(connection_, TTableIndex::Keyword2PrimaryKey),
      termTranslat1DataSet_(connection_, TTableIndex::TranslationTerm1),
      termTranslat2DataSet_(connection_, TTableIndex::TranslationTerm2),
      phraseTranslat1DataSet_(connection_, TTableIndex::TranslationTerm1),
      phraseTranslat2DataSet_(connection_, TTableIndex::TranslationTerm2),
      termWorker_(termWorkerConnection_),
      phraseWorker_(phraseWorkerConnection_) {}

std::array<TTableCursor *, 10> TFData::TableCursors() {
    return {&searchTerm1DataSet_,    &searchTerm2DataSet_,   &term1Recordset_,
            &term2Recordset_,        &keyword1Recordset_,    &keyword2Recordset_,
            &termTranslat1DataSet_,  &termTranslat2DataSet_, &phraseTranslat1DataSet_,
            &phraseTranslat2DataSet_};
}

void TFData::OpenTableCursors() {
    for (TTableCursor *cursor : TableCursors()) cursor->Open();
}

void TFData::OpenWorkerConnections(const QString &readOnlyUri) {
    for (TWorkerCursors *worker : {&termWorker_, &phraseWorker_}) {
        worker->connection.Open(readOnlyUri);
        worker->translat1.Open();
        worker->translat2.Open();
    }
}

void TFData::Close() {
    for (TWorkerCursors *worker : {&termWorker_, &phraseWorker_}) {
        worker->translat1.Close();
        worker->translat2.Close();
        worker->connection.Close();
    }
    for (TTableCursor *cursor : TableCursors()) cursor->Close();
    databaseInfo_.Close();
    if (connection_.IsOpen() && !connection_.IsReadOnly()) {
        // Leave the file at rest in rollback-journal mode, a single file that a read-only
        // medium or a copy opens as it is; another process still using it keeps WAL.
        sqlite3_busy_timeout(connection_.Handle(), 0);
        try {
            // A connection that has not read since another one wrote has no log open, and
            // the switch would then leave the log files behind; a read opens it.
            connection_.QueryValue(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
            connection_.Execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        } catch (const TDatabaseError &) {
        }
    }
    connection_.Close();
}
