#include <gmock/gmock.h>

#include <QDir>

#include "engine/UCompaction.h"
#include "engine/UData.h"
#include "engine/UDictionary.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"

namespace {

class CompactCommandTest : public testing::Test {
protected:
    void SetUp() override {
        dict_.AddPair(QStringLiteral("house"), QStringLiteral("dům"));
        dict_.AddPair(QStringLiteral("home"), QStringLiteral("domov"));
        dict_.Execute(QStringLiteral("DELETE FROM Translation WHERE ID = 2"));
        dict_.CloseConnection();
        engine_.SetDataSource(dict_.Path());
        engine_.OpenDictionary(false);
        ASSERT_TRUE(engine_.IsDictionaryOpen());
        ui_.statuses.clear();
    }
    int Pairs() {
        return engine_.GetConnection()
            .QueryValue(QStringLiteral("SELECT count(*) FROM Translation"))
            .toInt();
    }

    TTestDictionary dict_;
    TRecordingUserInterface ui_;
    TDictionary engine_{ui_};
};

TEST_F(CompactCommandTest, CompactsAndOpensTheDictionaryAgain) {
    EXPECT_TRUE(engine_.CompactDatabase());

    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_TRUE(engine_.IsDictionaryOpen());
    EXPECT_TRUE(engine_.Data().TermWorkerConnection().IsOpen());
    EXPECT_EQ(Pairs(), 1);
    EXPECT_EQ(ui_.statuses.first(), QStringLiteral("Komprimuje se..."));
    EXPECT_EQ(ui_.statuses.last(), QStringLiteral("Úspěšně otevřeno ") + dict_.Path());
    EXPECT_FALSE(ui_.busyNow);
}

TEST_F(CompactCommandTest, ALookupStoppedInsideLeavesTheWaitPointer) {
    // Closing the dictionary for the compaction stops the lookup; the compaction's wait pointer
    // must outlast the lookup's end.
    bool busyOnceTheLookupStopped = false;
    const QObject watch;
    QObject::connect(&engine_.Session(), &TDatabaseSession::aboutToClose, &watch,
                     [this, &busyOnceTheLookupStopped] { busyOnceTheLookupStopped = ui_.busyNow; });
    // A pattern lookup holds the pointer itself while its first read runs.
    engine_.Settings().Search().SetSearchKind(TSearchKind::Pattern);
    engine_.StartSearch(QStringLiteral("*o*"));
    ASSERT_TRUE(engine_.IsSearching());

    EXPECT_TRUE(engine_.CompactDatabase());

    EXPECT_TRUE(busyOnceTheLookupStopped);
    EXPECT_FALSE(engine_.IsSearching());
    EXPECT_FALSE(ui_.busyNow);
}

TEST_F(CompactCommandTest, FailureSaysChybaAndReopensTheUntouchedFile) {
    // A folder where the copy should go: it can be neither removed nor written.
    ASSERT_TRUE(QDir().mkpath(CompactionTemporaryPath(dict_.Path()) + QStringLiteral("/x")));

    EXPECT_FALSE(engine_.CompactDatabase());

    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_EQ(ui_.messages[0].text, QStringLiteral("Chyba!"));
    EXPECT_TRUE(engine_.IsDictionaryOpen());
    EXPECT_EQ(Pairs(), 1);
}

}  // namespace
