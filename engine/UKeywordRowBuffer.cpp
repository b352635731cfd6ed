/*
 * Holds, for each term table, kept and pending lists of keyword IDs by term ID. Clear and Add edit
 * pending lists that start as copies of the kept ones. Keep lays pending over kept and Drop
 * discards pending. Write inserts the kept rows of Term1 and then Term2, and empties both maps.
 */
#include "engine/UKeywordRowBuffer.h"

#include <algorithm>
#include <utility>
#include <vector>

// The first edit of a term in a batch copies its kept list, so Add without a Clear extends the
// kept rows: kept {5: [7]} followed by Add(5, 9) gives pending [7, 9].
QList<qint64> &TKeywordRowBuffer::Pending(TTermTable table, qint64 termId) {
    TTable &rows = tables_[Index(table)];
    auto found = rows.pending.find(termId);
    if (found == rows.pending.end()) {
        found = rows.pending.insert(termId, rows.kept.value(termId));
    }
    return *found;
}

// An empty pending entry is what makes Keep remove a term's kept rows; a term with neither entry
// needs none.
void TKeywordRowBuffer::Clear(TTermTable table, qint64 termId) {
    // Most terms never had a row: nothing to remember for them.
    TTable &rows = tables_[Index(table)];
    const auto found = rows.pending.find(termId);
    if (found != rows.pending.end()) {
        found->clear();
    } else if (rows.kept.contains(termId)) {
        rows.pending.insert(termId, {});
    }
}

void TKeywordRowBuffer::Add(TTermTable table, qint64 termId, qint64 keywordId) {
    Pending(table, termId).append(keywordId);
}

void TKeywordRowBuffer::Keep() {
    for (TTable &rows : tables_) {
        for (auto it = rows.pending.cbegin(); it != rows.pending.cend(); ++it) {
            // insert replaces the whole kept list, so an empty pending list leaves the term with
            // no rows, and Write makes none for it.
            rows.kept.insert(it.key(), it.value());
        }
        rows.pending.clear();
    }
}

void TKeywordRowBuffer::Drop() {
    for (TTable &rows : tables_) rows.pending.clear();
}

void TKeywordRowBuffer::Write(TConnection &connection) {
    for (const TTermTable table : {TTermTable::Term1, TTermTable::Term2}) {
        TTable &rows = tables_[Index(table)];
        std::vector<std::pair<qint64, qint64>> keys;  // (keyword, term): the table's order
        for (auto it = rows.kept.cbegin(); it != rows.kept.cend(); ++it) {
            for (const qint64 keywordId : it.value()) keys.emplace_back(keywordId, it.key());
        }
        // Pairs sort by keyword and then by term, so equal pairs sit side by side and unique can
        // drop them.
        std::sort(keys.begin(), keys.end());
        // A word met twice in one text repeats its key.
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        TStatement insert(
            connection.Handle(),
            table == TTermTable::Term1
                ? QStringLiteral("INSERT INTO Keyword1 (Keyword, Term) VALUES (?1, ?2)")
                : QStringLiteral("INSERT INTO Keyword2 (Keyword, Term) VALUES (?1, ?2)"));
        for (const auto &[keywordId, termId] : keys) {
            insert.Reset();
            insert.Bind(1, keywordId);
            insert.Bind(2, termId);
            insert.Run();
        }
        // This also discards pending rows that were never kept.
        rows = TTable();
    }
}
