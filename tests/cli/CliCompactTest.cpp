/*
 * Runs the command-line compact command on a test dictionary. SetUp adds 20 numbered pairs,
 * deletes those above ID 10 and closes its connection. In the first test another process holds the
 * file open after changing it. Compact must then fail with exit code 3 and a Czech error, leaving
 * the bytes unchanged. Once that process lets go, the file passes SQLite's integrity check and
 * compacts, keeping those changes. The second test runs the program as uid 65534, who may read but
 * not write the file, and expects the same refusal.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "tests/support/TCliRun.h"
#include "tests/support/TDictionaryHolder.h"
#include "tests/support/TTestDictionary.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CliCompactTest : public testing::Test {
protected:
    void SetUp() override {
        dict_.AddNumberedPairs(20);
        // Leaves ten deleted rows behind, so there is something to compact.
        dict_.Execute(QStringLiteral("DELETE FROM Translation WHERE ID > 10"));
        // Closed so that the test's own connection does not hold the file.
        dict_.CloseConnection();
    }
    // The standard output of the CLI's sql command on this dictionary.
    QString Sql(const QString &statement) { return RunCli({"sql", dict_.Path(), statement}).out; }

    TTestDictionary dict_;
};

TEST_F(CliCompactTest, FileAnotherProgramHoldsIsLeftWholeAndCompactsOnceItIsClosed) {
    {
        // The holder lives until the closing brace, which ends the other process's hold on the
        // file.
        TDictionaryHolder holder(dict_.Path(), TDictionaryHolder::TWhere::AnotherProcess);
        ASSERT_EQ(holder.Execute(QStringLiteral("DELETE FROM Translation WHERE ID > 5")),
                  QString());
        ASSERT_EQ(holder.Execute(QStringLiteral("UPDATE Term2 SET Term = 'změněno' WHERE ID = 1")),
                  QString());
        // Taken after the holder's changes, so the comparison shows only what compact did.
        const QByteArray before = TTestDictionary::BytesOf(dict_.Path());

        const TRun refused = RunCli({"compact", dict_.Path()});

        EXPECT_EQ(refused.exitCode, 3);
        EXPECT_THAT(refused.err.toStdString(), HasSubstr("Chyba!"));
        EXPECT_THAT(refused.err.toStdString(), HasSubstr("jiný program"));
        EXPECT_EQ(TTestDictionary::BytesOf(dict_.Path()), before);
    }
    // Checked after the holder is gone, before compacting.
    EXPECT_EQ(Sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok\n"));

    const TRun compacted = RunCli({"compact", dict_.Path()});

    EXPECT_EQ(compacted.exitCode, 0) << compacted.err.toStdString();
    // Only the dictionary itself remains in the folder, with no side files left behind.
    EXPECT_THAT(QDir(dict_.Folder()).entryList(QDir::Files), ElementsAre("test.tvd"));
    // Five rows remain of ten once IDs above 5 are deleted, and the holder's update survived;
    // columns are tab-separated.
    EXPECT_EQ(Sql(QStringLiteral("SELECT count(*), (SELECT Term FROM Term2 WHERE ID = 1) "
                                 "FROM Translation")),
              QStringLiteral("5\tzměněno\n"));
}

// Root may write every file, so the program runs as a user who may not write this one.
TEST_F(CliCompactTest, FileTheUserMayNotWriteIsLeftAsItIs) {
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // Skipped unless running as root with setpriv available.
    if (::geteuid() != 0 || setpriv.isEmpty()) {
        GTEST_SKIP() << "needs root and setpriv to run the program as another user";
    }
    // Owner rwx, others r-x: another user may enter and read the folder but create nothing in it.
    ASSERT_TRUE(QFile::setPermissions(dict_.Folder(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
    // 0644 lets uid 65534 read the file but not write it.
    ASSERT_EQ(::chmod(QFile::encodeName(dict_.Path()).constData(), 0644), 0);
    const QByteArray before = TTestDictionary::BytesOf(dict_.Path());

    // Drops to uid and gid 65534 with no supplementary groups before running the CLI binary named
    // by TOLVAN_CLI.
    const TRun refused = RunProgram(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups",
                                              QStringLiteral(TOLVAN_CLI), "compact", dict_.Path()});

    EXPECT_EQ(refused.exitCode, 3) << refused.err.toStdString();
    EXPECT_THAT(refused.err.toStdString(), HasSubstr("Chyba!"));
    EXPECT_THAT(refused.err.toStdString(), HasSubstr("jen pro čtení"));
    EXPECT_EQ(TTestDictionary::BytesOf(dict_.Path()), before);
    EXPECT_THAT(QDir(dict_.Folder()).entryList(QDir::Files), ElementsAre("test.tvd"));
}

}  // namespace
