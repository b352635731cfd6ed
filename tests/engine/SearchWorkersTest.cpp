/*
 * Tests the background search workers and the lookup built on them. A TSearchWorker runs its body
 * away from the test thread, and the body passes calls back through HandOver and Post. A stop
 * drops pending hand-overs, and the TSearchWorkerGroup announces its own start and end around its
 * members' announcements. TTreeRefresh decides when painting of a filling tree is held back. The
 * LookupWorkersTest cases drive the whole lookup through TLookupDriver on a test dictionary,
 * covering starts, stops, restarts, closing, direction changes and failures during a search.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "engine/USearchWorker.h"
#include "engine/USearchWorkerGroup.h"
#include "engine/UTreeRefresh.h"
#include "tests/support/TLookupDriver.h"
#include "tests/support/Utf8.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Processes events until no member of the group runs, failing after TestWaitMs. An ASSERT here
// returns only from this helper, so the calling test goes on after a timeout.
void WaitUntilIdle(const TSearchWorkerGroup &group) {
    ASSERT_TRUE(ProcessEventsUntil([&group] { return !group.IsRunning(); }, TestWaitMs));
}

class SearchWorkerTest : public testing::Test {
protected:
    // Declared before the two workers that take it, so it is built before them and destroyed after
    // them.
    TSearchWorkerGroup group_;
    TSearchWorker first_{group_};
    TSearchWorker second_{group_};
    QStringList events_;
};

TEST_F(SearchWorkerTest, GroupAnnouncementsFrameTheMembersOwn) {
    std::promise<void> firstEnded;
    std::shared_future<void> firstHasEnded = firstEnded.get_future().share();
    // The first member starts the second from a hand-over, as the first find starts the
    // phrase lookup; the second ends last.
    first_.SetBody([this] { first_.HandOver([this] { second_.Start(); }); });
    // Blocking on this future, which the first worker's ended handler sets, is what makes the
    // second body finish after the first end is announced.
    second_.SetBody([firstHasEnded] { firstHasEnded.wait(); });
    QObject::connect(&group_, &TSearchWorkerGroup::started,
                     [this] { events_ << U("group started"); });
    QObject::connect(&group_, &TSearchWorkerGroup::ended, [this] { events_ << U("group ended"); });
    QObject::connect(&first_, &TSearchWorker::started, [this] { events_ << U("first started"); });
    QObject::connect(&second_, &TSearchWorker::started, [this] { events_ << U("second started"); });
    QObject::connect(&first_, &TSearchWorker::ended, [&] {
        events_ << U("first ended");
        firstEnded.set_value();
    });
    QObject::connect(&second_, &TSearchWorker::ended, [this] { events_ << U("second ended"); });

    first_.Start();
    // Start marks the group running at once, before any event has been processed.
    EXPECT_TRUE(group_.IsRunning());
    WaitUntilIdle(group_);

    // The group's start comes before both members start, yet its end comes before the second
    // member's own end announcement.
    EXPECT_THAT(events_, ElementsAre(U("group started"), U("first started"), U("second started"),
                                     U("first ended"), U("group ended"), U("second ended")));
    EXPECT_FALSE(first_.IsRunning());
    EXPECT_EQ(group_.RunningCount(), 0);
}

TEST_F(SearchWorkerTest, AStopDropsTheHandOversNotYetBegunAndLaterOnesReturnAtOnce) {
    std::promise<void> thirdQueued;
    std::future<void> hasQueuedThird = thirdQueued.get_future();
    std::vector<int> added;
    int attempts = 0;
    // The second hand-over stops the group only once the third is queued, so the third is dropped
    // without running. For attempts to reach 1000, each hand-over after the stop must return at
    // once. The ten-second wait only bounds a hang.
    first_.SetBody([&] {
        first_.HandOver([&] { added.push_back(1); });
        first_.HandOver([&] {
            added.push_back(2);
            hasQueuedThird.wait_for(std::chrono::seconds(10));
            group_.Stop();
        });
        first_.HandOver([&] { added.push_back(3); });
        thirdQueued.set_value();
        for (attempts = 0; attempts < 1000; ++attempts) {
            first_.HandOver([&] { added.push_back(4); });
        }
    });
    first_.Start();
    WaitUntilIdle(group_);
    EXPECT_THAT(added, ElementsAre(1, 2));
    EXPECT_EQ(attempts, 1000);
}

TEST_F(SearchWorkerTest, PostedCallsRunInOrderBeforeTheEnd) {
    std::vector<int> received;
    first_.SetBody([&] {
        // 200 calls are posted without waiting; each captures its own i, so the order they ran in
        // can be checked.
        for (int i = 0; i < 200; ++i) first_.Post([&received, i] { received.push_back(i); });
    });
    size_t receivedAtEnd = 0;
    // Sampled in the ended handler, so all 200 must have run before the end is announced.
    QObject::connect(&first_, &TSearchWorker::ended, [&] { receivedAtEnd = received.size(); });
    first_.Start();
    WaitUntilIdle(group_);
    ASSERT_EQ(receivedAtEnd, 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(received[static_cast<size_t>(i)], i);
}

TEST_F(SearchWorkerTest, TheBodyReadsOnWhileItsHandOversAreAddedButOnlyAFewAhead) {
    std::promise<void> readOn;
    std::future<void> hasReadOn = readOn.get_future();
    bool mainThreadSawTheBodyReadOn = false;
    std::atomic<int> handedOver = 0;
    int added = 0;
    int mostAhead = 0;
    // The first hand-over holds its slot until the body has gone on past it and stopped advancing,
    // so the later ones queue up as far as the body is allowed.
    first_.SetBody([&] {
        first_.HandOver([&] {
            mainThreadSawTheBodyReadOn =
                hasReadOn.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            // Lets the body get as far ahead as it can.
            for (int seen = -1; seen != handedOver.load();) {
                seen = handedOver.load();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        readOn.set_value();
        for (int i = 0; i < 100; ++i) {
            // Counted before HandOver, so a hand-over the body is still trying to place already
            // counts as ahead. For example, with 7 counted and 5 added, the distance is 2.
            ++handedOver;
            first_.HandOver([&] {
                ++added;
                mostAhead = std::max(mostAhead, handedOver.load() - added);
            });
        }
    });
    first_.Start();
    WaitUntilIdle(group_);
    EXPECT_TRUE(mainThreadSawTheBodyReadOn);
    EXPECT_EQ(added, 100);
    // The one being added, one waiting, and one the body holds while it waits for room.
    EXPECT_LE(mostAhead, 2);
}

TEST_F(SearchWorkerTest, AFailedHandOverStopsTheWorkerDropsTheRestAndIsAnnounced) {
    int addedAfterTheFailure = 0;
    bool sawStop = false;
    first_.SetBody([&] {
        first_.HandOver([] {});
        // The second hand-over throws a database error where it is added. The loop after it can
        // end only because that failure requests a stop, and none of its hand-overs may run.
        first_.HandOver([] { throw TDatabaseError(1, U("disk I/O error")); });
        while (!first_.StopRequested()) first_.HandOver([&] { ++addedAfterTheFailure; });
        sawStop = true;
        // An exception leaving the body after the failure must not cause a second failure
        // announcement or a second end.
        throw std::runtime_error("leaves the body");
    });
    QSignalSpy failed(&first_, &TSearchWorker::handOverFailed);
    QSignalSpy ended(&first_, &TSearchWorker::ended);
    first_.Start();
    WaitUntilIdle(group_);
    ASSERT_EQ(failed.count(), 1);
    // The announcement carries the error's message text.
    EXPECT_EQ(failed[0][0].toString(), U("disk I/O error"));
    EXPECT_EQ(addedAfterTheFailure, 0);
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(ended.count(), 1);
}

// A run that waits for another thread (the phrase worker for the term worker) begins when told
// that its condition holds, and on a stop, which needs no telling.
TEST_F(SearchWorkerTest, ARunBeginsOnceItsStartConditionHoldsOrOnAStop) {
    // Atomic because the body reads it on the worker's thread while the test writes it.
    std::atomic<bool> ready = false;
    first_.SetStartCondition([&ready] { return ready.load(); });
    // The same worker is run twice, once released by its condition and once by a stop, which also
    // shows that a worker can start again after it has ended.
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        bool ran = false;
        bool readyWhenRan = false;
        bool stopSeen = false;
        first_.SetBody([&] {
            ran = true;
            readyWhenRan = ready.load();
            stopSeen = first_.StopRequested();
        });
        // Reset before each Start, so the run cannot begin until the test releases it.
        ready = false;
        first_.Start();
        if (stop) {
            // The stop begins the run with ready still false, and the body sees the stop.
            first_.Stop();
        } else {
            ready = true;
            // Recheck makes the waiting worker evaluate its condition again; setting ready alone
            // is not relied on to wake it.
            first_.Recheck();
        }
        WaitUntilIdle(group_);
        EXPECT_TRUE(ran);
        EXPECT_EQ(readyWhenRan, !stop);
        EXPECT_EQ(stopSeen, stop);
    }
}

TEST_F(SearchWorkerTest, StartingARunningWorkerDoesNothing) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    int runs = 0;
    // The body blocks on the shared future, so the worker is still running at the second Start.
    first_.SetBody([&runs, released] {
        ++runs;
        released.wait();
    });
    QSignalSpy started(&first_, &TSearchWorker::started);
    first_.Start();
    first_.Start();
    release.set_value();
    WaitUntilIdle(group_);
    // One started announcement and one run: the second Start was ignored, not queued.
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SearchWorkerTest, DestroyingARunningWorkerStopsAndWaitsForIt) {
    bool sawStop = false;
    {
        // Local objects in their own scope; the worker, declared after the group, is destroyed
        // first.
        TSearchWorkerGroup group;
        TSearchWorker worker(group);
        worker.SetBody([&] {
            while (!worker.StopRequested()) worker.HandOver([] {});
            sawStop = true;
        });
        worker.Start();
    }
    // The body sets this flag, so true here means the destructor waited for the body to finish.
    EXPECT_TRUE(sawStop);
}

TEST(TreeRefresh, HoldsPaintingBackAfterTheFirstScreenfulOnlyWhenAllowed) {
    TTreeRefresh refresh;
    QSignalSpy held(&refresh, &TTreeRefresh::heldChanged);
    QSignalSpy repaints(&refresh, &TTreeRefresh::repaintRequested);
    // With three visible rows the threshold is 5.
    refresh.SetVisibleRows(3);
    refresh.StartLookup();
    EXPECT_EQ(refresh.Threshold(), 5);

    // A false second argument never holds painting, whatever the count.
    refresh.Progress(10, false);  // UpdateTree on, or a pattern lookup
    refresh.Progress(4, true);    // fewer than a screenful
    EXPECT_FALSE(refresh.IsHeld());
    EXPECT_EQ(repaints.count(), 0);

    // Reaching the threshold with holding allowed holds painting, ends the first screen and asks
    // for one repaint; later progress asks for none.
    refresh.Progress(5, true);
    EXPECT_TRUE(refresh.IsHeld());
    EXPECT_FALSE(refresh.FirstScreen());
    EXPECT_EQ(repaints.count(), 1);
    refresh.Progress(50, true);
    EXPECT_EQ(repaints.count(), 1);

    // Finish releases the hold and repaints once more, so held has changed twice, on and then off.
    refresh.Finish();
    EXPECT_FALSE(refresh.IsHeld());
    EXPECT_EQ(repaints.count(), 2);
    EXPECT_EQ(held.count(), 2);
}

// The lookup as the program runs it: both workers, their own connections, the trees.
class LookupWorkersTest : public testing::Test {
protected:
    // Adds count pairs in one transaction. The number is padded to four digits, so 7 gives
    // word0007 and slovo0007. Alphabetical order therefore follows the numbers, and the prefix
    // word01 matches exactly word0100 to word0199.
    void AddWords(int count) {
        TTransaction transaction(dict_.Connection());
        for (int i = 0; i < count; ++i) {
            const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            dict_.AddPair(U("word") + number, U("slovo") + number);
        }
        transaction.Commit();
    }
    TTestDictionary dict_;
};

TEST_F(LookupWorkersTest, SearchFillsTheTermTreeAndEndsWithItsCaption) {
    dict_.AddPair(U("dog"), U("pes"));
    dict_.AddPair(U("dogma"), U("dogma"));
    dict_.AddPair(U("cat"), U("kočka"));
    TLookupDriver driver(dict_);
    // Counts searching turning on and then off.
    QSignalSpy searching(&driver.Lookup(), &TLookup::searchingChanged);

    driver.Search(U("dog"));

    EXPECT_THAT(ChildTexts(driver.Terms()), ElementsAre(U("dog"), U("dogma")));
    EXPECT_EQ(driver.Lookup().TermCaption(), U("Výrazy: 2"));
    EXPECT_EQ(driver.Lookup().EffectiveSearchText(), U("dog"));
    EXPECT_EQ(driver.Lookup().TermChannel().RootsAdded(), 2);
    // The last two statuses are the searching message and then an empty one that clears it at the
    // end.
    EXPECT_EQ(driver.ui.statuses.mid(driver.ui.statuses.size() - 2),
              QStringList({U("Probíhá vyhledávání..."), QString()}));
    ASSERT_EQ(searching.count(), 2);
    EXPECT_TRUE(searching[0][0].toBool());
    EXPECT_FALSE(searching[1][0].toBool());
    EXPECT_FALSE(driver.engine.IsSearching());
}

TEST_F(LookupWorkersTest, ALookupThatFindsNothingShowsZero) {
    dict_.AddPair(U("dog"), U("pes"));
    TLookupDriver driver(dict_);
    driver.Search(U("xyz"));
    EXPECT_THAT(ChildTexts(driver.Terms()), IsEmpty());
    // A finished lookup shows its count even when it is 0, unlike a cleared tree, whose caption
    // has no number.
    EXPECT_EQ(driver.Lookup().TermCaption(), U("Výrazy: 0"));
}

TEST_F(LookupWorkersTest, StopDuringHandOversKeepsWhatWasAdded) {
    AddWords(2000);
    TLookupDriver driver(dict_);
    bool stopQueued = false;
    QObject::connect(
        &driver.Terms(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex &parent) {
            // Child rows are translations under a term; only the first top-level row queues the
            // stop.
            if (parent.isValid() || stopQueued) return;
            stopQueued = true;
            // Queued, so StopSearch runs from the event loop after the insertion signal returns,
            // not inside the model's signal.
            QMetaObject::invokeMethod(
                &driver.engine, [&] { driver.engine.StopSearch(); }, Qt::QueuedConnection);
        });

    driver.Search(U("word"));

    const int kept = driver.Terms().rowCount();
    EXPECT_GE(kept, 1);
    // Fewer than all 2000 shows that the stop came during the hand-overs; the caption and the root
    // count must still match what was kept.
    EXPECT_LT(kept, 2000);
    EXPECT_EQ(driver.Lookup().TermChannel().RootsAdded(), kept);
    EXPECT_EQ(driver.Lookup().TermCaption(), QStringLiteral("Výrazy: %1").arg(kept));
    EXPECT_FALSE(driver.engine.IsSearching());
}

TEST_F(LookupWorkersTest, StartsDuringALookupRunOnlyTheLastOneOnceTheWorkersHaveEnded) {
    AddWords(2000);
    TLookupDriver driver(dict_);
    QSignalSpy starts(&driver.Lookup(), &TLookup::searchStarted);

    driver.engine.StartSearch(U("word"));
    // Both later starts come while the first lookup runs. Only the last one, word02, is started,
    // and only after the first lookup's workers have ended.
    driver.engine.StartSearch(U("word01"));
    driver.engine.StartSearch(U("word02"));
    EXPECT_TRUE(driver.engine.IsSearching());
    driver.WaitForSearch();

    ASSERT_EQ(starts.count(), 2);
    EXPECT_EQ(starts[0][0].toString(), U("word"));
    EXPECT_EQ(starts[1][0].toString(), U("word02"));
    // word02 matches word0200 to word0299, giving 100 rows with word0200 first.
    EXPECT_EQ(driver.Terms().rowCount(), 100);
    EXPECT_EQ(driver.Terms().GetNodeText(driver.Terms().index(0, 0)), U("word0200"));
}

TEST_F(LookupWorkersTest, AStartAskedForWhileStopSearchWaitsIsDropped) {
    AddWords(2000);
    TLookupDriver driver(dict_);
    QSignalSpy starts(&driver.Lookup(), &TLookup::searchStarted);
    driver.engine.StartSearch(U("word"));
    // Runs inside the stop's wait for the workers.
    QMetaObject::invokeMethod(
        &driver.engine, [&] { driver.engine.StartSearch(U("word01")); }, Qt::QueuedConnection);

    driver.engine.StopSearch();

    EXPECT_FALSE(driver.engine.IsSearching());
    // Only the first start got through; the queued start was dropped, so nothing is searching
    // afterwards.
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts[0][0].toString(), U("word"));
}

TEST_F(LookupWorkersTest, ALookupKeepsTheSubjectFieldsItWasStartedWith) {
    TTransaction transaction(dict_.Connection());
    for (int i = 0; i < 1000; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        // The last argument is the subject field: every word gets one translation in field 1 and
        // one in field 2.
        dict_.AddPair(U("word") + number, U("slovo") + number, 1);
        dict_.AddPair(U("word") + number, U("věc") + number, 2);
    }
    transaction.Commit();
    TLookupDriver driver(dict_);
    // Fields 0 and 1 are selected, so each term should show only its field-1 translation.
    driver.engine.SetSelectedDicts(SetWith(0, 1));
    // The selection changes while the first finds arrive.
    bool changed = false;
    QObject::connect(&driver.Terms(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &parent) {
                         // Switches to field 2 once, on the first top-level row, while the lookup
                         // is still handing in terms.
                         if (parent.isValid() || changed) return;
                         changed = true;
                         driver.engine.SetSelectedDicts(SetWith(0, 2));
                     });

    driver.Search(U("word"));

    ASSERT_TRUE(changed);
    ASSERT_EQ(driver.Terms().rowCount(), 1000);
    for (int row = 0; row < driver.Terms().rowCount(); ++row) {
        const QModelIndex term = driver.Terms().index(row, 0);
        ASSERT_EQ(driver.Terms().rowCount(term), 1) << row;
        // All 1000 terms still hold only their field-1 translation, because the lookup went on
        // with the selection it started with.
        EXPECT_EQ(driver.Terms().GetNodeProfession(driver.Terms().index(0, 0, term)), 1) << row;
    }
}

TEST_F(LookupWorkersTest, TwoHundredStartsAndStopsLeaveNoWorkerBehind) {
    AddWords(300);
    dict_.AddKeyword(1, 1, 2);  // word0000 occurs in the phrase word0001
    TLookupDriver driver(dict_);
    int stoppedWithTerms = 0;
    for (int cycle = 0; cycle < 200; ++cycle) {
        // cycle % 4 picks when the stop comes. Cases 2 and 3 wait for finds or for the end, and
        // these 100 cycles are what the count of stops with terms expects.
        driver.engine.StartSearch(U("word"));
        // Stops at once, after one round of events, during the term hand-overs, and while
        // the phrase worker runs.
        switch (cycle % 4) {
            case 1:
                QCoreApplication::processEvents();
                break;
            case 2:
                ASSERT_TRUE(ProcessEventsUntil(
                    [&] { return driver.Terms().rowCount() > 0 || !driver.engine.IsSearching(); },
                    TestWaitMs));
                break;
            case 3:
                ASSERT_TRUE(ProcessEventsUntil(
                    [&] { return driver.Phrases().rowCount() > 0 || !driver.engine.IsSearching(); },
                    TestWaitMs));
                break;
        }
        driver.engine.StopSearch();
        // Each stop must leave nothing searching before the next start.
        ASSERT_FALSE(driver.engine.IsSearching()) << cycle;
        stoppedWithTerms += driver.Terms().rowCount() > 0 ? 1 : 0;
    }
    EXPECT_GE(stoppedWithTerms, 100);
    // After all the cycles, a normal search still gets its full 100 finds.
    driver.Search(U("word01"));
    EXPECT_EQ(driver.Terms().rowCount(), 100);
}

TEST_F(LookupWorkersTest, ClosingTheDictionaryStopsTheSearchFirst) {
    AddWords(500);
    TLookupDriver driver(dict_);
    driver.engine.StartSearch(U("word"));
    // Closing during the search both ends the search and closes the term worker's connection, with
    // no waiting for events.
    driver.engine.CloseDictionary();
    EXPECT_FALSE(driver.engine.IsSearching());
    EXPECT_FALSE(driver.engine.Data().TermWorkerConnection().IsOpen());

    driver.engine.OpenDictionary(false);
    // The reopened file can be searched again; word0499 is the only term with that prefix.
    driver.Search(U("word0499"));
    EXPECT_THAT(ChildTexts(driver.Terms()), ElementsAre(U("word0499")));
}

TEST_F(LookupWorkersTest, AFinishedLookupLeavesNothingBehindWhenItsTreeIsClearedOrItsFileCloses) {
    dict_.AddPair(U("dog"), U("pes"));
    dict_.AddPair(U("dog house"), U("bouda"));
    dict_.AddKeyword(1, 1, 3);  // "dog" occurs in the phrase "dog house"
    dict_.AddGrammar(U("dog"), U("podstatné jméno"));
    // The trees hold IDs of the open file only: another file would name other terms by them.
    const std::function<void(TLookupDriver &)> ways[] = {
        [](TLookupDriver &driver) { driver.Lookup().ClearResultTree(driver.Terms()); },
        [](TLookupDriver &driver) { driver.engine.CloseDictionary(); },
        [](TLookupDriver &driver) {
            TTestDictionary other;
            other.AddPair(U("cat"), U("kočka"));
            // The other file is written and closed before the engine is pointed at it.
            other.CloseConnection();
            driver.engine.SetDataSource(other.Path());
            driver.engine.OpenDictionary(false);
        },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way);
        TLookupDriver driver(dict_);
        // "do" is shorter than the term found, so the tree is tinted.
        driver.Search(U("do"));
        ASSERT_GT(driver.Terms().rowCount(), 0);
        // The tint and the grammar note are checked as set first, so the checks after each way
        // show that they were reset.
        ASSERT_FALSE(driver.Lookup().TermTint() == TTreeTint::Window());
        ASSERT_FALSE(driver.Lookup().Grammar().Text().isEmpty());

        ways[way](driver);

        EXPECT_EQ(driver.Terms().rowCount(), 0);
        EXPECT_EQ(driver.Lookup().TermTint(), TTreeTint::Window());
        EXPECT_EQ(driver.Lookup().Grammar().Text(), QString());
        EXPECT_EQ(driver.Lookup().TermCaption(), U("Výrazy: "));
        // Clearing only the term tree leaves the phrase tree unchecked; the phrase tree and its
        // caption are checked for the other two ways.
        if (way > 0) {
            EXPECT_EQ(driver.Phrases().rowCount(), 0);
            EXPECT_EQ(driver.Lookup().PhraseCaption(), U("Spojení a fráze: "));
        }
    }
}

TEST_F(LookupWorkersTest, ChangingTheDirectionStopsTheSearchAndEmptiesTheTrees) {
    AddWords(500);
    TLookupDriver driver(dict_);
    QSignalSpy caption(&driver.engine.Languages(), &TLanguagePair::windowCaptionChanged);
    driver.engine.StartSearch(U("word"));
    // Switched while the lookup is running.
    driver.engine.SetDirection(TDirection::FromLang2);
    // The stop is asked for, not waited for; what the stopped workers still hand in is cleared.
    EXPECT_EQ(driver.Terms().rowCount(), 0);
    driver.WaitForSearch();
    EXPECT_EQ(driver.engine.Direction(), TDirection::FromLang2);
    EXPECT_EQ(driver.Terms().rowCount(), 0);
    EXPECT_EQ(driver.Phrases().rowCount(), 0);
    EXPECT_EQ(driver.Lookup().TermCaption(), U("Výrazy: "));
    // The window caption changed once, for the new direction.
    EXPECT_EQ(caption.count(), 1);

    driver.Search(U("slovo"));
    EXPECT_EQ(driver.Terms().rowCount(), 500);
    // The new direction searches the second language: slovo finds all 500 terms, on the Lang2
    // side.
    EXPECT_EQ(driver.Terms().GetNodeSide(driver.Terms().index(0, 0)), TLanguageSide::Lang2);
}

// A failure on either side of a hand-over ends the term lookup, goes to the diagnostics log
// and keeps what was added before it.
struct TLookupFailure {
    // The test name suffix. The fields after it hold the SQL that breaks the file, the text the
    // log line must contain, the terms left, and the expected caption.
    const char *name;
    const char *breakage;
    const char *logged;
    std::vector<const char *> terms;
    const char *caption;
};

class LookupFailureTest : public LookupWorkersTest,
                          public testing::WithParamInterface<TLookupFailure> {};

TEST_P(LookupFailureTest, GoesToTheDiagnosticsLogAndEndsTheLookup) {
    const TLookupFailure &failure = GetParam();
    dict_.AddPair(U("dog"), U("pes"));
    dict_.AddPair(U("dogma"), U("dogma"));
    TLookupDriver driver(dict_);
    QSignalSpy lines(&driver.Lookup(), &TLookup::diagnosticLine);
    // The file is broken after the driver has opened it, so opening succeeds and the failure comes
    // during the lookup.
    dict_.Execute(U(failure.breakage));
    driver.Search(U("dog"));
    ASSERT_EQ(lines.count(), 1);
    EXPECT_TRUE(lines[0][0].toString().contains(U(failure.logged)));
    // The failure reaches only the log, never a message box.
    EXPECT_TRUE(driver.ui.messages.empty());
    QStringList terms;
    for (const char *term : failure.terms) terms << U(term);
    EXPECT_EQ(ChildTexts(driver.Terms()), terms);
    EXPECT_EQ(driver.Lookup().TermCaption(), U(failure.caption));
    EXPECT_FALSE(driver.engine.IsSearching());
}

// Each case's name becomes the test name suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, LookupFailureTest,
    testing::Values(
        // The worker reads a term's translations through this index.
        TLookupFailure{
            "OnTheWorker", "DROP INDEX Translation_Term1", "Translation_Term1", {}, "Výrazy: 0"},
        // The first term's grammar note is read on the main thread, while the term is added.
        TLookupFailure{"WhileAdding", "DROP TABLE Grammar1", "Grammar1", {"dog"}, "Výrazy: 1"}),
    [](const testing::TestParamInfo<TLookupFailure> &info) { return info.param.name; });

}  // namespace
