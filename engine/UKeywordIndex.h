#pragma once
#include <QString>
#include <functional>

#include "engine/ULanguageSide.h"
#include "engine/UPairValues.h"
#include "engine/URecordStore.h"
#include "engine/UUserInterface.h"

// Keeps the phrase keyword index in step with the pairs: every word after the first of a term
// (followed by the pair's key) links to the term. Uses the store's connection and shares its
// rule of one operation at a time.
class TKeywordRowBuffer;

class TKeywordIndex {
public:
    // lang1Id: the language of Term1 in the open file, as stems are English only. events:
    // lets the windows breathe during long runs; null on a worker thread.
    TKeywordIndex(TRecordStore &store, std::function<int()> lang1Id,
                  TUserInterface *events = nullptr);

    // Sends the keyword rows to the buffer instead of the tables; null writes them again.
    void UseRowBuffer(TKeywordRowBuffer *rows) { rowBuffer_ = rows; }

    // Replaces the term's keyword rows on that side by the words of the text.
    void UpdateKeywords(const QString &text, TLanguageSide side, qint64 termId);
    // Links one word (and on side 1 its stems, shortest first) to the term.
    void AddKeyword(const QString &word, TLanguageSide side, qint64 termId);
    // Both terms of a pair just written, each with its key. A cross-reference links two
    // rows of one table, so both its texts are indexed on that table's side.
    void UpdatePairKeywords(const TPairValues &pair, const TPairTerms &terms);
    // Clears both keyword tables and indexes every pair again, all in one transaction.
    void RebuildAll();

private:
    TRecordStore &store_;
    std::function<int()> lang1Id_;
    TUserInterface *events_;
    TKeywordRowBuffer *rowBuffer_ = nullptr;
};
