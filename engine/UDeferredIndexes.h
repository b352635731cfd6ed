#pragma once
#include <QStringList>

#include "engine/UDatabase.h"

// The secondary indexes that only lookups and later edits read, dropped while a new or emptied
// dictionary fills and built once after its last row: building an index from sorted rows costs a
// fraction of keeping it row by row. Until Build the file is no usable dictionary, so the caller
// drops them inside the transaction that fills the file, or removes a file it fails to finish.
class TDeferredIndexes {
public:
    explicit TDeferredIndexes(TConnection &connection);
    TDeferredIndexes(const TDeferredIndexes &) = delete;
    TDeferredIndexes &operator=(const TDeferredIndexes &) = delete;

    // Creates the dropped indexes again; a second call does nothing.
    void Build();

private:
    TConnection &connection_;
    QStringList createSql_;
};
