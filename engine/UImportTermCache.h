#pragma once
#include <QHash>
#include <QSet>
#include <QString>

#include "engine/UDatabase.h"
#include "engine/URecordStore.h"

// The terms a source import has met, so that a record store finds them again without asking
// the database, and the trigram rows of the terms it inserted, written in one statement per
// transaction instead of one per term. Valid while the import's connection is the only writer;
// a transaction that is rolled back leaves the remembered IDs wrong, so whoever rolls back
// drops this object.
class TImportTermCache {
public:
    // Past this many texts a table's terms are no longer remembered and its texts are looked
    // up in the database again: memory stays bounded on the largest sources.
    static constexpr qsizetype DefaultCapacity = 1'000'000;

    explicit TImportTermCache(qsizetype capacity = DefaultCapacity) : capacity_(capacity) {}

    // The ID remembered for exactly this text (case counts, as in the database's answer); 0
    // when none is.
    qint64 Find(TTermTable table, const QString &text) const;
    // Whether every row of the table is remembered, so a text not found has no row.
    bool KnowsEveryRow(TTermTable table) const { return tables_[Index(table)].everyRow; }
    // Remembers the row the database found for the text.
    void Remember(TTermTable table, const QString &text, qint64 id);
    // Remembers a row just inserted; its trigram row waits for IndexNewTerms.
    void RememberInserted(TTermTable table, const QString &text, qint64 id);
    // Forgets everything and knows both term tables and both keyword tables to be empty, as
    // they are after a clearing.
    void StartWithEmptyTables();

    // Whether the phrase keyword table of this term table may hold rows of the term; false
    // only for a term no keyword row was written for since the clearing.
    bool MayHaveKeywordRows(TTermTable table, qint64 termId) const;
    void RememberKeywordRows(TTermTable table, qint64 termId);

    // Writes the trigram rows of the terms inserted since the last call, before their
    // transaction commits. Needs the connection that inserted them still in that transaction.
    void IndexNewTerms(TConnection &connection);

private:
    struct TTable {
        QHash<QString, qint64> ids;
        bool everyRow = false;
        // Only phrases get keyword rows: a small set.
        QSet<qint64> withKeywordRows;
        // The first row inserted since the last IndexNewTerms; 0 when none. IDs only grow and
        // the transaction holds the write lock, so every row from it on is a new one.
        qint64 firstUnindexed = 0;
    };
    static int Index(TTermTable table) { return table == TTermTable::Term1 ? 0 : 1; }
    void Store(TTable &terms, const QString &text, qint64 id);

    qsizetype capacity_;
    TTable tables_[2];
};
