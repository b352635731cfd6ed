/*
 * Checks StoreNewPair and StoreChangedPair against a TStoreFixture. A stored pair gets its terms
 * and keywords. A refused write, told by the return value and LastWriteFailed, or a failed one,
 * told by a thrown TDatabaseError, leaves every row count as it was and the connection usable.
 * RowCounts takes the before and after snapshots that these checks compare.
 */
#include <gmock/gmock.h>

#include "engine/UPairWrite.h"
#include "tests/support/TStoreFixture.h"

using testing::ElementsAre;

namespace {

// Every row count a pair write can change, terms' trigram rows included.
QString RowCounts(TStoreFixture &f) {
    // Counts from seven tables in a fixed order, joined by spaces, so one string comparison covers
    // them all.
    QStringList counts;
    for (const char *table : {"Term1", "Term2", "Term1Trigram", "Term2Trigram", "Translation",
                              "Keyword1", "Keyword2"}) {
        counts << QString::number(
            f.Number(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))));
    }
    return counts.join(QLatin1Char(' '));
}

// Takes the pair by value and returns the edited copy, so it can be used inside a case list.
TPairValues WithComment(TPairValues pair, const QString &comment) {
    pair.comment = comment;
    return pair;
}

TEST(PairWrite, NewPairIsStoredWithItsKeywords) {
    TStoreFixture f;
    ASSERT_GT(StoreNewPair(f.store, f.keywords, Pair("take care", "dávat pozor")), 0);
    EXPECT_TRUE(
        f.StoredPairTexts().value(0).startsWith(QStringLiteral("0 | take care | dávat pozor")));
    const qint64 term = f.TermIds(TTermTable::Term1, QStringLiteral("take care")).value(0);
    EXPECT_THAT(f.KeywordsOf(TLanguageSide::Lang1, term), ElementsAre("care"));
}

TEST(PairWrite, RefusedOrFailedNewPairLeavesNothingOfItself) {
    struct Case {
        const char *name;
        TPairValues pair;
        bool thrown;  // an error, not a refusal that the store tells
    };
    // A string with a NUL character in the middle.
    const QString nul = QStringLiteral("slovo") + QChar(u'\0') + QStringLiteral("konec");
    for (const Case &c : {
             // A 300-character term and NUL characters throw, while a 51-character comment is
             // refused quietly: it returns 0 and sets LastWriteFailed.
             Case{"over-long second term", Pair("brand new", QString(300, QLatin1Char('x'))), true},
             Case{"over-long comment",
                  WithComment(Pair("brand new", "zcela nový"), QString(51, QLatin1Char('c'))),
                  false},
             Case{"NUL in a term", Pair("brand new", nul), true},
             Case{"NUL in the comment", WithComment(Pair("brand new", "zcela nový"), nul), true},
         }) {
        SCOPED_TRACE(c.name);
        TStoreFixture f;
        // An existing pair makes the counts non-zero, so undoing a failed write must also leave
        // the earlier rows untouched.
        StoreNewPair(f.store, f.keywords, Pair("old word", "staré slovo"));
        const QString before = RowCounts(f);

        qint64 id = -1;
        bool thrown = false;
        try {
            id = StoreNewPair(f.store, f.keywords, c.pair);
        } catch (const TDatabaseError &) {
            thrown = true;
        }

        EXPECT_EQ(thrown, c.thrown);
        if (!thrown) {
            EXPECT_EQ(id, 0);
            EXPECT_TRUE(f.store.LastWriteFailed());
        }
        EXPECT_EQ(RowCounts(f), before);
        // The connection is left outside any transaction, ready for the next write.
        EXPECT_GT(StoreNewPair(f.store, f.keywords, Pair("next", "další")), 0);
    }
}

// An over-long comment and an id with no pair behind it (id + 1) both return false.
TEST(PairWrite, RefusedChangeLeavesThePairAndAddsNoTerm) {
    TStoreFixture f;
    const qint64 id = StoreNewPair(f.store, f.keywords, Pair("old word", "staré slovo"));
    const QString before = RowCounts(f);
    const QStringList pairs = f.StoredPairTexts();

    EXPECT_FALSE(StoreChangedPair(
        f.store, f.keywords, id,
        WithComment(Pair("brand new", "zcela nový"), QString(51, QLatin1Char('c')))));
    EXPECT_FALSE(StoreChangedPair(f.store, f.keywords, id + 1, Pair("elsewhere", "jinde")));

    EXPECT_EQ(RowCounts(f), before);
    EXPECT_EQ(f.StoredPairTexts(), pairs);
    // After the refusals the same id still takes a valid change, and its texts are replaced.
    EXPECT_TRUE(StoreChangedPair(f.store, f.keywords, id, Pair("new word", "nové slovo")));
    EXPECT_TRUE(
        f.StoredPairTexts().value(0).startsWith(QStringLiteral("0 | new word | nové slovo")));
}

}  // namespace
