/*
 * Each term table has its own record, Term1 at index 0 and Term2 at index 1. A record holds the
 * remembered IDs, whether every row is known, the terms given keyword rows, and the first ID not
 * yet trigram-indexed. everyRow stays false until StartWithEmptyTables runs. Once a hash reaches
 * its capacity, Store turns everyRow off, so a miss in Find must be checked in the database and
 * MayHaveKeywordRows answers true for every term.
 */
#include "engine/UImportTermCache.h"

#include "engine/UTermTrigrams.h"

qint64 TImportTermCache::Find(TTermTable table, const QString &text) const {
    return tables_[Index(table)].ids.value(text, 0);
}

void TImportTermCache::Store(TTable &terms, const QString &text, qint64 id) {
    if (terms.ids.size() < capacity_) {
        terms.ids.insert(text, id);
    } else {
        // A text forgotten may have a row: from now on the database is asked.
        terms.everyRow = false;
    }
}

void TImportTermCache::Remember(TTermTable table, const QString &text, qint64 id) {
    Store(tables_[Index(table)], text, id);
}

void TImportTermCache::RememberInserted(TTermTable table, const QString &text, qint64 id) {
    TTable &terms = tables_[Index(table)];
    Store(terms, text, id);
    // Only the first insert since the last indexing is kept, because IndexNewTerms covers every ID
    // from it on.
    if (terms.firstUnindexed == 0) terms.firstUnindexed = id;
}

void TImportTermCache::StartWithEmptyTables() {
    for (TTable &terms : tables_) {
        terms.ids.clear();
        terms.withKeywordRows.clear();
        terms.everyRow = true;
        terms.firstUnindexed = 0;
    }
}

bool TImportTermCache::MayHaveKeywordRows(TTermTable table, qint64 termId) const {
    const TTable &terms = tables_[Index(table)];
    return !terms.everyRow || terms.withKeywordRows.contains(termId);
}

void TImportTermCache::RememberKeywordRows(TTermTable table, qint64 termId) {
    TTable &terms = tables_[Index(table)];
    // Once the cache no longer knows every row, the set stops growing, since MayHaveKeywordRows
    // then answers true anyway.
    if (terms.everyRow) terms.withKeywordRows.insert(termId);
}

void TImportTermCache::IndexNewTerms(TConnection &connection) {
    for (const TTermTable table : {TTermTable::Term1, TTermTable::Term2}) {
        TTable &terms = tables_[Index(table)];
        if (terms.firstUnindexed == 0) continue;
        TermTrigrams::AddTermsFrom(connection, table, terms.firstUnindexed);
        terms.firstUnindexed = 0;
    }
}
