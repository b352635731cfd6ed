/*
 * Checks the trigram tables beside Term1 and Term2. Triggers keep each TermNTrigram row equal to
 * its term's ID and FoldCase(Term), TermTrigrams::Refill rebuilds the tables, and
 * TermTrigrams::MatchExpression turns LIKE patterns into a MATCH over them. ExpectInStep compares
 * a trigram table with its folded term table row by row. Matches runs one LIKE filter with and
 * without the index, so the two answers can be compared.
 */
#include <gmock/gmock.h>

#include "engine/UTermTrigrams.h"
#include "tests/support/TStoreFixture.h"

using testing::Eq;
using testing::Optional;

namespace {

// Every row of a trigram table beside what it must hold: the folded text of each term row.
void ExpectInStep(TConnection &connection, const char *table) {
    // The table name is spliced into the SQL text, so only the fixed names the tests pass belong
    // here.
    const QString term = QString::fromLatin1(table);
    QStringList indexed;
    TStatement rows(connection.Handle(),
                    QStringLiteral("SELECT rowid, Term FROM %1Trigram ORDER BY rowid").arg(term));
    while (rows.Step()) indexed.append(QString::number(rows.Int(0)) + ':' + rows.Text(1));
    QStringList expected;
    TStatement terms(connection.Handle(),
                     QStringLiteral("SELECT ID, FoldCase(Term) FROM %1 ORDER BY ID").arg(term));
    while (terms.Step()) expected.append(QString::number(terms.Int(0)) + ':' + terms.Text(1));
    // Both sides are joined as "id:text" and ordered by ID, so a missing, extra or stale trigram
    // row shows up as a list difference.
    EXPECT_EQ(indexed, expected) << table;
}

// IDs of the terms matching all patterns: through the index, and by scanning every row.
QList<qint64> Matches(TConnection &connection, const QStringList &patterns, bool indexed) {
    // WHERE 1 lets every condition be appended with AND, whether or not the index is used.
    QString sql = QStringLiteral("SELECT ID FROM Term1 WHERE 1");
    // ?9 lies above the at most two pattern parameters the tests use, so the match text gets a
    // number of its own.
    if (indexed)
        sql += QStringLiteral(
            " AND ID IN (SELECT rowid FROM Term1Trigram "
            "WHERE Term1Trigram MATCH ?9)");
    for (int i = 0; i < patterns.size(); ++i)
        sql += QStringLiteral(" AND Term LIKE ?%1").arg(i + 1);
    TStatement statement(connection.Handle(), sql + QStringLiteral(" ORDER BY ID"));
    for (int i = 0; i < patterns.size(); ++i) statement.Bind(i + 1, patterns[i]);
    // Dereferenced without a check: every pattern set passed with indexed true has a run of three
    // literal characters, for which MatchExpression returns a value.
    if (indexed) statement.Bind(9, *TermTrigrams::MatchExpression(patterns));
    QList<qint64> ids;
    while (statement.Step()) ids.append(statement.Int(0));
    return ids;
}

TEST(TermTrigrams, StayInStepWithEveryWriteOfTheTermTables) {
    TStoreFixture fixture;
    TConnection &connection = fixture.dict.Connection();
    // A fresh store has the index on both term tables.
    ASSERT_TRUE(TermTrigrams::HasIndex(connection, TTermTable::Term1));
    ASSERT_TRUE(TermTrigrams::HasIndex(connection, TTermTable::Term2));
    fixture.Add(Pair(QStringLiteral("Hot DOG"), QStringLiteral("PÁREK v rohlíku")));
    const qint64 pair = fixture.Add(Pair(QStringLiteral("house"), QStringLiteral("dům")));
    TPairTerms terms;
    // The store's update, a direct UPDATE and a direct DELETE are different write paths; both
    // tables must match after all of them.
    fixture.store.UpdateTranslation(
        pair, Pair(QStringLiteral("Household"), QStringLiteral("Domácnost")), terms);
    // Written straight in SQL through the connection, so only the triggers can keep the trigram
    // table in step.
    fixture.dict.Execute(QStringLiteral("UPDATE Term1 SET Term = 'ŠKOLA' WHERE Term = 'house'"));
    fixture.dict.Execute(QStringLiteral("DELETE FROM Term2 WHERE Term = 'dům'"));
    ExpectInStep(connection, "Term1");
    ExpectInStep(connection, "Term2");

    // The import empties the tables before it fills them again.
    fixture.dict.Execute(QStringLiteral("DELETE FROM Term1"));
    // After the whole table is emptied and refilled, no trigram row may remain for a deleted term.
    fixture.dict.AddNumberedPairs(50);
    ExpectInStep(connection, "Term1");
    ExpectInStep(connection, "Term2");
}

TEST(TermTrigrams, FileWithoutTheIndexIsWrittenAsBefore) {
    TStoreFixture fixture;
    // With the triggers and trigram tables dropped, writes and Refill must still succeed, and
    // Refill must not create the index.
    fixture.dict.Execute(
        QStringLiteral("DROP TRIGGER Term1_TrigramUpdate; DROP TRIGGER Term1_TrigramDelete; "
                       "DROP TRIGGER Term2_TrigramUpdate; DROP TRIGGER Term2_TrigramDelete; "
                       "DROP TABLE Term1Trigram; DROP TABLE Term2Trigram"));
    EXPECT_FALSE(TermTrigrams::HasIndex(fixture.dict.Connection(), TTermTable::Term1));

    // A positive ID shows the write went through with no trigram table to update.
    EXPECT_GT(fixture.Add(Pair(QStringLiteral("old file"), QStringLiteral("starý soubor"))), 0);
    fixture.dict.Execute(QStringLiteral("DELETE FROM Term1"));
    TermTrigrams::Refill(fixture.dict.Connection());
    EXPECT_FALSE(TermTrigrams::HasIndex(fixture.dict.Connection(), TTermTable::Term1));
}

TEST(TermTrigrams, RefillRebuildsALostIndex) {
    TStoreFixture fixture;
    fixture.dict.AddNumberedPairs(20);
    // Emptying only the trigram table leaves it out of step; Refill fills it again from Term1.
    fixture.dict.Execute(QStringLiteral("DELETE FROM Term1Trigram"));
    TermTrigrams::Refill(fixture.dict.Connection());
    ExpectInStep(fixture.dict.Connection(), "Term1");
}

TEST(TermTrigrams, MatchExpressionAsksForEveryTrigramOfTheLiteralRuns) {
    struct Case {
        QStringList patterns;
        std::optional<QString> expression;
    };
    // Each pattern gives the trigrams of its literal runs, with % and _ ending a run. Runs under
    // three characters add nothing, a repeated trigram is asked once ("aaaa" gives one), case is
    // folded, and each trigram is quoted with inner double quotes doubled. A character outside the
    // BMP counts as one, so "😀ab" is a single trigram; no trigram at all gives nullopt, and the
    // caller must scan.
    for (const Case &c : std::initializer_list<Case>{
             {{"%ous%"}, QStringLiteral("\"ous\"")},
             {{"%HoUse%"}, QStringLiteral("\"hou\" AND \"ous\" AND \"use\"")},
             {{"%ab%", "%cd%"}, std::nullopt},
             {{"%a_cd%"}, std::nullopt},
             {{"%abc_de%fgh%"}, QStringLiteral("\"abc\" AND \"fgh\"")},
             {{"%aaaa%"}, QStringLiteral("\"aaa\"")},
             {{"%a\"bc%"}, QStringLiteral("\"a\"\"b\" AND \"\"\"bc\"")},
             {{"%\U0001F600ab%"}, QStringLiteral("\"\U0001F600ab\"")},
             // An invisible U+FEFF is a character of the trigram like any other.
             {{"%\uFEFFbo%"}, QStringLiteral("\"\uFEFFbo\"")},
             {{"%"}, std::nullopt},
         }) {
        EXPECT_EQ(TermTrigrams::MatchExpression(c.patterns), c.expression)
            << c.patterns.join(QLatin1Char('|')).toStdString();
    }
}

TEST(TermTrigrams, IndexedMatchesEqualAScanOfEveryRow) {
    TTestDictionary dict;
    // The terms mix case, accents, ß against SS, final sigma and long s, so any difference between
    // the folding behind the trigrams and the folding LIKE does would drop a row from the indexed
    // answer.
    for (const char *text : {"House", "HOUSE door", "doorhouse", "Kühlschrank", "KÜHLSCHRANK",
                             "ŽLUŤOUČKÝ kůň", "žluťoučký", "Straße", "STRASSE", "ΣΊΣΥΦΟΣ",
                             "σίσυφος", "ſtraße", "nous", "ONUS", "a_c", "abc"}) {
        dict.AddTerm(1, QString::fromUtf8(text));
    }
    for (const QStringList &patterns : std::initializer_list<QStringList>{{"%ous%"},
                                                                          {"%house%", "%door%"},
                                                                          {"%kühl%"},
                                                                          {"%LUŤOU%"},
                                                                          {"%ouč%"},
                                                                          {"%straß%"},
                                                                          {"%σίσ%"},
                                                                          {"%ΥΦΟΣ%"},
                                                                          {"%SSE%"},
                                                                          {"%tra_e%"},
                                                                          {"%a_c%", "%abc%"}}) {
        const QList<qint64> scanned = Matches(dict.Connection(), patterns, false);
        // A pattern matching nothing would leave both answers empty and prove nothing.
        EXPECT_FALSE(scanned.isEmpty()) << patterns.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Matches(dict.Connection(), patterns, true), scanned)
            << patterns.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace
