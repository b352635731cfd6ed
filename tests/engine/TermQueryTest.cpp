/*
 * Checks the TermQuery helpers that build term lookups. RangeStatement and PatternStatement return
 * the SQL text, the values bound to its parameters and the text actually searched for.
 * PatternPieces splits a pattern at plus signs, and the character helpers count and trim by code
 * point rather than by UTF-16 unit. It also checks BeginsWithIgnoringCase, and CompareInLanguage,
 * which orders two terms case-sensitively under a numeric language identifier.
 */
#include <gmock/gmock.h>

#include "engine/UCollation.h"
#include "engine/UTermQuery.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Utf8.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(TermQuery, RangeStatementBindsTheTextAndItsUpperBound) {
    // The upper bound is the text with "я" appended, which TextRulesTest checks sorts after every
    // letter in use, so the range reaches the terms that begin with the text; asking for sorting
    // adds ORDER BY Term.
    const TTermStatement sorted = TermQuery::RangeStatement(TLanguageSide::Lang2, U("a\"b"), true);
    EXPECT_EQ(sorted.sql,
              U("SELECT Term, ID FROM Term2 WHERE Term >= ?1 AND Term <= ?2 ORDER BY Term"));
    // A double quote is searched for like any other character, never spliced into SQL.
    EXPECT_THAT(sorted.values, ElementsAre(U("a\"b"), U("a\"bя")));
    EXPECT_EQ(sorted.effectiveText, U("a\"b"));

    // Lang1 reads Term1 and Lang2 reads Term2; without sorting the statement ends at the range.
    const TTermStatement unsorted = TermQuery::RangeStatement(TLanguageSide::Lang1, U("ab"), false);
    EXPECT_EQ(unsorted.sql, U("SELECT Term, ID FROM Term1 WHERE Term >= ?1 AND Term <= ?2"));
}

TEST(TermQuery, PatternStatementNeedsEveryPiece) {
    struct Case {
        const char *text;
        const char *sql;
        std::vector<const char *> values;
        const char *effective;
    };
    // Each piece between plus signs becomes one LIKE with its own parameter, wrapped in % on both
    // sides; ? becomes _, * becomes % and double quotes are dropped, and effectiveText shows the
    // pattern after these rewrites, plus signs kept.
    for (const Case &c : std::initializer_list<Case>{
             {"house+door",
              "SELECT Term, ID FROM Term1 WHERE Term LIKE ?1 AND Term LIKE ?2",
              {"%house%", "%door%"},
              "house+door"},
             {"ho?se", "SELECT Term, ID FROM Term1 WHERE Term LIKE ?1", {"%ho_se%"}, "ho_se"},
             {"b*k", "SELECT Term, ID FROM Term1 WHERE Term LIKE ?1", {"%b%k%"}, "b%k"},
             {"\"big\" dog",
              "SELECT Term, ID FROM Term1 WHERE Term LIKE ?1",
              {"%big dog%"},
              "big dog"},
             // Only double quotes: no piece, so no statement and no error.
             {"\"\"", "", {}, ""},
         }) {
        const TTermStatement statement =
            TermQuery::PatternStatement(TLanguageSide::Lang1, U(c.text), false);
        // Streaming the input names the failing case, since the loop reports every case on the
        // same line.
        EXPECT_EQ(statement.sql, U(c.sql)) << c.text;
        QStringList values;
        for (const char *value : c.values) values << U(value);
        EXPECT_EQ(statement.values, values) << c.text;
        EXPECT_EQ(statement.effectiveText, U(c.effective)) << c.text;
    }
    // Sorting and the language side act on pattern statements as they do on range statements.
    EXPECT_TRUE(TermQuery::PatternStatement(TLanguageSide::Lang2, U("x"), true)
                    .sql.endsWith(U(" ORDER BY Term")));
    EXPECT_TRUE(TermQuery::PatternStatement(TLanguageSide::Lang2, U("x"), true)
                    .sql.contains(U("FROM Term2")));
}

TEST(TermQuery, PatternStatementTakesCandidatesFromTheTrigramIndex) {
    // The fourth argument asks for the trigram index: candidate IDs come from a MATCH bound after
    // the LIKE pieces (?3 here), and the LIKEs still test each candidate. "House" gives hou, ous
    // and use in lower case, while the runs "do" and "or" of "do*or" are too short to add any.
    const TTermStatement indexed =
        TermQuery::PatternStatement(TLanguageSide::Lang1, U("House+do*or"), true, true);
    EXPECT_EQ(indexed.sql, U("SELECT Term, ID FROM Term1 WHERE ID IN (SELECT rowid FROM "
                             "Term1Trigram WHERE Term1Trigram MATCH ?3) AND Term LIKE ?1 AND "
                             "Term LIKE ?2 ORDER BY Term"));
    EXPECT_THAT(indexed.values,
                ElementsAre(U("%House%"), U("%do%or%"), U("\"hou\" AND \"ous\" AND \"use\"")));
    // Too short to narrow anything: every row is read, as without the index.
    const TTermStatement scan =
        TermQuery::PatternStatement(TLanguageSide::Lang2, U("ab+c?d"), false, true);
    // Neither "ab" nor the runs "c" and "d" reach three characters, so no MATCH is added and the
    // parameters stay ?1 and ?2.
    EXPECT_EQ(scan.sql, U("SELECT Term, ID FROM Term2 WHERE Term LIKE ?1 AND Term LIKE ?2"));
}

TEST(TermQuery, PiecesSplitAtEveryPlus) {
    EXPECT_THAT(TermQuery::PatternPieces(U("a+b+c")), ElementsAre(U("a"), U("b"), U("c")));
    EXPECT_THAT(TermQuery::PatternPieces(U("a")), ElementsAre(U("a")));
    // A null string gives no pieces at all, not one empty piece.
    EXPECT_THAT(TermQuery::PatternPieces(QString()), IsEmpty());
}

TEST(TermQuery, BeginningIsTestedUnderCaseFoldingNotAccentFolding) {
    struct Case {
        const char *term, *text;
        bool begins;
    };
    // Case folds, so "ABC" begins with "ab" and "Čas" with "ča", but an accented letter is a
    // different letter: "Ábel" does not begin with "ab", nor "cart" with "ča". A term shorter than
    // the text does not begin with it.
    for (const Case &c : std::initializer_list<Case>{
             {"Abbey", "ab", true},
             {"ABC", "ab", true},
             {"ab", "ab", true},
             {"Ábel", "ab", false},
             {"čaj", "ča", true},
             {"Čas", "ča", true},
             {"cart", "ča", false},
             {"ЯБЛОКО", "яб", true},
             {"a", "ab", false},
         }) {
        EXPECT_EQ(TermQuery::BeginsWithIgnoringCase(U(c.term), U(c.text)), c.begins)
            << c.term << " / " << c.text;
    }
}

// The clef is two UTF-16 units in a QString; the helpers count it as one character and trim both
// units together.
TEST(TermQuery, CharactersAreCodePoints) {
    const QString clef = U("a\U0001D11E");  // a, then a character outside the BMP
    EXPECT_EQ(TermQuery::CharacterCount(clef), 2);
    EXPECT_EQ(TermQuery::WithoutLastCharacter(clef), U("a"));
    EXPECT_EQ(TermQuery::WithoutFirstCharacter(U("\U0001D11Eb")), U("b"));
    EXPECT_EQ(TermQuery::WithoutLastCharacter(U("houses")), U("house"));
    EXPECT_EQ(TermQuery::WithoutFirstCharacter(U("houses")), U("ouses"));
    // An empty string stays empty rather than failing.
    EXPECT_EQ(TermQuery::WithoutLastCharacter(QString()), QString());
}

TEST(CompareInLanguage, FollowsTheLanguagesOwnOrderCaseSensitively) {
    struct Case {
        std::uint32_t locale;
        const char *a, *b;
        int order;
    };
    // Results are -1, 0 or 1: lower case sorts before upper case, and under 1029 "hrad" sorts
    // before "chata" because "ch" follows "h".
    for (const Case &c : std::initializer_list<Case>{
             {1033, "bank", "Bank", -1},
             {1033, "Bank", "bank", 1},
             {1033, "bank", "bank", 0},
             {1031, "Bank", "bank", 1},
             // Czech: "ch" is a letter of its own after "h".
             {1029, "hrad", "chata", -1},
             {1029, "cukr", "čaj", -1},
             // Spanish, traditional sort: "ch" after "c", "ll" after "l".
             {1034, "cuna", "chico", -1},
             {1034, "luz", "llama", -1},
             {1049, "ёж", "жук", -1},
             // An identifier the table does not use: the root order.
             {0, "b", "a", 1},
         }) {
        // The result is compared with exact -1, 0 and 1, so any other negative or positive value
        // fails.
        EXPECT_EQ(CompareInLanguage(c.locale, U(c.a), U(c.b)), c.order)
            << c.locale << ": " << c.a << " vs " << c.b;
    }
}

}  // namespace
