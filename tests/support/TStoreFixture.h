#pragma once
#include <QStringList>
#include <vector>

#include "engine/UKeywordIndex.h"
#include "engine/URecordStore.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"

// One Translation row with its two texts read in the tables its Reference selects.
struct TStoredPair {
    int reference = -1;
    QString text1;
    QString text2;
    QString comment;
    QString article1;
    QString article2;
    QString key1;
    QString key2;
    int field = -1;
    int modified = -1;
    // All values joined by " | ", for comparing whole rows.
    QString ToString() const;
};

// A test dictionary (English–Czech unless told) with a record store and a keyword index on
// a connection of its own, and readers for what they wrote.
class TStoreFixture {
public:
    explicit TStoreFixture(int lang1Id = 1);

    // Inserts a pair and indexes it, as every writer does; returns the pair's ID.
    qint64 Add(const TPairValues &pair);
    // The texts of the words linked to a term, in the order their term rows were made.
    QStringList KeywordsOf(TLanguageSide side, qint64 termId);
    // Every pair in ID order, or the one pair with that ID.
    std::vector<TStoredPair> StoredPairs(qint64 onlyId = 0);
    TStoredPair StoredPair(qint64 id) { return StoredPairs(id).at(0); }
    QStringList StoredPairTexts();
    // IDs of the term rows with exactly this text.
    QList<qint64> TermIds(TTermTable table, const QString &text);
    // The first column of the first row, for counting.
    qint64 Number(const QString &sql) { return dict.Connection().QueryValue(sql).toLongLong(); }

    int lang1Id;
    TTestDictionary dict;
    TRecordingUserInterface ui;
    TRecordStore store;
    TKeywordIndex keywords;
};

TPairValues Pair(const QString &lang1, const QString &lang2, const QString &key1 = QString(),
                 const QString &key2 = QString());
