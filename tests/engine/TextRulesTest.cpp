/*
 * Checks the text rules the dictionary database uses by running SQL on a TTestDictionary
 * connection. These are the UNICODE_CI collation, which folds case but keeps accents and sorts "я"
 * after the letters in use, a LIKE that folds case in every script and honours ESCAPE, and the
 * FoldCase SQL function. Each helper prepares a one-row SELECT, binds both values and reads its
 * single 0 or 1 column.
 */
#include <gmock/gmock.h>

#include "tests/support/TTestDictionary.h"

namespace {

// The rules are checked where they matter: in SQL on a real connection.
class TextRulesTest : public testing::Test {
protected:
    bool EqualIgnoringCase(const QString &a, const QString &b) {
        // The statement comes back by reference from the connection, so both parameters are bound
        // afresh on every call.
        TStatement &s =
            dict_.Connection().Prepare(QStringLiteral("SELECT ?1 = ?2 COLLATE UNICODE_CI"));
        s.Bind(1, a);
        s.Bind(2, b);
        s.Step();
        // The comparison yields 1 or 0; any other value counts as false.
        return s.Int(0) == 1;
    }
    bool SortsBefore(const QString &a, const QString &b) {
        TStatement &s =
            dict_.Connection().Prepare(QStringLiteral("SELECT ?1 < ?2 COLLATE UNICODE_CI"));
        s.Bind(1, a);
        s.Bind(2, b);
        s.Step();
        return s.Int(0) == 1;
    }
    bool Like(const QString &text, const QString &pattern) {
        // LIKE takes no COLLATE clause; the folding checked below is the LIKE function's own.
        TStatement &s = dict_.Connection().Prepare(QStringLiteral("SELECT ?1 LIKE ?2"));
        s.Bind(1, text);
        s.Bind(2, pattern);
        s.Step();
        return s.Int(0) == 1;
    }
    TTestDictionary dict_;
};

TEST_F(TextRulesTest, CaseVariantsCompareEqualButAccentsDoNot) {
    struct Case {
        const char *a, *b;
        bool equal;
    };
    // Values are equal only when they differ in case alone: "č" against "c" and "ё" against "е"
    // stay different.
    for (const Case &c : std::initializer_list<Case>{
             {"Č", "č", true},
             {"ČAJ", "čaj", true},
             {"Ä", "ä", true},
             {"Straße", "STRAßE", true},
             {"Я", "я", true},
             {"ЯБЛОКО", "яблоко", true},
             {"Łódź", "łÓDŹ", true},
             {"č", "c", false},
             {"čaj", "caj", false},
             {"Ábel", "abel", false},
             {"ё", "е", false},
         }) {
        EXPECT_EQ(EqualIgnoringCase(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.equal)
            << c.a << " vs " << c.b;
    }
}

TEST_F(TextRulesTest, CyrillicYaSortsAfterEveryLetterInUse) {
    // The lookup's range ends at the search text followed by "я".
    const QString letters = QString::fromUtf8(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
        "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽäöüßÄÖÜàâæçèêëîïôœùûÿÀÂÇÈÊËÎÏÔŒÙÛŸ"
        "ñÑ¿¡ąćęłńóśźżĄĆĘŁŃŚŹŻ"
        "абвгдеёжзийклмнопрстуфхцчшщъыьэюАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮ0123456789 -'.");
    const QString ya = QString::fromUtf8("я");
    // Each letter is tried alone and after a shared prefix, since the range bound is a search text
    // followed by "я".
    for (const QChar letter : letters) {
        EXPECT_TRUE(SortsBefore(QString(letter), ya)) << QString(letter).toStdString();
        EXPECT_TRUE(SortsBefore(QStringLiteral("house") + letter, QStringLiteral("house") + ya))
            << QString(letter).toStdString();
    }
}

TEST_F(TextRulesTest, LikeFoldsCaseForEveryScript) {
    struct Case {
        const char *text, *pattern;
        bool matches;
    };
    // _ stands for exactly one character and % for any run, none included; case folds in Czech,
    // German and Cyrillic alike, but "c" does not match "č".
    for (const Case &c : std::initializer_list<Case>{
             {"ČAS", "č_s", true},
             {"čas", "Č%", true},
             {"kouření", "%ŘEN%", true},
             {"Mädchen", "MÄD%", true},
             {"ЯБЛОКО", "%блок%", true},
             {"яблоко", "_БЛОК_", true},
             {"house", "h%e", true},
             {"house door", "%house%door%", true},
             {"", "%", true},
             {"čaj", "c%", false},
             {"cart", "ča%", false},
             {"ab", "_", false},
             {"abc", "a_", false},
             {"abc", "%d%", false},
         }) {
        EXPECT_EQ(Like(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
            << c.text << " LIKE " << c.pattern;
    }
}

TEST_F(TextRulesTest, LikeHonoursAnEscapeCharacter) {
    // With "!" as escape, "!%" is a literal percent sign, so "100%" matches and "1000" does not.
    TStatement &s = dict_.Connection().Prepare(
        QStringLiteral("SELECT ?1 LIKE ?2 ESCAPE '!', ?3 LIKE ?2 ESCAPE '!'"));
    s.Bind(1, QStringLiteral("100%"));
    s.Bind(2, QStringLiteral("100!%"));
    s.Bind(3, QStringLiteral("1000"));
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int(0), 1);
    EXPECT_EQ(s.Int(1), 0);
}

TEST_F(TextRulesTest, TermIndexFindsEveryCaseVariantThroughTheCollation) {
    dict_.AddTerm(1, QStringLiteral("Bank"));
    dict_.AddTerm(1, QStringLiteral("bank"));
    dict_.AddTerm(1, QStringLiteral("BANK"));
    dict_.AddTerm(1, QStringLiteral("bánk"));
    const auto count =
        dict_.Connection()
            .QueryValue(QStringLiteral("SELECT count(*) FROM Term1 WHERE Term = 'bank'"))
            .toInt();
    // Term = 'bank' has no COLLATE clause, so finding three case variants comes from the column's
    // own collation; the accented "bánk" is left out.
    EXPECT_EQ(count, 3);
}

// A scan keeps its folded pattern between rows; a pattern that changes from row to row, or
// an escape that does, must still be read afresh.
TEST_F(TextRulesTest, LikeReadsAPatternThatChangesFromRowToRow) {
    const QVariant matches = dict_.Connection().QueryValue(QStringLiteral(
        "SELECT group_concat(column2 LIKE column1 ESCAPE column3, '') FROM (VALUES "
        "('a%', 'ABC', '!'), ('b%', 'abc', '!'), ('a%', 'xbc', '!'), ('Č_', 'čx', '!'), "
        "('1!%', '1%', '!'), ('1!%', '1%', '#'), ('1!%', '1!x', '#'))"));
    // One digit per row: the escape changes in the last two rows, where with "#" the "!" is
    // literal, so "1%" fails and "1!x" matches.
    EXPECT_EQ(matches.toString(), QStringLiteral("1001101"));
}

TEST_F(TextRulesTest, FoldCaseInSqlFoldsAsLikeDoes) {
    const QVariant folded = dict_.Connection().QueryValue(
        QStringLiteral("SELECT FoldCase('ŽLUŤOUČKÝ Straße ΣΊΣΥΦΟΣ'), FoldCase(NULL) IS NULL"));
    // FoldCase lowers case without removing accents or expanding ß, and gives every sigma as σ,
    // the final one included.
    EXPECT_EQ(folded.toString(), QStringLiteral("žluťoučký straße σίσυφοσ"));
}

}  // namespace
