/*
 * Checks TImportTermCache's capacity: once a table has more texts than the constructor's limit, it
 * stops remembering new ones, no longer claims to know every row, and must assume keyword rows
 * exist. Other tables keep their full knowledge.
 */
#include <gtest/gtest.h>

#include "engine/UImportTermCache.h"

namespace {

TEST(ImportTermsTest, PastItsCapacityATableForgetsNewTextsAndAsksTheDatabaseAgain) {
    TImportTermCache terms(2);
    terms.StartWithEmptyTables();
    terms.RememberInserted(TTermTable::Term1, QStringLiteral("a"), 1);
    terms.RememberInserted(TTermTable::Term1, QStringLiteral("b"), 2);
    EXPECT_TRUE(terms.KnowsEveryRow(TTermTable::Term1));
    EXPECT_FALSE(terms.MayHaveKeywordRows(TTermTable::Term1, 2));

    // The third text exceeds the capacity of 2, so "c" is not kept, while the earlier "a" still
    // is.
    terms.RememberInserted(TTermTable::Term1, QStringLiteral("c"), 3);

    EXPECT_FALSE(terms.KnowsEveryRow(TTermTable::Term1));
    EXPECT_EQ(terms.Find(TTermTable::Term1, QStringLiteral("a")), 1);
    EXPECT_EQ(terms.Find(TTermTable::Term1, QStringLiteral("c")), 0);
    // Keyword rows are deleted before they are written again once the table is not known.
    EXPECT_TRUE(terms.MayHaveKeywordRows(TTermTable::Term1, 2));
    EXPECT_TRUE(terms.KnowsEveryRow(TTermTable::Term2));
    EXPECT_FALSE(terms.MayHaveKeywordRows(TTermTable::Term2, 2));
}

}  // namespace
