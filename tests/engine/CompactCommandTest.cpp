/*
 * Tests the engine's compact command on a dictionary opened the way the program opens it.
 * TOpenDictionary builds a file with one pair plus the room of a deleted one, opens it, and clears
 * the status log. The tests cover a successful run that reopens the file and its worker
 * connection, and a running lookup that the close stops. They also cover failures that show a
 * single "Chyba!" message and leave the file open, and a read-only open that is refused before any
 * status.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "engine/UCompaction.h"
#include "engine/UData.h"
#include "engine/UDictionary.h"
#include "engine/UFileAttributes.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "tests/support/TDictionaryHolder.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"

namespace {

// A dictionary of one pair and the room a deleted one left, open in the engine.
struct TOpenDictionary {
    // Without file attributes TPosixFileAttributes is used. Passing TLeaveFileAsItIs makes the
    // session open the file read-only.
    explicit TOpenDictionary(std::unique_ptr<TFileAttributes> fileAttributes = nullptr)
        : engine(ui, QString(),
                 fileAttributes ? std::move(fileAttributes)
                                : std::make_unique<TPosixFileAttributes>()) {
        dict.AddPair(QStringLiteral("house"), QStringLiteral("dům"));
        dict.AddPair(QStringLiteral("home"), QStringLiteral("domov"));
        dict.Execute(QStringLiteral("DELETE FROM Translation WHERE ID = 2"));
        dict.CloseConnection();
        engine.SetDataSource(dict.Path());
        engine.OpenDictionary(false);
        // Opening writes statuses of its own; clearing them leaves only the compaction's statuses
        // for the tests to read.
        ui.statuses.clear();
    }
    int Pairs() {
        return engine.GetConnection()
            .QueryValue(QStringLiteral("SELECT count(*) FROM Translation"))
            .toInt();
    }

    TTestDictionary dict;
    TRecordingUserInterface ui;
    TDictionary engine;
};

TEST(CompactCommand, CompactsAndOpensTheDictionaryAgain) {
    TOpenDictionary open;
    ASSERT_TRUE(open.engine.IsDictionaryOpen());

    EXPECT_TRUE(open.engine.CompactDatabase());

    EXPECT_TRUE(open.ui.messages.empty());
    EXPECT_TRUE(open.engine.IsDictionaryOpen());
    EXPECT_TRUE(open.engine.Data().TermWorkerConnection().IsOpen());
    EXPECT_EQ(open.Pairs(), 1);
    // The first status comes from the compaction and the last from the reopen, which names the
    // file's path.
    EXPECT_EQ(open.ui.statuses.first(), QStringLiteral("Komprimuje se..."));
    EXPECT_EQ(open.ui.statuses.last(), QStringLiteral("Úspěšně otevřeno ") + open.dict.Path());
    EXPECT_FALSE(open.ui.busyNow);
}

TEST(CompactCommand, ALookupStoppedInsideLeavesTheWaitPointer) {
    TOpenDictionary open;
    // Closing the dictionary for the compaction stops the lookup; the compaction's wait pointer
    // must outlast the lookup's end.
    bool busyOnceTheLookupStopped = false;
    // The watch object is the connection's context, so the lambda is disconnected when watch is
    // destroyed, before the flag it writes.
    const QObject watch;
    QObject::connect(&open.engine.Session(), &TDatabaseSession::aboutToClose, &watch,
                     [&] { busyOnceTheLookupStopped = open.ui.busyNow; });
    // A pattern lookup holds the pointer itself while its first read runs.
    open.engine.Settings().Search().SetSearchKind(TSearchKind::Pattern);
    open.engine.StartSearch(QStringLiteral("*o*"));
    ASSERT_TRUE(open.engine.IsSearching());

    EXPECT_TRUE(open.engine.CompactDatabase());

    // aboutToClose fires when the file is closed for compaction. busyNow still being true there
    // means the stopping lookup did not drop the pointer that the compaction holds.
    EXPECT_TRUE(busyOnceTheLookupStopped);
    EXPECT_FALSE(open.engine.IsSearching());
    EXPECT_FALSE(open.ui.busyNow);
}

TEST(CompactCommand, FailureSaysChybaAndReopensTheUntouchedFile) {
    // The holder stands for the user dictionary window, whose connection the command does not
    // close.
    std::unique_ptr<TDictionaryHolder> holder;
    // Each case sets up its failure after the dictionary is open. The holder is reset at the end
    // of each pass, so the next case starts with no other connection.
    const struct {
        const char *name;
        std::function<void(const QString &path)> prepare;
    } cases[] = {
        {"the copy cannot be written",
         [](const QString &path) {
             // A folder where the copy should go: it can be neither removed nor written.
             ASSERT_TRUE(QDir().mkpath(CompactionTemporaryPath(path) + QStringLiteral("/x")));
         }},
        {"another connection of the process holds the file",
         [&holder](const QString &path) {
             // A second connection in this same process keeps the file open, which the command
             // must report as a failure.
             holder =
                 std::make_unique<TDictionaryHolder>(path, TDictionaryHolder::TWhere::ThisProcess);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TOpenDictionary open;
        ASSERT_TRUE(open.engine.IsDictionaryOpen());
        c.prepare(open.dict.Path());

        QString reason;
        EXPECT_FALSE(open.engine.CompactDatabase(&reason));

        ASSERT_EQ(open.ui.messages.size(), 1U);
        EXPECT_EQ(open.ui.messages[0].text, QStringLiteral("Chyba!"));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(open.engine.IsDictionaryOpen());
        // A count of 1 shows that the data survived and that the engine's reopened connection
        // reads it.
        EXPECT_EQ(open.Pairs(), 1);
        holder.reset();
    }
}

TEST(CompactCommand, DictionaryOpenedReadOnlyIsLeftAsItIs) {
    TOpenDictionary open(std::make_unique<TLeaveFileAsItIs>());
    ASSERT_TRUE(open.engine.Session().DatabaseFileReadOnly());
    const QByteArray before = TTestDictionary::BytesOf(open.dict.Path());

    QString reason;
    EXPECT_FALSE(open.engine.CompactDatabase(&reason));

    ASSERT_EQ(open.ui.messages.size(), 1U);
    EXPECT_EQ(open.ui.messages[0].text, QStringLiteral("Chyba!"));
    EXPECT_EQ(reason, QStringLiteral("Slovník je otevřen jen pro čtení."));
    // There is no status at all, because the read-only refusal comes before "Komprimuje se..."
    // would be shown.
    EXPECT_TRUE(open.ui.statuses.isEmpty());
    EXPECT_TRUE(open.engine.IsDictionaryOpen());
    EXPECT_EQ(TTestDictionary::BytesOf(open.dict.Path()), before);
}

}  // namespace
