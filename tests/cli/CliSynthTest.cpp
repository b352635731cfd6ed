/*
 * Checks the "synth" and "synth-source" commands, which generate a dictionary or a source database
 * of a requested size from a seed. Each test generates its files in a temporary folder and
 * inspects them only through the CLI's "sql" command. That output is compared as text or parsed as
 * a single number. The tests cover determinism per seed and the proportions of translations,
 * phrases, keywords, diacritics and fields. They also check that the schema matches a freshly
 * created dictionary, that the trigram index agrees with LIKE, and that existing files and missing
 * counts are refused.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/TCliRun.h"

using testing::HasSubstr;

namespace {

// Terms per generated dictionary. The SQL ratios below divide by the literal 3000, so both must
// change together.
constexpr int Terms = 3000;

class CliSynthTest : public testing::Test {
protected:
    QString PathOf(const QString &name) const { return folder_.filePath(name); }

    // A generation failure is recorded with EXPECT, but the path is still returned, so later
    // checks run on whatever exists.
    QString MakeDictionary(const QString &name, int seed) {
        const QString path = PathOf(name);
        const TRun run = RunCli(
            {"synth", path, "--terms", QString::number(Terms), "--seed", QString::number(seed)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return path;
    }

    // Every row a lookup or a write could see, in a fixed order.
    static QString Dump(const QString &path) {
        QString dump;
        // Every query has an ORDER BY, so equal contents give equal text whatever the physical row
        // order.
        for (const char *sql :
             {"SELECT * FROM Term1 ORDER BY ID", "SELECT * FROM Term2 ORDER BY ID",
              "SELECT * FROM Translation ORDER BY ID", "SELECT * FROM Keyword1 ORDER BY 1, 2",
              "SELECT * FROM Keyword2 ORDER BY 1, 2", "SELECT AvailableDicts FROM Properties"}) {
            dump += RunCli({"sql", path, sql}).out;
        }
        return dump;
    }

    static double Number(const QString &path, const char *sql) {
        // Takes the single value of a one-row, one-column result. Empty output, as after an error,
        // converts to 0.0.
        return RunCli({"sql", path, sql}).out.trimmed().toDouble();
    }

    QTemporaryDir folder_;
};

TEST_F(CliSynthTest, SameSeedGivesTheSameDictionaryAndAnotherSeedAnother) {
    // Seed 7 in two separate files must give identical dumps, and seed 8 a different one.
    const QString first = MakeDictionary(QStringLiteral("a.tvd"), 7);
    const QString again = MakeDictionary(QStringLiteral("b.tvd"), 7);
    const QString other = MakeDictionary(QStringLiteral("c.tvd"), 8);

    const QString dump = Dump(first);
    EXPECT_EQ(dump, Dump(again));
    EXPECT_NE(dump, Dump(other));
}

TEST_F(CliSynthTest, DictionaryHasTheAskedTermsTranslationsPhrasesAndFields) {
    const QString path = MakeDictionary(QStringLiteral("s.tvd"), 1);

    EXPECT_EQ(RunCli({"info", path}).exitCode, 0);
    // Every generated term appears in at least one translation.
    EXPECT_EQ(Number(path, "SELECT count(DISTINCT Term1) FROM Translation"), Terms);
    // Average translations per term must lie between 1.8 and 2.2, that is, near two.
    const double perTerm = Number(path, "SELECT count(*) * 1.0 / 3000 FROM Translation");
    EXPECT_GT(perTerm, 1.8);
    EXPECT_LT(perTerm, 2.2);
    // The share of translated terms containing a space (phrases) must be roughly a tenth.
    const double phrases =
        Number(path,
               "SELECT count(*) * 1.0 / 3000 FROM Term1 WHERE instr(Term, ' ') > 0 AND "
               "ID IN (SELECT Term1 FROM Translation)");
    EXPECT_GT(phrases, 0.07);
    EXPECT_LT(phrases, 0.13);
    // Every phrase is indexed by its words, as the keyword index would have done it.
    EXPECT_EQ(Number(path,
                     "SELECT count(*) FROM Term1 WHERE instr(Term, ' ') > 0 AND "
                     "ID NOT IN (SELECT Term FROM Keyword1)"),
              0);
    // More than 100 side-2 terms contain one of the accented letters in the GLOB class.
    EXPECT_GT(Number(path, "SELECT count(*) FROM Term2 WHERE Term GLOB '*[čěřšžůý]*'"), 100);
    EXPECT_GE(Number(path, "SELECT count(DISTINCT Profession) FROM Translation"), 5);
    EXPECT_THAT(RunCli({"sql", path, "SELECT AvailableDicts FROM Properties"}).out.toStdString(),
                HasSubstr("0,1,2,3"));
}

// The file is filled without its indexes and gets them at the end: it must come out with the
// schema of a new dictionary and a trigram index that finds what LIKE finds.
TEST_F(CliSynthTest, DictionaryHasTheSchemaOfANewOneAndItsTrigramIndexInStep) {
    const QString path = MakeDictionary(QStringLiteral("s.tvd"), 1);
    const QString created = PathOf(QStringLiteral("created.tvd"));
    // A dictionary made by "create" is the reference. Ordering sqlite_schema by name compares the
    // SQL text of every table, index and trigger.
    ASSERT_EQ(RunCli({"create", created, "--pair", "0"}).exitCode, 0);

    const char *schema = "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name";
    EXPECT_EQ(RunCli({"sql", path, schema}).out, RunCli({"sql", created, schema}).out);
    struct Case {
        const char *table;
        const char *trigram;
    };
    // For each side, the rows found by LIKE on a three-letter substring must equal those found by
    // a trigram MATCH. The trigram table must also have exactly as many rows as its term table, so
    // that no row is left unindexed.
    for (const Case &c : {Case{"Term1", "ous"}, Case{"Term2", "ost"}}) {
        const QString table = QString::fromLatin1(c.table);
        const QString like = QStringLiteral("SELECT count(*) FROM %1 WHERE Term LIKE '%%2%'")
                                 .arg(table, QLatin1String(c.trigram));
        const QString match = QStringLiteral(
                                  "SELECT count(*) FROM %1 WHERE ID IN (SELECT rowid FROM "
                                  "%1Trigram WHERE %1Trigram MATCH '\"%2\"')")
                                  .arg(table, QLatin1String(c.trigram));
        const double found = Number(path, like.toUtf8().constData());
        EXPECT_GT(found, 0) << c.table;
        EXPECT_EQ(Number(path, match.toUtf8().constData()), found) << c.table;
        const QString rows = QStringLiteral(
                                 "SELECT (SELECT count(*) FROM %1Trigram) - "
                                 "(SELECT count(*) FROM %1)")
                                 .arg(table);
        EXPECT_EQ(Number(path, rows.toUtf8().constData()), 0) << c.table;
    }
}

TEST_F(CliSynthTest, SourceHasExactlyTheAskedRows) {
    const QString path = PathOf(QStringLiteral("source.db"));
    ASSERT_EQ(RunCli({"synth-source", path, "--rows", "2500", "--seed", "3"}).exitCode, 0);

    // Exactly 2500 rows, each with both words non-empty.
    EXPECT_EQ(Number(path, "SELECT count(*) FROM Professional WHERE Word1 <> '' AND Word2 <> ''"),
              2500);
    EXPECT_GE(Number(path, "SELECT count(DISTINCT Profession) FROM Professional"), 5);
}

TEST_F(CliSynthTest, ExistingFileIsKeptAndMissingCountIsAUsageError) {
    // A file holding "keep" must survive both commands. They exit with 3 and leave its bytes as
    // they were.
    const QString path = PathOf(QStringLiteral("kept.tvd"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    EXPECT_EQ(RunCli({"synth", path, "--terms", "10"}).exitCode, 3);
    EXPECT_EQ(RunCli({"synth-source", path, "--rows", "10"}).exitCode, 3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep"));

    // A missing --terms and a zero --rows are usage errors with code 1.
    EXPECT_EQ(RunCli({"synth", PathOf(QStringLiteral("n.tvd"))}).exitCode, 1);
    EXPECT_EQ(RunCli({"synth-source", PathOf(QStringLiteral("n.db")), "--rows", "0"}).exitCode, 1);
}

}  // namespace
