/*
 * Runs the program's import command against a small source database built by WriteTestSource and
 * checks the progress log, the --steps option, the exit codes that separate usage, open and import
 * failures, and that the bundled dictionary translates "house".
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/TCliRun.h"
#include "tests/support/TTestSource.h"

using testing::HasSubstr;

namespace {

class CliImportTest : public testing::Test {
protected:
    // Each test starts with an empty dictionary and a source of two entries; their third values, 1
    // and 3, reappear in the expected list 0,1,3.
    CliImportTest() {
        EXPECT_EQ(RunCli({"create", path_, "--pair", "0"}).exitCode, 0);
        WriteTestSource(source_, {{"house", "dům", 1}, {"dog", "pes", 3}});
    }
    QString PathOf(const QString &name) const { return folder_.filePath(name); }
    // Only stdout is returned, tab-separated with a trailing line break, as the expected strings
    // show.
    QString Sql(const QString &statement) { return RunCli({"sql", path_, statement}).out; }

    QTemporaryDir folder_;
    // folder_ is declared first, so PathOf works in these initializers, which run before the
    // constructor body.
    QString path_ = PathOf(QStringLiteral("en.tvd"));
    QString source_ = PathOf(QStringLiteral("source.db"));
};

TEST_F(CliImportTest, PrintsTheLogAsTheImportGoesAndFillsTheDictionary) {
    const TRun run = RunCli({"import", path_, source_});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Soubor: ") + source_);
    EXPECT_EQ(lines[1], QStringLiteral("Modul: Professional"));
    EXPECT_THAT(run.out.toStdString(), HasSubstr("Zastoupené obory: 0,1,3\nHotovo\n"));
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("Import databáze je ukončen.\n")));
    EXPECT_EQ(Sql("SELECT count(*), AvailableDicts FROM Translation, Properties"),
              QStringLiteral("2\t0,1,3\n"));
}

TEST_F(CliImportTest, StepsChooseWhatRuns) {
    // With steps 2 and 3 only, both term tables are filled but no pairs are written and
    // AvailableDicts stays 0.
    const TRun run = RunCli({"import", path_, source_, "--steps", "2,3"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_THAT(run.out.toStdString(), testing::Not(HasSubstr("Vymazání")));
    EXPECT_THAT(run.out.toStdString(), testing::Not(HasSubstr("Tabulka dvojic")));
    EXPECT_EQ(Sql("SELECT (SELECT count(*) FROM Term1), (SELECT count(*) FROM Term2), "
                  "(SELECT count(*) FROM Translation), AvailableDicts FROM Properties"),
              QStringLiteral("2\t2\t0\t0\n"));

    // An empty --steps list runs no step, yet the summary is still written, now with only field 0
    // since no pairs exist.
    const TRun summary = RunCli({"import", path_, source_, "--steps", ""});
    ASSERT_EQ(summary.exitCode, 0) << summary.err.toStdString();
    EXPECT_THAT(summary.out.toStdString(), HasSubstr("\n\nZjištění a zápis obsahu databáze...\n"
                                                     "Zastoupené obory: 0\nHotovo\n"));
}

TEST_F(CliImportTest, ExitCodesTellUsageOpenAndImportFailuresApart) {
    // Plain bytes, not a database, so opening the source fails; the other source holds a
    // 300-character term, which the import cannot store.
    QFile notASource(PathOf(QStringLiteral("text.db")));
    ASSERT_TRUE(notASource.open(QIODevice::WriteOnly));
    notASource.write(QByteArray(4096, 'x'));
    notASource.close();
    const QString failing = PathOf(QStringLiteral("failing.db"));
    WriteTestSource(failing, {{"house", "dům", 1}, {QString(300, QLatin1Char('x')), "x", 1}});
    struct Case {
        QStringList args;
        int exitCode;
        const char *stderrHas;
    };
    // Exit 1 is usage, 2 a missing dictionary, 3 a source that fails to open or import. An empty
    // expected substring matches any stderr.
    for (const Case &c : std::initializer_list<Case>{
             {{"import", path_}, 1, ""},
             {{"import", path_, source_, "--steps", "6"}, 1, "--steps"},
             {{"import", path_, source_, "--steps", "a"}, 1, "--steps"},
             {{"import", PathOf("missing.tvd"), source_}, 2, "Soubor databáze neexistuje!"},
             {{"import", path_, notASource.fileName()}, 3, "Zdrojovou databázi nelze otevřít"},
             {{"import", path_, failing}, 3, "Import databáze skončil chybou!"},
         }) {
        const TRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_THAT(run.err.toStdString(), HasSubstr(c.stderrHas))
            << c.args.join(' ').toStdString();
    }
}

// The dictionary the build makes from FreeDict and `make run` opens.
TEST(BundledDictionary, TranslatesHouseIntoCzech) {
    // The path comes from the build; the test is skipped when that dictionary has not been made.
    const QString bundled = QStringLiteral(TOLVAN_BUNDLED_DICTIONARY);
    if (!QFile::exists(bundled)) GTEST_SKIP() << "not built: " << bundled.toStdString();

    const TRun run =
        RunCli({"sql", bundled,
                "SELECT Czech.Term FROM Term1 AS English "
                "JOIN Translation AS T ON T.Term1 = English.ID AND T.Reference = 0 "
                "JOIN Term2 AS Czech ON Czech.ID = T.Term2 WHERE English.Term = 'house'"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A superset check, since "house" may have further translations and split leaves an empty last
    // line.
    EXPECT_THAT(run.out.split(QLatin1Char('\n')),
                testing::IsSupersetOf({QStringLiteral("dům"), QStringLiteral("domácnost")}));
}

}  // namespace
