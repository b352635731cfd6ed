/*
 * Tests the dictionary file schema: the application id and the collator-tied user version of a new
 * file and its single properties row, refusal to create over an existing file, the column
 * positions of the TranslationRecord view, and the rebuilding of indexes when the stored collator
 * version differs.
 */
#include <gmock/gmock.h>

#include "engine/UTextRules.h"
#include "tests/support/TTestDictionary.h"

namespace {

TEST(Schema, NewFileIsMarkedVersionedAndHoldsOnePropertiesRow) {
    TTestDictionary dict;
    TConnection &db = dict.Connection();
    EXPECT_EQ(db.QueryValue(QStringLiteral("PRAGMA application_id")).toInt(),
              Schema::ApplicationId);
    EXPECT_EQ(static_cast<std::uint32_t>(
                  db.QueryValue(QStringLiteral("PRAGMA user_version")).toLongLong()),
              TextRules::CollatorVersion());
    TStatement &row =
        db.Prepare(QStringLiteral("SELECT Version, LangCombination, Lang1ID, Lang2ID, "
                                  "AvailableDicts, Date, Name FROM Properties"));
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.Text(0), QStringLiteral("8.1"));
    EXPECT_EQ(row.Int(2), 1);
    EXPECT_EQ(row.Text(4), QStringLiteral("0,1"));
    EXPECT_EQ(row.Text(5), QStringLiteral("2009-03-14"));
    // The table holds exactly one properties row.
    EXPECT_FALSE(row.Step());
}

TEST(Schema, CreateRefusesAnExistingFile) {
    TTestDictionary dict;
    dict.AddTerm(1, QStringLiteral("keep me"));
    dict.CloseConnection();
    // Creating over the existing file throws, and the term written before is still there
    // afterwards.
    EXPECT_THROW(CreateDictionaryFile(dict.Path(), TTestDictionary::DefaultProperties()),
                 TDatabaseError);
    EXPECT_EQ(dict.Connection().QueryValue(QStringLiteral("SELECT Term FROM Term1")),
              QStringLiteral("keep me"));
}

TEST(Schema, TranslationRecordPresentsOnePairByPosition) {
    TTestDictionary dict;
    const qint64 pair = dict.AddPair(QStringLiteral("house"), QStringLiteral("dům"), 4);
    dict.Execute(
        QStringLiteral("UPDATE Translation SET Article2 = 'm', Key1 = 'k1', Comment = 'c'"));
    TStatement &row =
        dict.Connection().Prepare(QStringLiteral("SELECT * FROM TranslationRecord WHERE ID = ?1"));
    row.Bind(1, pair);
    ASSERT_TRUE(row.Step());
    // The view presents the pair in ten fixed columns: text1 at 1, text2 at 2, the field at 4,
    // article2 at 6, key1 at 7 and the comment at 9.
    ASSERT_EQ(row.ColumnCount(), 10);
    EXPECT_EQ(row.Text(1), QStringLiteral("house"));
    EXPECT_EQ(row.Text(2), QStringLiteral("dům"));
    EXPECT_EQ(row.Int(4), 4);
    EXPECT_EQ(row.Text(6), QStringLiteral("m"));
    EXPECT_EQ(row.Text(7), QStringLiteral("k1"));
    EXPECT_EQ(row.Text(9), QStringLiteral("c"));
}

TEST(Schema, IndexesBuiltUnderAnotherCollatorAreRebuilt) {
    TTestDictionary dict;
    dict.AddTerm(1, QStringLiteral("Bank"));
    // Writing 1 into user_version makes the file look as if it were built under another collator.
    // EnsureCollatorVersion then stores the current version, and the integrity check passes on the
    // rebuilt indexes.
    dict.Execute(QStringLiteral("PRAGMA user_version = 1"));
    EnsureCollatorVersion(dict.Connection());
    EXPECT_EQ(static_cast<std::uint32_t>(
                  dict.Connection().QueryValue(QStringLiteral("PRAGMA user_version")).toLongLong()),
              TextRules::CollatorVersion());
    EXPECT_EQ(dict.Connection().QueryValue(QStringLiteral("PRAGMA integrity_check")),
              QStringLiteral("ok"));
}

}  // namespace
