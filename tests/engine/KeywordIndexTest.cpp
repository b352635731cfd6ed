/*
 * Checks the keyword index. It covers KeywordText's separator replacement and single English
 * stemming rule, and how the words after a term's first become Keyword1 or Keyword2 rows pointing
 * at term rows of the same side. Parametrised cases run one text through UpdateKeywords on a
 * TStoreFixture. Other tests go through whole pair writes, or through TDictionary's BuildKeywords1
 * rebuild, which asks first, replaces both keyword tables and undoes all its work when any insert
 * fails.
 */
#include <gmock/gmock.h>

#include "engine/UDatabase.h"
#include "engine/UDictionary.h"
#include "engine/UKeywordText.h"
#include "engine/UUserInterface.h"
#include "tests/support/TStoreFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Language ids passed to StemWord and TStoreFixture; only English stems in these cases.
constexpr int English = 1;
constexpr int German = 2;

// The eight characters ! " ( ) , - / ? each become a space, while '.', ';' and tab are left in
// place.
TEST(KeywordText, ReplaceSeparatorsTouchesOnlyTheEightSeparators) {
    EXPECT_EQ(KeywordText::ReplaceSeparators(QStringLiteral("a!b\"c(d)e,f-g/h?i.j;k\tl")),
              QStringLiteral("a b c d e f g h i.j;k\tl"));
}

TEST(KeywordText, StemWordAppliesTheFirstEnglishRule) {
    struct Case {
        int language;
        const char *word;
        bool stemmed;
        const char *stem;
    };
    // A single suffix is removed per call, even when it belongs to the root: "need" loses "ed" and
    // becomes "ne", and "s" becomes empty. A word with no known suffix, or any word in German, is
    // left alone and the call returns false.
    for (const Case &c : std::initializer_list<Case>{
             {English, "studies", true, "study"},
             {English, "studied", true, "study"},
             {English, "needed", true, "need"},
             {English, "needs", true, "need"},
             {English, "need", true, "ne"},
             {English, "going", true, "go"},
             {English, "is", true, "i"},
             {English, "s", true, ""},
             {English, "cat", false, "cat"},
             {English, "", false, ""},
             {German, "studies", false, "studies"},
         }) {
        // StemWord edits the word in place and returns whether it changed it, so both the result
        // and the word are checked.
        QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(KeywordText::StemWord(c.language, word), c.stemmed) << c.word;
        EXPECT_EQ(word, QString::fromUtf8(c.stem)) << c.word;
    }
}

struct TIndexCase {
    const char *text;
    TLanguageSide side;
    int lang1Id;
    std::vector<const char *> keywords;  // in the order the words became term rows
    // True when the "old" keyword added before the update is expected to survive it, as in the "a
    // " case.
    bool oldRowsStay = false;
};

// Used by gtest when printing a failing parameter; tabs are written as \t so each case stays on
// one line.
void PrintTo(const TIndexCase &c, std::ostream *os) {
    *os << '"'
        << QString::fromUtf8(c.text).replace(QLatin1Char('\t'), QStringLiteral("\\t")).toStdString()
        << "\" side " << (c.side == TLanguageSide::Lang1 ? 1 : 2) << " language " << c.lang1Id;
}

class KeywordIndexCaseTest : public testing::TestWithParam<TIndexCase> {};

// A stale "old" keyword is added before the update, so each case shows whether UpdateKeywords
// replaces the term's earlier rows.
TEST_P(KeywordIndexCaseTest, IndexesTheWordsAfterTheFirst) {
    const TIndexCase &c = GetParam();
    TStoreFixture f(c.lang1Id);
    const TTermTable table = c.side == TLanguageSide::Lang1 ? TTermTable::Term1 : TTermTable::Term2;
    const qint64 term = f.store.FindOrInsertTerm(table, QString::fromUtf8(c.text));
    f.keywords.AddKeyword(QStringLiteral("old"), c.side, term);

    f.keywords.UpdateKeywords(QString::fromUtf8(c.text), c.side, term);

    QStringList expected;
    if (c.oldRowsStay) expected << QStringLiteral("old");
    for (const char *word : c.keywords) expected << QString::fromUtf8(word);
    EXPECT_EQ(f.KeywordsOf(c.side, term), expected);
}

// The first word is never indexed. "well-known" splits at the hyphen and drops "well", and a
// repeated "very" gives one row. A leading space makes an empty first word, so "lead" is kept. Two
// spaces make an empty second word, so only "spaces" is kept. A tab is not a separator, so
// "in\tword" stays one keyword. Stems are added only on side 1 with English, and "needs" brings
// "ne" and "need" along with itself.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeywordIndexCaseTest,
    testing::Values(
        TIndexCase{"take care ", TLanguageSide::Lang1, English, {"care"}},
        TIndexCase{"dog ", TLanguageSide::Lang1, English, {}},
        TIndexCase{"a ", TLanguageSide::Lang1, English, {}, true},
        TIndexCase{"apple red fruit", TLanguageSide::Lang2, English, {"red", "fruit"}},
        TIndexCase{"make (up) ", TLanguageSide::Lang2, English, {"up"}},
        TIndexCase{"well-known fact ", TLanguageSide::Lang2, English, {"known", "fact"}},
        TIndexCase{"he studies ", TLanguageSide::Lang1, English, {"study", "studies"}},
        TIndexCase{"he studies ", TLanguageSide::Lang2, English, {"studies"}},
        TIndexCase{"he studies ", TLanguageSide::Lang1, German, {"studies"}},
        TIndexCase{"it needs ", TLanguageSide::Lang1, English, {"ne", "need", "needs"}},
        TIndexCase{"very very good ", TLanguageSide::Lang2, English, {"very", "good"}},
        TIndexCase{" lead space", TLanguageSide::Lang2, English, {"lead", "space"}},
        TIndexCase{"two  spaces", TLanguageSide::Lang2, English, {"spaces"}},
        TIndexCase{"tab in\tword x", TLanguageSide::Lang2, English, {"in\tword", "x"}}));

// Both pairs use one "bank" row, and after the second Add only the keyword "money" remains on it,
// not the words of the first pair.
TEST(KeywordIndex, PairsSharingATermShareItsRows) {
    TStoreFixture f;
    ASSERT_GT(f.Add(Pair("bank", "břeh", "river side")), 0);
    ASSERT_GT(f.Add(Pair("bank", "banka", "money")), 0);

    const qint64 bank = f.TermIds(TTermTable::Term1, QStringLiteral("bank")).value(0);
    EXPECT_THAT(f.KeywordsOf(TLanguageSide::Lang1, bank), ElementsAre(QStringLiteral("money")));
}

// The text after ">>" is stored in the other side's term table, and keywords follow that table. In
// the first pair "das Gebäude" lands in Term1 and so is indexed in Keyword1.
TEST(KeywordIndex, CrossReferencesAreIndexedOnTheSideOfTheirTable) {
    TStoreFixture f(German);
    ASSERT_GT(f.Add(Pair("Haus", ">> das Gebäude")), 0);
    ASSERT_GT(f.Add(Pair(">> velký dům", "malý dům")), 0);

    // The mark is part of the indexed text, so it stands as the first word.
    const qint64 gebaeude = f.TermIds(TTermTable::Term1, QStringLiteral("das Gebäude")).value(0);
    EXPECT_THAT(f.KeywordsOf(TLanguageSide::Lang1, gebaeude),
                ElementsAre(QStringLiteral("das"), QStringLiteral("Gebäude")));
    // "velký dům" keeps both words because of its mark, while the unmarked "malý dům" loses its
    // first word.
    const qint64 velky = f.TermIds(TTermTable::Term2, QStringLiteral("velký dům")).value(0);
    const qint64 maly = f.TermIds(TTermTable::Term2, QStringLiteral("malý dům")).value(0);
    EXPECT_THAT(f.KeywordsOf(TLanguageSide::Lang2, velky),
                ElementsAre(QStringLiteral("velký"), QStringLiteral("dům")));
    EXPECT_THAT(f.KeywordsOf(TLanguageSide::Lang2, maly), ElementsAre(QStringLiteral("dům")));
    // No row links terms of different tables: every keyword of side 2 names a Term2 row.
    EXPECT_EQ(f.Number(QStringLiteral("SELECT count(*) FROM Keyword1")), 2);
    EXPECT_EQ(f.Number(QStringLiteral(
                  "SELECT count(*) FROM Keyword2 WHERE Term NOT IN (SELECT ID FROM Term2)")),
              0);
}

// Builds a dictionary with two pairs and one stale Keyword2 row, closes it, then opens the same
// file through TDictionary.
class KeywordRebuildTest : public testing::Test {
protected:
    KeywordRebuildTest() {
        dict_.AddPair(QStringLiteral("he studies"), QStringLiteral("on studuje"));
        dict_.AddPair(QStringLiteral("take care"), QStringLiteral("dávat pozor"));
        // A stale row that no pair accounts for.
        dict_.Execute(QStringLiteral("INSERT INTO Keyword2 (Keyword, Term) VALUES (99, 98)"));
        dict_.CloseConnection();
        engine_.SetDataSource(dict_.Path());
        engine_.OpenDictionary(false);
    }
    // Collects column 0 of every row the query returns, in order.
    QStringList Words(const QString &sql) {
        QStringList words;
        TStatement &select = engine_.GetConnection().Prepare(sql);
        while (select.Step()) words << select.Text(0);
        return words;
    }
    // Joins Keyword1 to Term1 to turn keyword ids into texts, ordered by term row id.
    QStringList Lang1Words() {
        return Words(QStringLiteral(
            "SELECT W.Term FROM Keyword1 AS K JOIN Term1 AS W ON W.ID = K.Keyword ORDER BY W.ID"));
    }

    TTestDictionary dict_;
    TRecordingUserInterface ui_;
    TDictionary engine_{ui_, QStringLiteral("/opt/tolvan")};
};

TEST_F(KeywordRebuildTest, RebuildAsksThenIndexesEveryPairAgain) {
    ASSERT_TRUE(engine_.IsDictionaryOpen());
    ui_.answers = {true};

    EXPECT_TRUE(engine_.BuildKeywords1());

    EXPECT_THAT(
        ui_.questions,
        ElementsAre(QStringLiteral("Opravdu chcete aktualizovat interní propojení frází?")));
    // "he studies" gives the stem "study" and "studies", and "take care" gives "care"; the count
    // of 2 in Keyword2 shows the stale (99, 98) row is gone.
    EXPECT_THAT(Lang1Words(), ElementsAre(QStringLiteral("study"), QStringLiteral("studies"),
                                          QStringLiteral("care")));
    EXPECT_THAT(Words(QStringLiteral("SELECT W.Term FROM Keyword2 AS K JOIN Term2 AS W "
                                     "ON W.ID = K.Keyword ORDER BY W.ID")),
                ElementsAre(QStringLiteral("studuje"), QStringLiteral("pozor")));
    EXPECT_EQ(engine_.GetConnection().QueryValue(QStringLiteral("SELECT count(*) FROM Keyword2")),
              2);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, QStringLiteral("Hotovo!"));
}

// Answering no returns false, builds nothing, keeps the stale row and shows no message.
TEST_F(KeywordRebuildTest, AnsweringNoChangesNothing) {
    ui_.answers = {false};
    EXPECT_FALSE(engine_.BuildKeywords1());
    EXPECT_THAT(Lang1Words(), IsEmpty());
    EXPECT_EQ(engine_.GetConnection().QueryValue(QStringLiteral("SELECT count(*) FROM Keyword2")),
              1);
    EXPECT_TRUE(ui_.messages.empty());
}

// The trigger refuses only "care", the last keyword to be written, so earlier inserts have already
// happened when the rebuild fails.
TEST_F(KeywordRebuildTest, AFailureHalfwayLeavesTheIndexAsItWas) {
    engine_.GetConnection().Execute(
        QStringLiteral("CREATE TRIGGER NoCare BEFORE INSERT ON Keyword1 WHEN "
                       "(SELECT Term FROM Term1 WHERE ID = NEW.Keyword) = 'care' BEGIN "
                       "SELECT RAISE(ABORT, 'care refused'); END"));
    ui_.answers = {true};

    // The empty Keyword1 and the stale row still in Keyword2 show that all the rebuild's work was
    // undone.
    EXPECT_FALSE(engine_.BuildKeywords1());

    EXPECT_THAT(Lang1Words(), IsEmpty());
    EXPECT_EQ(engine_.GetConnection().QueryValue(QStringLiteral("SELECT count(*) FROM Keyword2")),
              1);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_TRUE(ui_.messages[0].text.contains(QStringLiteral("care refused")));
    EXPECT_EQ(ui_.messages[0].caption, QStringLiteral("Aktualizace interních propojek"));
    EXPECT_EQ(ui_.messages[0].icon, TMessageIcon::Error);
    // The busy state must be cleared on the failure path too.
    EXPECT_FALSE(ui_.busyNow);
}

}  // namespace
