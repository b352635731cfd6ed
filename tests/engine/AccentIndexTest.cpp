/*
 * Tests the index on unaccented terms that accent-ignoring lookups use. A fresh dictionary has it
 * on both term tables, and the fixture drops both to stand for an older file. The tests check that
 * opening a writable file adds the index back. A file opened through TLeaveFileAsItIs keeps its
 * bytes, and its accent-free lookup still finds the row but reports in the status line that it
 * scans. Whether the file has the index is asked again for every file opened.
 */
#include <gmock/gmock.h>

#include "engine/UAccentIndex.h"
#include "engine/UDictionary.h"
#include "engine/UFileAttributes.h"
#include "engine/ULookup.h"
#include "engine/USearchWorker.h"
#include "engine/USettings.h"
#include "engine/UTermQuery.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/TestWait.h"
#include "tests/support/Utf8.h"

using testing::HasSubstr;

namespace {

// True only when both term tables have the index; HasNeither needs both to be missing, so a file
// with just one fails both checks.
bool HasBothIndexes(TConnection &connection) {
    return AccentIndex::HasIndex(connection, TTermTable::Term1) &&
           AccentIndex::HasIndex(connection, TTermTable::Term2);
}

bool HasNeither(TConnection &connection) {
    return !AccentIndex::HasIndex(connection, TTermTable::Term1) &&
           !AccentIndex::HasIndex(connection, TTermTable::Term2);
}

// A dictionary made before the index existed.
class AccentIndexTest : public testing::Test {
protected:
    // The fixture closes its own connection after dropping the indexes, so each test reaches the
    // file only through the engine it opens.
    AccentIndexTest() {
        dict_.AddPair(U("house"), U("dům"));
        dict_.Execute(U("DROP INDEX Term1_TermNoAccents; DROP INDEX Term2_TermNoAccents"));
        dict_.CloseConnection();
    }
    // Opens the file as the program does; readOnly leaves it as it is.
    void Open(TDictionary &engine) {
        engine.SetDataSource(dict_.Path());
        engine.OpenDictionary(false);
        ASSERT_TRUE(engine.IsDictionaryOpen());
    }

    TTestDictionary dict_;
    TRecordingUserInterface ui_;
};

// EXPLAIN QUERY PLAN gives the step text in column 3. The two bound values are the ones
// BeginningStatement produced for "dum". The plan must name the Term2 index rather than a scan.
TEST_F(AccentIndexTest, ANewFileHasItAndTheLookupSeeksInIt) {
    TTestDictionary fresh;
    ASSERT_TRUE(HasBothIndexes(fresh.Connection()));
    const TTermStatement others =
        TermQuery::BeginningStatement(TLanguageSide::Lang2, U("dum"), true, true);
    TStatement &plan = fresh.Connection().Prepare(U("EXPLAIN QUERY PLAN ") + others.sql);
    plan.Bind(1, others.values[0]);
    plan.Bind(2, others.values[1]);
    QStringList steps;
    while (plan.Step()) steps << plan.Text(3);
    EXPECT_THAT(steps.join(U("\n")).toStdString(), HasSubstr("Term2_TermNoAccents"));
}

TEST_F(AccentIndexTest, OpeningAWritableFileCreatesIt) {
    TDictionary engine(ui_, QString());
    Open(engine);
    EXPECT_TRUE(HasBothIndexes(engine.GetConnection()));
    EXPECT_TRUE(ui_.messages.empty());
}

// The lookup still finds the one row without the index. The last status after the search ends must
// say it ran "bez diakritiky".
TEST_F(AccentIndexTest, AReadOnlyFileStaysWithoutItAndItsLookupSaysItScans) {
    TDictionary engine(ui_, QString(), std::make_unique<TLeaveFileAsItIs>());
    const QByteArray before = TTestDictionary::BytesOf(dict_.Path());
    Open(engine);
    EXPECT_TRUE(HasNeither(engine.GetConnection()));

    engine.Settings().Search().SetIgnoreDiacritics(true);
    engine.SetDirection(TDirection::FromLang2);
    engine.StartSearch(U("dum"));
    ASSERT_TRUE(ProcessEventsUntil([&engine] { return !engine.IsSearching(); }, TestWaitMs));
    EXPECT_EQ(engine.Lookup().TermTree().rowCount(), 1);
    EXPECT_THAT(ui_.statuses.last().toStdString(), HasSubstr("bez diakritiky"));

    // With accents counted the index is not needed, and nobody is told about it.
    engine.Settings().Search().SetIgnoreDiacritics(false);
    engine.StartSearch(U("dům"));
    ASSERT_TRUE(ProcessEventsUntil([&engine] { return !engine.IsSearching(); }, TestWaitMs));
    EXPECT_EQ(ui_.statuses.last(), QString());

    // The bytes are compared only after the engine disconnects, so anything written while closing
    // would show as well.
    engine.SetDictionaryConnected(false);
    EXPECT_EQ(TTestDictionary::BytesOf(dict_.Path()), before);
}

// Whether the file has the index is asked once per open file: the next file is asked again.
TEST_F(AccentIndexTest, TheLookupAsksAgainAfterAnotherFileIsOpened) {
    TTestDictionary indexed;
    indexed.AddPair(U("house"), U("dům"));
    indexed.CloseConnection();
    TDictionary engine(ui_, QString(), std::make_unique<TLeaveFileAsItIs>());
    engine.Settings().Search().SetIgnoreDiacritics(true);
    engine.SetDirection(TDirection::FromLang2);
    // Each call opens the given file in the same engine and returns the last status. The sequence
    // unindexed, indexed, unindexed shows that the answer is not carried from one file to the
    // next.
    const auto lookUp = [&engine, this](const QString &path) {
        engine.SetDataSource(path);
        engine.OpenDictionary(false);
        engine.StartSearch(U("dum"));
        EXPECT_TRUE(ProcessEventsUntil([&engine] { return !engine.IsSearching(); }, TestWaitMs));
        EXPECT_EQ(engine.Lookup().TermTree().rowCount(), 1);
        return ui_.statuses.last();
    };
    EXPECT_THAT(lookUp(dict_.Path()).toStdString(), HasSubstr("bez diakritiky"));
    EXPECT_EQ(lookUp(indexed.Path()), QString());
    EXPECT_THAT(lookUp(dict_.Path()).toStdString(), HasSubstr("bez diakritiky"));
}

}  // namespace
