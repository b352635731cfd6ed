#pragma once
#include <QString>

#include "engine/UDatabase.h"
#include "engine/UPairValues.h"
#include "engine/URecordStore.h"

// The source database of an import: an SQLite file whose table Professional (the module)
// holds one translation pair per row in the columns Word1, Word2, Comment, Article1, Article2,
// Key1, Key2 and Profession. Opened read-only, by one thread.
class TSourceReader {
public:
    // The module's name is fixed; it is never taken from the file or the user.
    static QString ModuleName() { return QStringLiteral("Professional"); }

    // Opens the file and checks that the module has every column the import reads; throws
    // TDatabaseError with the reason.
    explicit TSourceReader(const QString &path);

    qint64 RowCount();
    // The language-1 (Term1) or language-2 (Term2) words of every row, sorted by them.
    TStatement &Words(TTermTable table);
    // Every row, by subject field, language-1 word, language-2 word, then comment descending.
    TStatement &Pairs();
    // The pair of the current row of Pairs(); a null text reads as empty.
    TPairValues PairOfRow();

private:
    TConnection connection_;
    TStatement *pairs_ = nullptr;
    // Positions in Pairs() of Profession, Word1, Word2, Comment, Article1, Article2, Key1, Key2.
    int columns_[8] = {};
};
