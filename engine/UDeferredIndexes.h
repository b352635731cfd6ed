#pragma once
#include <QStringList>
#include <initializer_list>

#include "engine/UDatabase.h"

// The secondary indexes that only lookups and later edits read, dropped while a new or emptied
// dictionary fills and built once after its last row: building an index from sorted rows costs a
// fraction of keeping it row by row. Until Build the file is no usable dictionary, so the caller
// drops them inside the transaction that fills the file, or removes a file it fails to finish.
class TDeferredIndexes {
public:
    // Every secondary index of the term, pair and keyword tables: the fill itself needs none.
    static constexpr std::initializer_list<const char *> All = {
        "Term1_Term",        "Term1_TermNoAccents", "Term2_Term",    "Term2_TermNoAccents",
        "Translation_Term1", "Translation_Term2",   "Keyword1_Term", "Keyword2_Term"};

    // Drops those of the named indexes the file has.
    explicit TDeferredIndexes(TConnection &connection,
                              std::initializer_list<const char *> names = All);
    TDeferredIndexes(const TDeferredIndexes &) = delete;
    TDeferredIndexes &operator=(const TDeferredIndexes &) = delete;

    // Creates the dropped indexes again; a second call does nothing.
    void Build();

private:
    TConnection &connection_;
    QStringList createSql_;
};
