#pragma once
#include <QString>
#include <QtGlobal>

// How the two term IDs of a Translation row are read: an ordinary pair links a Term1 row with
// a Term2 row; a cross-reference links two rows of the same term table.
enum class TReference { Pair = 0, Lang1 = 1, Lang2 = 2 };

// One translation pair as callers hand it to the record store.
struct TPairValues {
    int field = 0;
    QString lang1 = {};
    QString lang2 = {};
    QString comment = {};
    QString article1 = {};
    QString article2 = {};
    QString key1 = {};
    QString key2 = {};
};

// What a pair was written with: the term row on the language-1 side, the one on the
// language-2 side, and how they are to be read. The keyword index needs all three.
struct TPairTerms {
    qint64 term1Id = 0;
    qint64 term2Id = 0;
    TReference reference = TReference::Pair;
};
