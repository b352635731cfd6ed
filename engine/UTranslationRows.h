#pragma once
#include <QString>
#include <vector>

#include "common/UUtility.h"
#include "engine/UNodeRecord.h"
#include "engine/UTableCursor.h"

// One Translation row of a term: the record of the child node it makes, with the text of the
// term the row leads to.
struct TTranslationRow {
    TNodeRecord child;
    QString leadsTo;
};
using TTranslationRows = std::vector<TTranslationRow>;

// Reads a term's Translation rows of its own language (cross-references of the other language
// are never children) with the texts they lead to, through the Translation cursors of one
// connection.
class TTranslationReader {
public:
    // Translation by Term1 and by Term2.
    TTranslationReader(TTableCursor &translat1, TTableCursor &translat2)
        : translat1_(translat1), translat2_(translat2) {}

    // In index order.
    TTranslationRows Read(qint64 termId, TLanguageSide side);

    // Whether a row lies in the selected subject fields (all when none is selected).
    static bool AnySelected(const TTranslationRows &rows, TSmallSet selectedDicts);

private:
    TTableCursor &translat1_;
    TTableCursor &translat2_;
};
