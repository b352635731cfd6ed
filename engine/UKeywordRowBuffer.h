#pragma once
#include <QHash>
#include <QList>

#include "engine/UDatabase.h"
#include "engine/URecordStore.h"

// The phrase keyword rows of a bulk fill, held in memory until its end: a phrase met again
// replaces its rows, which the keyword tables without their Term index could only do by a scan.
// Rows change in batches: Keep takes the rows since the last Keep or Drop as written, Drop
// forgets them as their batch was rolled back; Write stores only kept rows.
class TKeywordRowBuffer {
public:
    // The term's rows from here on hold no keyword.
    void Clear(TTermTable table, qint64 termId);
    void Add(TTermTable table, qint64 termId, qint64 keywordId);
    void Keep();
    void Drop();
    // Inserts every kept row into its empty keyword table, in key order, and forgets them all.
    void Write(TConnection &connection);

private:
    using TRows = QHash<qint64, QList<qint64>>;  // term ID to its keyword IDs
    struct TTable {
        TRows kept;
        TRows pending;
    };
    static int Index(TTermTable table) { return table == TTermTable::Term1 ? 0 : 1; }
    QList<qint64> &Pending(TTermTable table, qint64 termId);

    TTable tables_[2];
};
