#include <gmock/gmock.h>

#include <QFile>
#include <QFileInfo>

#include "engine/UCompaction.h"
#include "tests/support/TTestDictionary.h"

namespace {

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
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Term1")).toInt(), 2000);
    EXPECT_EQ(db.QueryValue(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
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

}  // namespace
