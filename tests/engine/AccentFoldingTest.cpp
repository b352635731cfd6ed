/*
 * Checks accent-insensitive matching: how much of a term a typed text covers, the unaccented
 * lowercase form of a text, and where a piece occurs in an accented text. The results are always
 * measured in the original, accented text. The last test checks that a test dictionary's
 * connection offers the same folding in SQL, through a NOACCENTS collation and a FoldAccents
 * function.
 */
#include <gmock/gmock.h>

#include "engine/UAccentFolding.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/Utf8.h"

namespace {

// Lengths count characters of the term, not of the text. "straße" against "strass" gives 5 because
// the one ß covers two typed letters. -1 means the text is not a beginning of the term, and an
// empty text matches with length 0.
TEST(AccentFolding, PrefixLengthIsTheTermsBeginningThatMatchedWithoutAccentsAndCase) {
    struct Case {
        const char *term;
        const char *text;
        qsizetype length;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"dům", "du", 2},
             {"dům", "dum", 3},
             {"Dům", "DUM", 3},
             {"žlutý", "zluty", 5},
             {"café", "cafe", 4},
             {"Łódź", "lodz", 4},
             {"cart", "ča", 2},
             // A combining mark after the last letter belongs to the match.
             {"du\u030Am", "du", 3},
             {"straße", "strass", 5},
             {"house", "dum", -1},
             {"du", "dum", -1},
             {"dům", "", 0},
         }) {
        EXPECT_EQ(AccentFolding::PrefixLength(U(c.term), U(c.text)), c.length)
            << c.term << " / " << c.text;
    }
}

// Letters lose their accents and case, including Ł, Ø and Đ. A combining mark is dropped with no
// character left in its place. Characters that are not letters, such as % and _, pass through
// unchanged.
TEST(AccentFolding, FoldingKeepsOneCharacterForEveryLetter) {
    struct Case {
        const char *text;
        const char *folded;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"Žluťoučký kůň", "zlutoucky kun"},
             {"Łódź, Øresund, Đakovo", "lodz, oresund, dakovo"},
             {"du\u030Am", "dum"},
             {"Ñandú", "nandu"},
             {"Прекрасный Ёж", "прекрасный еж"},
             {"%_a", "%_a"},
         }) {
        EXPECT_EQ(AccentFolding::Fold(U(c.text)), U(c.folded)) << c.text;
    }
}

TEST(AccentFolding, OccurrencesCoverTheAccentedLettersThatMatched) {
    struct Case {
        const char *text;
        const char *piece;
        std::vector<std::pair<qsizetype, qsizetype>> spans;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"dům", "du", {{0, 2}}},
             {"Dům u dubu", "DU", {{0, 2}, {6, 2}}},
             {"du\u030Am", "du", {{0, 3}}},
             {"žlutý", "luty", {{1, 4}}},
             {"dům", "x", {}},
             {"dům", "", {}},
         }) {
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        for (const AccentFolding::TSpan &span : AccentFolding::Occurrences(U(c.text), U(c.piece))) {
            spans.emplace_back(span.start, span.length);
        }
        EXPECT_EQ(spans, c.spans) << c.text << " / " << c.piece;
    }
}

// Each comparison column is 1 when true: 'dům' equals 'DUM', and 'čaj' sorts before 'dub' because
// č compares as c. FoldAccents passes NULL on as NULL.
TEST(AccentFolding, EveryConnectionComparesAndFoldsInSql) {
    TTestDictionary dict;
    TStatement &query = dict.Connection().Prepare(
        U("SELECT 'dům' = 'DUM' COLLATE NOACCENTS, 'čaj' < 'dub' COLLATE NOACCENTS, "
          "FoldAccents('Žlutý Kůň'), FoldAccents(NULL) IS NULL"));
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.Int(0), 1);
    EXPECT_EQ(query.Int(1), 1);
    EXPECT_EQ(query.Text(2), U("zluty kun"));
    EXPECT_EQ(query.Int(3), 1);
}

}  // namespace
