/*
 * Tests CompactDatabaseFile, which writes a smaller copy at CompactionTemporaryPath, renames it
 * over the original, and throws TDatabaseError when it refuses or fails. The tests check that
 * rows, indexes and the application id survive. A stale temporary file is replaced, and none
 * remains after a failure. A file held by another connection is refused with the file and its log
 * untouched. A log left by a crash is taken into the new file. Permission bits and symbolic links
 * are kept, and a file without the owner's write bit is refused.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/UCompaction.h"
#include "tests/support/TDictionaryHolder.h"
#include "tests/support/TTestDictionary.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Only the permission bits (07777) are kept, so file-type bits do not affect comparisons. 0 stands
// for a path that stat could not read.
mode_t ModeOf(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Why the compaction of the file was refused; empty when it ran.
QString RefusalOf(const QString &path) {
    // A TDatabaseError becomes its message. Any other exception passes through and fails the test.
    try {
        CompactDatabaseFile(path);
        return {};
    } catch (const TDatabaseError &error) {
        return error.Message();
    }
}

// A file with room to reclaim: 1000 pairs, all but the first 50 deleted.
void FillAndThinOut(TTestDictionary &dict) {
    dict.AddNumberedPairs(1000);
    // Deleting rows 51 to 1000 leaves free room in the file, so a smaller file afterwards shows
    // that the rewrite ran.
    dict.Execute(QStringLiteral("DELETE FROM Translation WHERE ID > 50"));
    dict.CloseConnection();
}

int Pairs(TConnection &db) {
    return db.QueryValue(QStringLiteral("SELECT count(*) FROM Translation")).toInt();
}

TEST(Compaction, KeepsEveryRowAndIndexAndShrinksTheFile) {
    TTestDictionary dict;
    dict.AddNumberedPairs(2000);
    dict.Execute(QStringLiteral("DELETE FROM Translation WHERE ID > 1000"));
    dict.CloseConnection();
    const qint64 before = QFileInfo(dict.Path()).size();

    CompactDatabaseFile(dict.Path());

    EXPECT_LT(QFileInfo(dict.Path()).size(), before);
    EXPECT_FALSE(QFile::exists(CompactionTemporaryPath(dict.Path())));
    TConnection &db = dict.Connection();
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Translation")).toInt(), 1000);
    // Term1 keeps 2000 rows although only 1000 pairs remain. Deleting pairs left their terms in
    // place, and compaction must keep them too.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Term1")).toInt(), 2000);
    EXPECT_EQ(db.QueryValue(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // Both named indexes must exist in the new file, and application_id must still hold the
    // schema's value.
    EXPECT_EQ(
        db.QueryValue(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'index' "
                                     "AND name IN ('Term1_Term', 'Translation_Term1')"))
            .toInt(),
        2);
    EXPECT_EQ(db.QueryValue(QStringLiteral("PRAGMA application_id")).toInt(),
              Schema::ApplicationId);
}

TEST(Compaction, StaleTemporaryFileDoesNotBlockIt) {
    TTestDictionary dict;
    dict.AddPair(QStringLiteral("house"), QStringLiteral("dům"));
    dict.CloseConnection();
    // A stale file at the temporary path must be replaced, not make the compaction fail.
    QFile stale(CompactionTemporaryPath(dict.Path()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left by a crash");
    stale.close();

    CompactDatabaseFile(dict.Path());

    EXPECT_EQ(dict.Connection().QueryValue(QStringLiteral("SELECT Term FROM Term2")),
              QStringLiteral("dům"));
}

TEST(Compaction, FailureLeavesTheOriginalAndNoTemporaryFile) {
    QTemporaryDir folder;
    // 4096 'x' bytes are not a database, so the compaction throws. The file must come back byte
    // for byte, with nothing left at the temporary path.
    const QString path = folder.filePath(QStringLiteral("not-a-database.tvd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray content(4096, 'x');
    file.write(content);
    file.close();

    EXPECT_THROW(CompactDatabaseFile(path), TDatabaseError);

    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), content);
    EXPECT_FALSE(QFile::exists(CompactionTemporaryPath(path)));
}

TEST(Compaction, FileAnotherConnectionHoldsIsRefusedAndItsWritesStillReachTheFile) {
    using TWhere = TDictionaryHolder::TWhere;
    struct Case {
        const char *name;
        TWhere where;
        bool writesInLog;
    };
    const Case cases[] = {
        {"another process with writes in its log", TWhere::AnotherProcess, true},
        {"another process that only reads", TWhere::AnotherProcess, false},
        {"this process with writes in its log", TWhere::ThisProcess, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDictionary dict;
        FillAndThinOut(dict);
        // The holder's writes stay in the -wal log beside the file. The bytes of both are recorded
        // to prove that the refusal touched neither.
        const QString log = dict.Path() + QStringLiteral("-wal");
        {
            TDictionaryHolder holder(dict.Path(), c.where);
            if (c.writesInLog) {
                ASSERT_EQ(holder.Execute(QStringLiteral("DELETE FROM Translation WHERE ID > 45")),
                          QString());
                ASSERT_EQ(holder.Execute(
                              QStringLiteral("UPDATE Term2 SET Term = 'změněno' WHERE ID = 1")),
                          QString());
            }
            const QByteArray file = TTestDictionary::BytesOf(dict.Path());
            const QByteArray logged = TTestDictionary::BytesOf(log);

            // The refusal names another program ("jiný program") even when the holder is a
            // connection in this same process.
            EXPECT_THAT(RefusalOf(dict.Path()).toStdString(), HasSubstr("jiný program"));

            EXPECT_EQ(TTestDictionary::BytesOf(dict.Path()), file);
            EXPECT_EQ(TTestDictionary::BytesOf(log), logged);
            EXPECT_FALSE(QFile::exists(CompactionTemporaryPath(dict.Path())));
            // The holder can still write after the refusal, and every write must reach the file:
            // 40 pairs remain once the holder closes.
            ASSERT_EQ(holder.Execute(QStringLiteral("DELETE FROM Translation WHERE ID > 40")),
                      QString());
        }
        TConnection &db = dict.Connection();
        EXPECT_EQ(db.QueryValue(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(Pairs(db), 40);
        // Row 1 of Term2 shows whether the holder's logged update survived. Without writes it
        // keeps the generated "slovo 0".
        EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT Term FROM Term2 WHERE ID = 1")),
                  c.writesInLog ? QStringLiteral("změněno") : QStringLiteral("slovo 0"));
    }
}

TEST(Compaction, LogLeftByACrashGoesIntoTheNewFileAndNoSideFileStays) {
    TTestDictionary dict;
    FillAndThinOut(dict);
    const QString crashed = dict.Folder() + QStringLiteral("/crashed.tvd");
    {
        // The copies are made while the holder is still open, so crashed.tvd-wal holds the delete
        // of rows 11 to 50 that the main file lacks.
        TDictionaryHolder holder(dict.Path(), TDictionaryHolder::TWhere::ThisProcess);
        ASSERT_EQ(holder.Execute(QStringLiteral("DELETE FROM Translation WHERE ID > 10")),
                  QString());
        // What a crash of the holder would leave: the file, and the log it had not written
        // into the file yet.
        ASSERT_TRUE(QFile::copy(dict.Path(), crashed));
        ASSERT_TRUE(QFile::copy(dict.Path() + QStringLiteral("-wal"), crashed + "-wal"));
    }

    CompactDatabaseFile(crashed);

    // Nothing else starting with crashed.tvd may remain. The new file must contain the logged
    // delete, leaving 10 pairs.
    EXPECT_THAT(QDir(dict.Folder()).entryList({QStringLiteral("crashed.tvd*")}, QDir::Files),
                ElementsAre(QStringLiteral("crashed.tvd")));
    TConnection db;
    db.Open(DatabaseUri(crashed, TOpenMode::ReadOnly));
    EXPECT_EQ(db.QueryValue(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(Pairs(db), 10);
}

// The owner's write bit decides: a file nobody may write is left as it is even by root,
// since the compacted file takes its place by a rename that the folder alone allows.
TEST(Compaction, NewFileKeepsThePermissionBitsAndAReadOnlyFileIsLeftAsItIs) {
    struct Case {
        mode_t mode;
        bool compacts;
    };
    // 0604 and 0640 still compact because the owner's write bit 0200 is set. 0440 and 0400 lack it
    // and are refused, whatever the group and other bits say.
    const Case cases[] = {
        {0600, true}, {0640, true}, {0664, true}, {0604, true}, {0440, false}, {0400, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::number(c.mode, 8).toStdString());
        TTestDictionary dict;
        FillAndThinOut(dict);
        ASSERT_EQ(::chmod(QFile::encodeName(dict.Path()).constData(), c.mode), 0);
        const QByteArray before = TTestDictionary::BytesOf(dict.Path());

        const QString refusal = RefusalOf(dict.Path());

        // The mode is checked in both branches: a compacted file takes over the original's bits,
        // and a refused one keeps them.
        EXPECT_EQ(ModeOf(dict.Path()), c.mode);
        if (c.compacts) {
            EXPECT_EQ(refusal, QString());
            EXPECT_LT(TTestDictionary::BytesOf(dict.Path()).size(), before.size());
        } else {
            EXPECT_THAT(refusal.toStdString(), HasSubstr("jen pro čtení"));
            EXPECT_EQ(TTestDictionary::BytesOf(dict.Path()), before);
        }
    }
}

TEST(Compaction, LinkStaysALinkAndTheFileItPointsToIsCompacted) {
    TTestDictionary dict;
    FillAndThinOut(dict);
    const qint64 before = QFileInfo(dict.Path()).size();
    QTemporaryDir linkFolder;
    const QString link = linkFolder.filePath(QStringLiteral("link.tvd"));
    ASSERT_TRUE(QFile::link(dict.Path(), link));

    // The link must still point at the same target, and no other entry may appear in the link's
    // folder. The target itself shrinks and keeps its 50 pairs.
    CompactDatabaseFile(link);

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), dict.Path());
    EXPECT_THAT(QDir(linkFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre(QStringLiteral("link.tvd")));
    EXPECT_LT(QFileInfo(dict.Path()).size(), before);
    EXPECT_FALSE(QFile::exists(CompactionTemporaryPath(dict.Path())));
    EXPECT_EQ(Pairs(dict.Connection()), 50);
}

}  // namespace
