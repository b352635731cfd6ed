#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "common/UUtility.h"
#include "engine/UTableCursor.h"

// One Translation row of a term, as a child node of the term shows it, with the text of the
// term the row leads to.
struct TTranslationRow {
    std::int32_t id = 0;
    // The other column's value: a term of the other language, or of the same language on a
    // cross-reference.
    std::int32_t otherTermId = 0;
    bool crossReference = false;
    std::int32_t subjectField = 0;
    QString article;
    QString comment;
    QString otherText;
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
    TTranslationRows Read(qint64 termId, int side);

    // Whether a row lies in the selected subject fields (all when none is selected).
    static bool AnySelected(const TTranslationRows &rows, TSmallSet selectedDicts);

private:
    TTableCursor &translat1_;
    TTableCursor &translat2_;
};
