/*
 * Tests the main window's search controller through the form fixture, by typing into the search
 * box, pressing keys and triggering commands. SetUp opens the window, sets the incremental search
 * delay to 500 ms and records every searchStarted signal of the engine's lookup, and StartedTexts
 * reads the first argument of each recorded emission. Lookups are awaited with qWaitFor or
 * WaitForSearch, and the tests check which texts started lookups, how many did, and the resulting
 * direction, search kind, word-root mode and command states.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QTest>

#include "tests/shell/TFormFixture.h"

namespace {

// The tests wait for the incremental timer with qWaitFor, whose default limit of five seconds is
// far above this delay.
constexpr int ShortestDelayMs = 500;

class SearchController : public TFormFixture {
protected:
    void SetUp() override {
        StartOpen();
        settings().Search().SetIncrementalSearchDelay(ShortestDelayMs);
        // The spy is made only after StartOpen, because the lookup it listens to belongs to the
        // window's engine.
        starts = std::make_unique<QSignalSpy>(&window->Engine().Lookup(), &TLookup::searchStarted);
    }
    TSettings &settings() { return window->Engine().Settings(); }
    QLineEdit &box() { return window->EditTerm(); }
    QStringList StartedTexts() const {
        QStringList texts;
        // The first argument of each emission is taken as the searched text.
        for (const QList<QVariant> &start : *starts) texts << start.at(0).toString();
        return texts;
    }
    void PressEnter(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&box(), Qt::Key_Return, modifiers);
    }

    std::unique_ptr<QSignalSpy> starts;
};

TEST_F(SearchController, TypingStartsOneLookupAfterThePause) {
    QTest::keyClicks(&box(), QStringLiteral("house"));
    // Right after typing, the timer is still running, so nothing has started yet.
    EXPECT_TRUE(starts->isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !starts->isEmpty(); }));
    WaitForSearch();
    // Nothing is left to start another.
    EXPECT_FALSE(window->SearchController().IncrementalSearchTimer().isActive());
    EXPECT_THAT(StartedTexts(), testing::ElementsAre(QStringLiteral("house")));
    // Two root rows match "house"; the term ids listed below show the fixture's dictionary holds
    // "house" and "household".
    EXPECT_EQ(window->Engine().Lookup().TermTree().rowCount(), 2);
}

TEST_F(SearchController, AClickIntoTheBoxSelectsItsTextSoTypingReplacesIt) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Becoming active puts the focus into the box and selects it on its own.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    QCoreApplication::processEvents();
    // Nothing else selects the text meanwhile.
    settings().Search().SetAfterSearchSelect(false);
    settings().Search().SetIncrementalSearch(false);
    box().setText(QStringLiteral("house"));
    window->Panels().TermTree().setFocus();
    ASSERT_FALSE(box().hasFocus());

    // The click lands 10 pixels in from the left, halfway down the box.
    QTest::mouseClick(&box(), Qt::LeftButton, Qt::NoModifier, QPoint(10, box().height() / 2));

    ASSERT_TRUE(box().hasFocus());
    // The selection follows the click at once, in the next round of events.
    QCoreApplication::processEvents();
    EXPECT_EQ(box().selectedText(), QStringLiteral("house"));
    QTest::keyClicks(&box(), QStringLiteral("heart"));
    EXPECT_EQ(box().text(), QStringLiteral("heart"));
}

TEST_F(SearchController, PatternKindStartsOnlyOnEnter) {
    // With the pattern kind, typing starts no timer and Enter alone starts the lookup.
    Command("SetSearchKindAny").trigger();
    QTest::keyClicks(&box(), QStringLiteral("*use*"));
    EXPECT_FALSE(window->SearchController().IncrementalSearchTimer().isActive());
    EXPECT_TRUE(starts->isEmpty());
    PressEnter();
    EXPECT_THAT(StartedTexts(), testing::ElementsAre(QStringLiteral("*use*")));
    EXPECT_EQ(settings().Search().SearchKind(), TSearchKind::Pattern);
}

TEST_F(SearchController, SwitchingToPatternsDuringThePauseEndsInAStandardLookup) {
    QTest::keyClicks(&box(), QStringLiteral("ho"));
    // The kind is switched while the timer waits; once the lookup starts, the kind is back to
    // Beginning and its command is checked.
    Command("SetSearchKindAny").trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !starts->isEmpty(); }));
    EXPECT_EQ(settings().Search().SearchKind(), TSearchKind::Beginning);
    EXPECT_TRUE(Command("SetSearchKindBeginning").isChecked());
}

TEST_F(SearchController, EnterRules) {
    // Incremental search is off, so only Enter can start a lookup; per the table, Shift+Enter and
    // Ctrl+Enter empty the box without a lookup, while Ctrl+Shift+Enter and plain Enter start
    // exactly one.
    settings().Search().SetIncrementalSearch(false);
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool empties;
        bool starts;
    };
    const Case cases[] = {
        {Qt::ShiftModifier, true, false},
        {Qt::ControlModifier, true, false},
        {Qt::ControlModifier | Qt::ShiftModifier, false, true},
        {Qt::NoModifier, false, true},
    };
    for (const Case &c : cases) {
        box().setText(QStringLiteral("door"));
        starts->clear();
        PressEnter(c.modifiers);
        WaitForSearch();
        // The modifiers are traced as an integer so a failure names its case.
        SCOPED_TRACE(int(c.modifiers));
        EXPECT_EQ(box().text().isEmpty(), c.empties);
        EXPECT_EQ(starts->size(), c.starts ? 1 : 0);
    }
}

TEST_F(SearchController, EnterWaitsForTheTimerWhenTypingStartsLookups) {
    // Incremental search stays on from SetUp, so Enter leaves the start to the timer.
    box().setText(QStringLiteral("door"));
    PressEnter();
    EXPECT_TRUE(starts->isEmpty());
}

TEST_F(SearchController, EscStartsAndStops) {
    // Three thousand pairs make the lookup last long enough for the second Esc to stop it before
    // all rows arrive.
    dict.AddNumberedPairs(3000);
    settings().Search().SetIncrementalSearch(false);
    box().setText(QStringLiteral("word"));
    QTest::keyClick(&box(), Qt::Key_Escape);
    ASSERT_EQ(starts->size(), 1);
    // The worker's end reaches the window only through its events, so it still runs here.
    ASSERT_TRUE(window->Engine().IsSearching());
    QTest::keyClick(&box(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Engine().IsSearching(); }));
    EXPECT_EQ(starts->size(), 1);
    // Fewer than 3000 rows show that the lookup was stopped and not allowed to finish.
    EXPECT_LT(window->Engine().Lookup().TermTree().rowCount(), 3000);
}

TEST_F(SearchController, ReversingTheDirectionDuringALookupStopsItAndEmptiesBothTrees) {
    dict.AddNumberedPairs(3000);
    settings().Search().SetIncrementalSearch(false);
    box().setText(QStringLiteral("word"));
    // The test waits for the first rows, so the direction changes while the lookup still runs.
    Command("Start").trigger();
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return window->Engine().Lookup().TermTree().rowCount() > 0; }));
    // A second click while the first waits for the lookup to end reverses nothing more.
    Command("SetLanguage1").trigger();
    Command("SetLanguage2").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Engine().IsSearching(); }));
    EXPECT_EQ(window->Engine().Direction(), TDirection::FromLang2);
    EXPECT_EQ(window->Engine().Lookup().TermTree().rowCount(), 0);
    EXPECT_EQ(window->Engine().Lookup().PhraseTree().rowCount(), 0);
    // Only the Language 2 command may be checked once the lookup has ended.
    EXPECT_TRUE(Command("SetLanguage2").isChecked());
    EXPECT_FALSE(Command("SetLanguage1").isChecked());
}

TEST_F(SearchController, CtrlAInTheSearchBoxReversesTheDirection) {
    box().setFocus();
    // Ctrl+A in the box reverses the direction, from the default language 1 to language 2.
    QTest::keyClick(&box(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->Engine().Direction(), TDirection::FromLang2);
}

TEST_F(SearchController, WordRootCommandsAreAPairOfToggles) {
    struct Step {
        const char *command;
        TWordRoot mode;
    };
    // Traced: Left turns the default left mode off, Left again turns it on, Right switches to
    // right, and Right again turns it off; at each step each command is checked only for its own
    // mode.
    const Step steps[] = {{"SetWordRootLeft", TWordRoot::Off},  // on by default, now off
                          {"SetWordRootLeft", TWordRoot::Left},
                          {"SetWordRootRight", TWordRoot::Right},
                          {"SetWordRootRight", TWordRoot::Off}};
    for (const Step &step : steps) {
        Command(step.command).trigger();
        SCOPED_TRACE(step.command);
        EXPECT_EQ(settings().Search().WordRoot(), step.mode);
        EXPECT_EQ(Command("SetWordRootLeft").isChecked(), step.mode == TWordRoot::Left);
        EXPECT_EQ(Command("SetWordRootRight").isChecked(), step.mode == TWordRoot::Right);
    }
}

TEST_F(SearchController, FindFromTreeviewLooksUpTheEntryInItsLanguage) {
    dict.AddPair(QStringLiteral("home"), QStringLiteral("domov"));
    // Term IDs in order of adding: house, household, door, home.
    const qint64 houseId = 1;
    const qint64 home = 4;
    // The cross reference links "home" to the existing "house" with the comment "der", so it shows
    // as the first child of the "home" node.
    dict.AddTranslation({.reference = 1, .term1 = home, .term2 = houseId, .comment = "der"});
    dict.CloseConnection();
    window->SearchController().StartSearch(QStringLiteral("home"));
    WaitForSearch();
    TResultTreeModel &terms = window->Engine().Lookup().TermTree();
    const QModelIndex crossReference = terms.index(0, 0, terms.index(0, 0));
    ASSERT_EQ(terms.GetNodeText(crossReference), QStringLiteral("» house |der"));

    TResultTreeView &tree = window->Panels().TermTree();
    tree.setFocus();
    tree.setCurrentIndex(crossReference);
    // Clearing the spy leaves only the lookup that the command starts.
    starts->clear();
    Command("FindFromTreeview").trigger();
    EXPECT_EQ(box().text(), QStringLiteral("house"));
    // The entry is looked up in its own language, so the direction becomes From Language 1.
    EXPECT_EQ(window->Engine().Direction(), TDirection::FromLang1);
    EXPECT_THAT(StartedTexts(), testing::ElementsAre(QStringLiteral("house")));
}

TEST_F(SearchController, SelectsTheSearchTextAfterTheDelay) {
    settings().Search().SetAfterSearchSelectDelay(1000);
    QTest::keyClicks(&box(), QStringLiteral("door"));
    EXPECT_FALSE(box().hasSelectedText());
    // The selection must come after the one-second delay and within the three-second limit of the
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([this] { return box().selectedText() == "door"; }, 3000));
}

}  // namespace
