#pragma once
#include <array>

#include "engine/UDatabase.h"
#include "engine/UPropertiesRecord.h"
#include "engine/UTableCursor.h"
#include "engine/UTranslationRows.h"

// The cursors a lookup worker walks, all on that worker's own read-only connection.
struct TWorkerCursors {
    explicit TWorkerCursors(TConnection &workerConnection);

    TTranslationReader Translations() { return {translat1, translat2}; }

    TConnection &connection;
    TTableCursor translat1;
    TTableCursor translat2;
};

// The open dictionary's connections and the cursors on the main connection. The main thread
// owns the main connection; the term and phrase workers each own a read-only connection of
// their own, opened and closed with the dictionary, with their own cursors on it.
class TFData {
public:
    TFData();

    TConnection &Connection() { return connection_; }
    TConnection &TermWorkerConnection() { return termWorkerConnection_; }
    TConnection &PhraseWorkerConnection() { return phraseWorkerConnection_; }
    bool IsConnected() const { return connection_.IsOpen(); }

    TPropertiesRecord &DatabaseInfo() { return databaseInfo_; }
    TTableCursor &Term1Recordset() { return term1Recordset_; }
    TTableCursor &Term2Recordset() { return term2Recordset_; }
    TTableCursor &TermTranslat1DataSet() { return termTranslat1DataSet_; }
    TTableCursor &TermTranslat2DataSet() { return termTranslat2DataSet_; }
    TTableCursor &PhraseTranslat1DataSet() { return phraseTranslat1DataSet_; }
    TTableCursor &PhraseTranslat2DataSet() { return phraseTranslat2DataSet_; }
    TWorkerCursors &TermWorker() { return termWorker_; }
    TWorkerCursors &PhraseWorker() { return phraseWorker_; }

    // Opens the table cursors in the order the session checks them; throws on the first one
    // whose table or index is missing.
    void OpenTableCursors();
    // Opens the workers' connections and their cursors; throws like OpenTableCursors.
    void OpenWorkerConnections(const QString &readOnlyUri);
    // Closes every cursor and connection, the workers' first.
    void Close();

private:
    std::array<TTableCursor *, 10> TableCursors();

    TConnection connection_;
    TConnection termWorkerConnection_;
    TConnection phraseWorkerConnection_;
    TPropertiesRecord databaseInfo_;
    TTableCursor searchTerm1DataSet_;
    TTableCursor searchTerm2DataSet_;
    TTableCursor term1Recordset_;
    TTableCursor term2Recordset_;
    TTableCursor keyword1Recordset_;
    TTableCursor keyword2Recordset_;
    TTableCursor termTranslat1DataSet_;
    TTableCursor termTranslat2DataSet_;
    TTableCursor phraseTranslat1DataSet_;
    TTableCursor phraseTranslat2DataSet_;
    TWorkerCursors termWorker_;
    TWorkerCursors phraseWorker_;
};
