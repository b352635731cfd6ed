/*
 * Covers the CLI's general commands (create, info, sql, compact) and its exit code contract: 0 for
 * success and help, 1 for usage, 2 for a path that cannot be opened as a dictionary, 3 for other
 * failures. Files are made in a per-test temporary folder through the CLI itself. Some are then
 * changed directly through TConnection, for example to give them another version. One test checks
 * that reading commands leave the file's bytes, permissions, modification time and folder listing
 * unchanged. Another kills compaction at several moments and checks that the original stays whole.
 */
#include <gmock/gmock.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/TCliRun.h"
#include "tests/support/TTestDictionary.h"

using testing::HasSubstr;

namespace {

class CliTest : public testing::Test {
protected:
    QString PathOf(const QString &name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
};

TEST_F(CliTest, CreatedDictionaryOpensAndReportsItsProperties) {
    const QString path = PathOf(QStringLiteral("de.tvd"));
    // --pair chooses the language combination and --fields the available field numbers, which info
    // and Properties report back.
    ASSERT_EQ(RunCli({"create", path, "--pair", "1", "--fields", "0,1,4"}).exitCode, 0);

    const TRun info = RunCli({"info", path});

    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QStringList lines = info.out.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 5);
    // The line at index 2 is not checked. The combination is on index 3 and the fields heading on
    // index 4.
    EXPECT_EQ(lines[0], QStringLiteral("Soubor: ") + path);
    EXPECT_EQ(lines[1], QStringLiteral("Verze: 8.1"));
    EXPECT_EQ(lines[3], QStringLiteral("Kombinace: Německo-český"));
    EXPECT_EQ(lines[4], QStringLiteral("Obory:"));

    const TRun props =
        RunCli({"sql", path,
                "SELECT LangCombination, Lang1ID, Lang2ID, AvailableDicts, Name FROM Properties"});
    // The sql output is tab-separated, one row per line. Pair 1 stores Lang1ID 2 and Lang2ID 0,
    // and the name comes from the combination.
    EXPECT_EQ(props.out, QStringLiteral("1\t2\t0\t0,1,4\tNěmecko-český\n"));
}

TEST_F(CliTest, SqlRunsWithTheCollationAndCaseFoldingLike) {
    const QString path = PathOf(QStringLiteral("a.tvd"));
    ASSERT_EQ(RunCli({"create", path, "--pair", "0", "--name", "Můj"}).exitCode, 0);
    // LIKE must fold case beyond ASCII (Č against č), and UNICODE_CI must compare Cyrillic letters
    // without case. Both print 1.
    const TRun run =
        RunCli({"sql", path,
                "SELECT 'ČAS' LIKE 'č_s', 'Я' = 'я' COLLATE UNICODE_CI, Name FROM Properties"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("1\t1\tMůj\n"));
}

TEST_F(CliTest, ExitCodesTellUsageOpenAndOtherFailuresApart) {
    const QString good = PathOf(QStringLiteral("good.tvd"));
    ASSERT_EQ(RunCli({"create", good, "--pair", "0"}).exitCode, 0);
    const QString old = PathOf(QStringLiteral("old.tvd"));
    ASSERT_EQ(RunCli({"create", old, "--pair", "0"}).exitCode, 0);
    {
        // Sets the version to 8.2, which info must refuse with code 2. The braces close the
        // connection before the runs.
        TConnection connection;
        connection.Open(DatabaseUri(old, TOpenMode::ReadWrite));
        connection.Execute(QStringLiteral("UPDATE Properties SET Version = '8.2'"));
    }
    struct Case {
        QStringList args;
        int exitCode;
        const char *stderrHas;
    };
    // An empty stderrHas matches any stderr. Open failures (missing file, wrong version, folder)
    // give 2. A write through sql, a syntax error, two statements and an existing create target
    // give 3.
    for (const Case &c : std::initializer_list<Case>{
             {{}, 1, ""},
             {{"frobnicate"}, 1, "Neznámý příkaz"},
             {{"create", PathOf("x.tvd")}, 1, "--pair"},
             {{"create", PathOf("x.tvd"), "--pair", "abc"}, 1, "--pair"},
             {{"create", PathOf("x.tvd"), "--pair", "9"}, 1, "--pair"},
             {{"info"}, 1, ""},
             {{"info", "--bogus", good}, 1, "bogus"},
             {{"create", good, "--pair", "0"}, 3, "již existuje"},
             {{"info", PathOf("missing.tvd")}, 2, "Soubor databáze neexistuje!"},
             {{"info", old}, 2, "Nesprávná verze databáze!"},
             {{"info", folder_.path()}, 2, "Zadaná cesta je složka, ne soubor databáze"},
             {{"sql", folder_.path(), "SELECT 1"}, 2, "je složka"},
             {{"sql", PathOf("missing.tvd"), "SELECT 1"}, 2, "neexistuje"},
             {{"sql", good, "DELETE FROM Term1"}, 3, "readonly"},
             {{"sql", good, "SELEC 1"}, 3, "syntax"},
             {{"sql", good, "SELECT 1; SELECT 2"}, 3, "jeden příkaz"},
             {{"info", "--help"}, 0, ""},
             {{"--help"}, 0, ""},
         }) {
        const TRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_THAT(run.err.toStdString(), HasSubstr(c.stderrHas))
            << c.args.join(' ').toStdString();
    }
}

TEST_F(CliTest, ReadingCommandsLeaveTheFileAsItWasModeAndTimeIncluded) {
    const QString path = PathOf(QStringLiteral("kept.tvd"));
    ASSERT_EQ(RunCli({"create", path, "--pair", "0"}).exitCode, 0);
    ASSERT_EQ(RunCli({"add", path, "--l1", "house", "--l2", "dům", "--field", "0"}).exitCode, 0);
    // Read-only permissions and an old fixed modification time make any write or touch by the
    // commands show up.
    ASSERT_TRUE(
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)),
                                     QFileDevice::FileModificationTime));
    }
    const QByteArray bytes = TTestDictionary::BytesOf(path);
    const QFileInfo before(path);
    QTemporaryDir elsewhere;
    // Sends "settings" to a throwaway configuration folder, so only the dictionary file is under
    // test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), elsewhere.path());

    for (const QStringList &args : std::initializer_list<QStringList>{
             {"info", path},
             {"lookup", path, "house"},
             {"lookup", path, "hou*", "--kind", "2", "--json"},
             {"export", path, elsewhere.filePath("out.txt")},
             {"sql", path, "SELECT count(*) FROM Translation"},
             {"settings", path},
         }) {
        const TRun run = RunCli(args, environment);
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << run.err.toStdString();
        const QFileInfo after(path);
        EXPECT_EQ(TTestDictionary::BytesOf(path), bytes) << args.join(' ').toStdString();
        EXPECT_EQ(after.permissions(), before.permissions()) << args.join(' ').toStdString();
        EXPECT_EQ(after.lastModified(), before.lastModified()) << args.join(' ').toStdString();
        // The folder must still hold only kept.tvd, so no journal, log or other file stays behind
        // after a run.
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"kept.tvd"})
            << args.join(' ').toStdString();
    }
}

TEST_F(CliTest, CompactionKilledAtAnyMomentLeavesTheOriginalIntact) {
    TTestDictionary dict;
    // 60000 pairs make compaction run long enough for the delays of 5 to 300 ms to stop it at
    // different stages.
    dict.AddNumberedPairs(60000);
    dict.CloseConnection();

    for (const int delayMs : {5, 30, 80, 150, 300}) {
        QProcess compaction;
        compaction.start(QStringLiteral(TOLVAN_CLI), {"compact", dict.Path()});
        ASSERT_TRUE(compaction.waitForStarted());
        QThread::msleep(delayMs);
        compaction.kill();
        ASSERT_TRUE(compaction.waitForFinished());

        // Read-write, as the program opens it: a kill while the file was open leaves a
        // write-ahead log that only a writer recovers.
        TConnection check;
        check.Open(DatabaseUri(dict.Path(), TOpenMode::ReadWrite));
        EXPECT_EQ(check.QueryValue(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(check.QueryValue(QStringLiteral("SELECT count(*) FROM Translation")).toInt(),
                  60000)
            << "killed after " << delayMs << " ms";
    }
    // An uninterrupted compaction must then succeed and leave no ".tmp" file next to the
    // dictionary.
    const TRun finished = RunCli({"compact", dict.Path()});
    EXPECT_EQ(finished.exitCode, 0) << finished.err.toStdString();
    EXPECT_FALSE(QFile::exists(dict.Path() + QStringLiteral(".tmp")));
}

}  // namespace
