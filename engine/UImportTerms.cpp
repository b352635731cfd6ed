/*
 * Remembers, for each term table, the text IDs an import met, the terms given keyword rows, and
 * the first row inserted since the last trigram indexing. There is no limit on how many texts it
 * keeps. everyRow stays false until StartWithEmptyTables; while it is true, MayHaveKeywordRows
 * answers from withKeywordRows alone.
 */
#include "engine/UImportTerms.h"

#include "engine/UTermTrigrams.h"

qint64 TImportTerms::Find(TTermTable table, const QString &text) const {
    return tables_[Index(table)].ids.value(text, 0);
}

void TImportTerms::Remember(TTermTable table, const QString &text, qint64 id) {
    tables_[Index(table)].ids.insert(text, id);
}

void TImportTerms::RememberInserted(TTermTable table, const QString &text, qint64 id) {
    TTable &terms = tables_[Index(table)];
    terms.ids.insert(text, id);
    // Keeping only the first ID is enough, because IndexNewTerms covers every row from it on.
    if (terms.firstUnindexed == 0) terms.firstUnindexed = id;
}

void TImportTerms::StartWithEmptyTables() {
    for (TTable &terms : tables_) {
        terms.ids.clear();
        terms.withKeywordRows.clear();
        terms.everyRow = true;
        terms.firstUnindexed = 0;
    }
}

bool TImportTerms::MayHaveKeywordRows(TTermTable table, qint64 termId) const {
    const TTable &terms = tables_[Index(table)];
    return !terms.everyRow || terms.withKeywordRows.contains(termId);
}

void TImportTerms::RememberKeywordRows(TTermTable table, qint64 termId) {
    TTable &terms = tables_[Index(table)];
    if (terms.everyRow) terms.withKeywordRows.insert(termId);
}

void TImportTerms::IndexNewTerms(TConnection &connection) {
    for (const TTermTable table : {TTermTable::Term1, TTermTable::Term2}) {
        TTable &terms = tables_[Index(table)];
        if (terms.firstUnindexed == 0) continue;
        // Clearing firstUnindexed after the write means the next insert starts a new range.
        TermTrigrams::AddTermsFrom(connection, table, terms.firstUnindexed);
        terms.firstUnindexed = 0;
    }
}
