/*
 * Tests TRecordStore on a fixture dictionary: finding or inserting terms, and inserting
 * translations whose ">> " mark chooses the reference kind and the term tables. It also covers
 * refusing duplicates, overlong text and empty text, and updating and deleting pairs. After each
 * write the tests check the sticky LastWriteFailed flag and LastRefusal, and the fixture's ui
 * records any message shown to the user. A read-only connection shows that a file failure is
 * thrown rather than reported as a refusal.
 */
#include <gmock/gmock.h>

#include "engine/URecordStore.h"
#include "tests/support/TStoreFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class RecordStoreTest : public testing::Test {
protected:
    // Reads a stored pair back through the fixture so its fields can be checked one by one.
    TStoredPair Stored(qint64 pairId) { return f_.StoredPair(pairId); }
    // Counts the rows of both term tables together, so a test can check that a write added no term
    // in either language.
    qint64 TermCount() {
        return f_.Number(
            QStringLiteral("SELECT (SELECT count(*) FROM Term1) + (SELECT count(*) FROM Term2)"));
    }

    TStoreFixture f_;
    // Declared after f_ so that the fixture exists before this reference binds to its store.
    TRecordStore &store_ = f_.store;
};

// Empty text returns 0 and inserts nothing. Lookups are case-sensitive, so "dog" and "Dog" get
// separate rows, and repeating a text returns its earlier id.
TEST_F(RecordStoreTest, FindOrInsertTermKeepsOneRowPerWrittenForm) {
    EXPECT_EQ(store_.FindOrInsertTerm(TTermTable::Term1, QString()), 0);
    EXPECT_EQ(TermCount(), 0);

    const qint64 dog = store_.FindOrInsertTerm(TTermTable::Term1, QStringLiteral("dog"));
    const qint64 bigDog = store_.FindOrInsertTerm(TTermTable::Term1, QStringLiteral("Dog"));
    EXPECT_NE(dog, bigDog);
    EXPECT_EQ(store_.FindOrInsertTerm(TTermTable::Term1, QStringLiteral("dog")), dog);
    EXPECT_EQ(store_.FindOrInsertTerm(TTermTable::Term1, QStringLiteral("Dog")), bigDog);
    // The other language's table is separate.
    EXPECT_NE(store_.FindOrInsertTerm(TTermTable::Term2, QStringLiteral("dog")), 0);
    EXPECT_EQ(f_.TermIds(TTermTable::Term2, QStringLiteral("dog")).size(), 1);

    // Text containing double quotes is found again by the same lookup instead of being inserted
    // twice, as the single id shows.
    const QString quoted = QStringLiteral("say \"hi\"");
    const qint64 quote = store_.FindOrInsertTerm(TTermTable::Term2, quoted);
    EXPECT_EQ(store_.FindOrInsertTerm(TTermTable::Term2, quoted), quote);
    EXPECT_THAT(f_.TermIds(TTermTable::Term2, quoted), ElementsAre(quote));
}

// One parameterized case: the two texts as typed, the reference expected, and the texts expected
// in storage once the mark is removed.
struct TMarkCase {
    const char *lang1;
    const char *lang2;
    TReference reference;
    const char *stored1;
    const char *stored2;
};

// Lets gtest name a failing case by its two input texts.
void PrintTo(const TMarkCase &c, std::ostream *os) {
    *os << '"' << c.lang1 << "\" \"" << c.lang2 << '"';
}

class RecordStoreMarkTest : public RecordStoreTest,
                            public testing::WithParamInterface<TMarkCase> {};

// Checks each case's reference in both the outputs and the stored row, the stored texts and the
// modified flag. It also checks that each term landed in the table its reference picks: Lang2 puts
// the first text in Term2, Lang1 puts the second text in Term1, and Pair uses Term1 and Term2.
TEST_P(RecordStoreMarkTest, MarkDecidesReferenceAndTables) {
    const TMarkCase &c = GetParam();
    TPairTerms terms;
    const qint64 id = store_.InsertTranslation(
        Pair(QString::fromUtf8(c.lang1), QString::fromUtf8(c.lang2)), terms);

    ASSERT_GT(id, 0);
    EXPECT_FALSE(store_.LastWriteFailed());
    EXPECT_EQ(terms.reference, c.reference);
    const TStoredPair stored = Stored(id);
    EXPECT_EQ(stored.reference, static_cast<int>(c.reference));
    EXPECT_EQ(stored.text1, QString::fromUtf8(c.stored1));
    EXPECT_EQ(stored.text2, QString::fromUtf8(c.stored2));
    EXPECT_EQ(stored.modified, 1);
    const TTermTable table1 =
        c.reference == TReference::Lang2 ? TTermTable::Term2 : TTermTable::Term1;
    const TTermTable table2 =
        c.reference == TReference::Lang1 ? TTermTable::Term1 : TTermTable::Term2;
    EXPECT_THAT(f_.TermIds(table1, QString::fromUtf8(c.stored1)), ElementsAre(terms.term1Id));
    EXPECT_THAT(f_.TermIds(table2, QString::fromUtf8(c.stored2)), ElementsAre(terms.term2Id));
}

// The cases show the rules. A leading ">> " on the second text gives Lang1, but ">>" without a
// space is kept as typed. A mark on the first text gives Lang2 even when the second text is marked
// too. Marks inside "x >> y >> z" are removed, leaving "x y z".
INSTANTIATE_TEST_SUITE_P(
    Marks, RecordStoreMarkTest,
    testing::Values(TMarkCase{"home", "domov", TReference::Pair, "home", "domov"},
                    TMarkCase{"home", ">> house", TReference::Lang1, "home", "house"},
                    TMarkCase{"home", ">>house", TReference::Lang1, "home", ">>house"},
                    TMarkCase{">> dům", "domov", TReference::Lang2, "dům", "domov"},
                    TMarkCase{">> a", ">> b", TReference::Lang2, "a", "b"},
                    TMarkCase{"x >> y >> z", "w", TReference::Lang2, "x y z", "w"}));

TEST_F(RecordStoreTest, EmptyTextWritesNothingAndLeavesTheOutputs) {
    for (const auto &[lang1, lang2] : {std::pair{"", "dům"}, std::pair{"house", ""},
                                       std::pair{"house", ">> "}, std::pair{">> ", "x"}}) {
        // The outputs are preset to 7 and 8 to prove that a refused empty write leaves them
        // untouched.
        TPairTerms terms{7, 8, TReference::Lang1};
        EXPECT_EQ(store_.InsertTranslation(Pair(QString::fromUtf8(lang1), QString::fromUtf8(lang2)),
                                           terms),
                  0);
        EXPECT_EQ(terms.term1Id, 7);
        EXPECT_EQ(terms.term2Id, 8);
        EXPECT_FALSE(store_.LastWriteFailed());
    }
    EXPECT_EQ(TermCount(), 0);
    EXPECT_EQ(f_.Number(QStringLiteral("SELECT count(*) FROM Translation")), 0);
}

// The duplicate is refused with id 0, but the term lookups run first, so second gets the same term
// ids as first. An insert shows no message to the user.
TEST_F(RecordStoreTest, DuplicateIsRefusedWhileTermLookupsReuseTheRows) {
    TPairTerms first;
    ASSERT_GT(store_.InsertTranslation(Pair("bank", "banka"), first), 0);

    TPairTerms second;
    EXPECT_EQ(store_.InsertTranslation(Pair("bank", "banka"), second), 0);
    EXPECT_TRUE(store_.LastWriteFailed());
    ASSERT_TRUE(store_.LastRefusal().has_value());
    EXPECT_TRUE(store_.LastRefusal()->IsDuplicate());
    EXPECT_EQ(second.term1Id, first.term1Id);
    EXPECT_EQ(second.term2Id, first.term2Id);
    EXPECT_TRUE(f_.ui.messages.empty());

    // The flag stays until the caller clears it, even across a good write.
    TPairTerms third;
    // This write succeeds and returns an id, yet the flag from the refused duplicate stays set.
    EXPECT_GT(store_.InsertTranslation(Pair("bank", "břeh"), third), 0);
    EXPECT_TRUE(store_.LastWriteFailed());
    // Clearing the flag also clears LastRefusal.
    store_.ClearLastWriteFailed();
    EXPECT_FALSE(store_.LastWriteFailed());
    EXPECT_FALSE(store_.LastRefusal().has_value());
}

TEST_F(RecordStoreTest, QuotesInEveryTextAreStoredAsTyped) {
    TPairValues pair = Pair("\"quoted\"", "a \"b\"", "k\"1", "k\"2");
    pair.comment = QStringLiteral("he said \"no\"");
    pair.article1 = QStringLiteral("\"");
    pair.field = 3;
    TPairTerms terms;
    const qint64 id = store_.InsertTranslation(pair, terms);

    ASSERT_GT(id, 0);
    // ToString lists the reference, both texts, the comment, both articles, both keys, the field
    // and the modified flag, in that order; here article2 is empty.
    EXPECT_EQ(
        Stored(id).ToString(),
        QStringLiteral("0 | \"quoted\" | a \"b\" | he said \"no\" | \" |  | k\"1 | k\"2 | 3 | 1"));
}

TEST_F(RecordStoreTest, OverlongTextIsARefusalButAFileFailureIsThrown) {
    TPairValues pair = Pair("a", "b");
    // A 51-character comment is refused, and the refusal is not a duplicate. The terms were
    // already written, so both now exist.
    pair.comment = QString(51, QLatin1Char('c'));
    TPairTerms terms;
    EXPECT_EQ(store_.InsertTranslation(pair, terms), 0);
    EXPECT_TRUE(store_.LastWriteFailed());
    EXPECT_FALSE(store_.LastRefusal()->IsDuplicate());

    // Both terms exist now; a read-only connection fails at the pair itself.
    store_.ClearLastWriteFailed();
    TConnection readOnly;
    readOnly.Open(DatabaseUri(f_.dict.Path(), TOpenMode::ReadOnly));
    TRecordStore readOnlyStore(readOnly);
    // On the read-only store, inserting the pair throws TDatabaseError and leaves the flag clear.
    // Inserting a new term throws as well, while DeleteTranslation reports its failure by
    // returning false.
    EXPECT_THROW(readOnlyStore.InsertTranslation(Pair("a", "b"), terms), TDatabaseError);
    EXPECT_FALSE(readOnlyStore.LastWriteFailed());
    EXPECT_THROW(readOnlyStore.FindOrInsertTerm(TTermTable::Term1, QStringLiteral("new")),
                 TDatabaseError);
    EXPECT_FALSE(readOnlyStore.DeleteTranslation(1));
}

TEST_F(RecordStoreTest, UpdateRewritesThePairAndKeepsItsReference) {
    TPairTerms terms;
    const qint64 id = store_.InsertTranslation(Pair("home", ">> house"), terms);
    ASSERT_GT(id, 0);

    TPairValues changed = Pair("home", ">> flat", "k1", "k2");
    changed.comment = QStringLiteral("c");
    changed.article1 = QStringLiteral("m");
    changed.article2 = QStringLiteral("f");
    changed.field = 2;
    // The pair keeps its Lang1 reference. The ">> flat" text is stored as typed in Term1, the
    // table the second term of a Lang1 pair uses.
    store_.UpdateTranslation(id, changed, terms);

    EXPECT_FALSE(store_.LastWriteFailed());
    // A mark means nothing to a change: it is part of the term, read in the pair's own table.
    EXPECT_EQ(Stored(id).ToString(),
              QStringLiteral("1 | home | >> flat | c | m | f | k1 | k2 | 2 | 1"));
    EXPECT_THAT(f_.TermIds(TTermTable::Term1, QStringLiteral(">> flat")),
                ElementsAre(terms.term2Id));
    EXPECT_EQ(terms.reference, TReference::Lang1);
    EXPECT_TRUE(f_.ui.messages.empty());
}

TEST_F(RecordStoreTest, RefusedUpdateIsToldAndKeepsTheOldValues) {
    TPairTerms terms;
    ASSERT_GT(store_.InsertTranslation(Pair("bank", "banka"), terms), 0);
    const qint64 id = store_.InsertTranslation(Pair("bank", "břeh"), terms);

    // Changing the second pair to match the first is refused, and the old text stays. One error
    // message is shown, starting with fixed text and ending with a detail in parentheses.
    store_.UpdateTranslation(id, Pair("bank", "banka"), terms);

    EXPECT_TRUE(store_.LastWriteFailed());
    EXPECT_EQ(Stored(id).text2, QStringLiteral("břeh"));
    ASSERT_EQ(f_.ui.messages.size(), 1u);
    EXPECT_THAT(f_.ui.messages[0].text.toStdString(),
                StartsWith("Duplicitní hodnoty! Záznam již existuje! \n\n\r ("));
    EXPECT_TRUE(f_.ui.messages[0].text.endsWith(QLatin1Char(')')));
    EXPECT_EQ(f_.ui.messages[0].caption, QStringLiteral("Uložit"));
    EXPECT_EQ(f_.ui.messages[0].icon, TMessageIcon::Error);
}

TEST_F(RecordStoreTest, UpdateWithAnEmptyTextWritesNothingAndSaysSo) {
    TPairTerms terms;
    const qint64 id = store_.InsertTranslation(Pair("bank", "banka"), terms);
    const qint64 termsBefore = TermCount();

    // An empty second text writes nothing, adds no terms, and shows the empty-text error under the
    // same caption and icon.
    store_.UpdateTranslation(id, Pair("bank", ""), terms);

    EXPECT_TRUE(store_.LastWriteFailed());
    EXPECT_EQ(Stored(id).text2, QStringLiteral("banka"));
    EXPECT_EQ(TermCount(), termsBefore);
    ASSERT_EQ(f_.ui.messages.size(), 1u);
    EXPECT_EQ(f_.ui.messages[0].text, QStringLiteral("Prázdný výraz nelze uložit!"));
    EXPECT_EQ(f_.ui.messages[0].caption, QStringLiteral("Uložit"));
    EXPECT_EQ(f_.ui.messages[0].icon, TMessageIcon::Error);
}

TEST_F(RecordStoreTest, DeleteLeavesTheTermRows) {
    TPairTerms terms;
    const qint64 id = store_.InsertTranslation(Pair("bank", "banka"), terms);

    // Deleting removes the translation row but leaves both term rows, and ReferenceOf then has no
    // value.
    EXPECT_TRUE(store_.DeleteTranslation(id));

    EXPECT_FALSE(store_.ReferenceOf(id).has_value());
    EXPECT_EQ(f_.Number(QStringLiteral("SELECT count(*) FROM Translation")), 0);
    EXPECT_EQ(TermCount(), 2);
    EXPECT_TRUE(store_.DeleteTranslation(id));  // nothing left to delete is no failure
}

}  // namespace
