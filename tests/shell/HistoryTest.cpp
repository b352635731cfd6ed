/*
 * Drives a full main window through TFormFixture to check the history lists of looked-up terms. It
 * covers their path into the profile file and into the list widgets, their survival across a
 * restart, and their captions. It also covers the ShowHistory command, setting and docks, the
 * restore of an older layout, the renewed lookup on a double-click, and the SaveToIni command. The
 * History fixture writes lists into the "MyProfile" profile before a window starts. It reads the
 * file back through fresh copies, and it finds widgets by object name.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "settings/UPropertyStore.h"
#include "tests/shell/TFormFixture.h"

namespace {

using testing::ElementsAre;

// The profile that StoreLists, ProfileOnDisk and the stored settings all use.
const QString Profile = QStringLiteral("MyProfile");

// What the user's double-click delivers: a click, then the double-click and its release.
void DoubleClick(QWidget &widget, const QPoint &at) {
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

class History : public TFormFixture {
protected:
    // The file that the SaveToIni case later replaces with a folder to make it unwritable.
    QString ProfilesFile() const { return folder.filePath(QStringLiteral("profiles.conf")); }
    // Puts history lists into the profile the window will load.
    void StoreLists(const TStoredProperties &lists) {
        // Sync runs before the store goes out of scope, so the lists are in the file before any
        // window starts and reads it.
        TProfileStore store(ProfilesFile(), Profile);
        WriteHistoryLists(store, lists);
        store.Sync();
    }
    // The profile as its file holds it now: read from a copy, so that what the process holds
    // in memory for the file does not count.
    std::unique_ptr<TProfileStore> ProfileOnDisk() {
        // copies_ gives each copy a new name, because QFile::copy does not overwrite an existing
        // file and a second copy in one case would otherwise fail.
        const QString copy = folder.filePath(QStringLiteral("copy%1.conf").arg(++copies_));
        EXPECT_TRUE(QFile::copy(ProfilesFile(), copy));
        return std::make_unique<TProfileStore>(copy, Profile);
    }
    TStoredProperties StoredOnDisk() {
        TStoredProperties stored;
        ReadStoredProperties(*ProfileOnDisk(), stored);
        return stored;
    }
    template <typename TWidget>
    TWidget &Find(const char *name) {
        // Searches every descendant of the main window by object name.
        auto *widget = window->findChild<TWidget *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    QStringList Items(const char *list) {
        QStringList texts;
        QListWidget &box = Find<QListWidget>(list);
        // Rows are read top to bottom, so ElementsAre also checks the order; the restart case
        // shows the newest entry first.
        for (int row = 0; row < box.count(); ++row) texts << box.item(row)->text();
        return texts;
    }
    void LookUp(const QString &text) {
        // The wait lets the finished lookup reach the history before a case asserts.
        window->SearchController().StartSearch(text);
        WaitForSearch();
    }
    TCaptureSettings &Capture() { return window->Engine().Settings().Capture(); }

private:
    int copies_ = 0;
};

// Switching the search kind in between routes "*oo*" into the pattern list, so each list holds
// only its own lookup.
TEST_F(History, TheListsAreInTheProfileFileRightAfterALookup) {
    StartOpen();
    LookUp(QStringLiteral("house"));
    Command("SetSearchKindAny").trigger();
    LookUp(QStringLiteral("*oo*"));

    const TStoredProperties stored = StoredOnDisk();
    EXPECT_THAT(stored.lang1History, ElementsAre(QStringLiteral("house")));
    EXPECT_THAT(stored.lang1PatternHistory, ElementsAre(QStringLiteral("*oo*")));
    EXPECT_THAT(Items("Lang1HistoryListBox"), ElementsAre(QStringLiteral("house")));
    EXPECT_THAT(Items("Lang1PatternHistory"), ElementsAre(QStringLiteral("*oo*")));
}

// The first window is closed and destroyed before the second starts, so the second sees only what
// the first left in the profile file.
TEST_F(History, TheListsAndTheShownDocksSurviveARestart) {
    StartOpen();
    Command("ShowHistory").trigger();
    LookUp(QStringLiteral("house"));
    LookUp(QStringLiteral("door"));
    window->close();
    window.reset();

    StartOpen();
    EXPECT_THAT(Items("Lang1HistoryListBox"),
                ElementsAre(QStringLiteral("door"), QStringLiteral("house")));
    EXPECT_THAT(window->History().History().WorkingList(),
                ElementsAre(QStringLiteral("door"), QStringLiteral("house")));
    EXPECT_TRUE(Find<QDockWidget>("dxPanelHistory").isVisible());
    EXPECT_TRUE(Command("ShowHistory").isChecked());
}

TEST_F(History, TheListsAreCaptionedWithTheLanguagesOfTheOpenDictionary) {
    // Properties changed from the default test dictionary, so the captions come from this file.
    // The connection is closed so the window can open it.
    TNewDictionary germanCzech = TTestDictionary::DefaultProperties();
    germanCzech.langCombination = 1;
    germanCzech.lang1Id = 2;
    TTestDictionary german(germanCzech, QStringLiteral("nemecko.tvd"));
    german.CloseConnection();
    Start(german.Path());
    ASSERT_TRUE(window->Engine().IsDictionaryOpen());
    const std::pair<const char *, QString> captions[] = {
        {"AdvPanelLang1History", QStringLiteral("Němčina")},
        {"AdvPanelLang2History", QStringLiteral("Čeština")},
        {"AdvPanelLang1PatternHistory", QStringLiteral("Němčina")},
        {"AdvPanelLang2PatternHistory", QStringLiteral("Čeština")}};
    // Each panel's first QLabel is its caption; the normal and pattern lists of one language share
    // a caption.
    for (const auto &[panel, caption] : captions)
        EXPECT_EQ(Find<QWidget>(panel).findChild<QLabel *>()->text(), caption) << panel;
}

// The steps run in order, each from the state the previous one left. After each step, both docks,
// the command's check mark and the stored setting are compared.
TEST_F(History, TheDocksTheCheckMarkAndTheSettingMoveTogether) {
    StartOpen();
    QDockWidget &normal = Find<QDockWidget>("dxPanelHistory");
    QDockWidget &pattern = Find<QDockWidget>("dxPanelPatternHistory");
    struct Step {
        const char *name;
        std::function<void()> act;
        bool shown;
        bool patternShown;
    };
    const Step steps[] = {
        {"at first", [] {}, false, false},
        {"the command", [&] { Command("ShowHistory").trigger(); }, true, true},
        {"the command again", [&] { Command("ShowHistory").trigger(); }, false, false},
        {"the setting", [&] { Capture().SetShowHistory(true); }, true, true},
        // The close button closes its own dock only.
        {"the close button", [&] { normal.close(); }, false, true},
        {"the command after a close", [&] { Command("ShowHistory").trigger(); }, true, true},
    };
    // Steps where the two docks differ show that the check mark and the setting follow the normal
    // history dock, not the pattern one.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(normal.isVisible(), step.shown);
        EXPECT_EQ(pattern.isVisible(), step.patternShown);
        EXPECT_EQ(Command("ShowHistory").isChecked(), step.shown);
        EXPECT_EQ(Capture().ShowHistory(), step.shown);
    }
}

// A layout saved before the history docks existed.
QByteArray LayoutWithoutHistory() {
    // A throwaway window: only the bytes from saveState are kept, and the docks, parented to it,
    // go with it.
    QMainWindow site;
    QDockWidget *docks[3];
    const char *names[] = {"dxPanelTerm", "dxPanelPhrase", "dxPanelInfo"};
    for (int i = 0; i < 3; ++i) {
        docks[i] = new QDockWidget(&site);
        docks[i]->setObjectName(QLatin1String(names[i]));
        docks[i]->setWidget(new QWidget(docks[i]));
    }
    // The phrase tree below the term tree, where the designed layout has it beside.
    site.addDockWidget(Qt::TopDockWidgetArea, docks[0]);
    site.splitDockWidget(docks[0], docks[1], Qt::Vertical);
    site.splitDockWidget(docks[1], docks[2], Qt::Vertical);
    return site.saveState();
}

TEST_F(History, ALayoutSavedWithoutTheHistoryStillRestores) {
    // The same old layout is tried with the setting off and on. The window is destroyed at the end
    // of each pass, so the next pass starts fresh.
    for (const bool showHistory : {false, true}) {
        SCOPED_TRACE(showHistory);
        StoreSetting(Profile, QStringLiteral("ShowHistory"), BooleanText(showHistory));
        // Written before the window starts, so it is the layout restored at start-up.
        TProfileStore(ProfilesFile(), Profile).WritePanels(LayoutWithoutHistory());
        TFormDictionary &form = StartOpen();
        // Lets the restored layout take effect before dock positions are read.
        QApplication::processEvents();
        TResultPanels &panels = form.Panels();
        EXPECT_GT(panels.PanelPhrase().y(), panels.PanelTerm().y());
        EXPECT_EQ(Find<QDockWidget>("dxPanelHistory").isVisible(), showHistory);
        EXPECT_EQ(Command("ShowHistory").isChecked(), showHistory);
        window.reset();
    }
}

TEST_F(History, ADoubleClickedEntryIsLookedUpAgain) {
    // AtOnce: the search has started by the time the double-click returns. AfterThePause: it
    // starts only after the incremental search delay. Never: no search starts and the search box
    // stays empty.
    enum TStart { AtOnce, AfterThePause, Never };
    struct Case {
        const char *name;
        const char *list;
        const char *dock;
        // Empty: the list is empty.
        QString entry;
        bool incrementalSearch;
        TDirection direction;
        TSearchKind kind;
        TStart start;
        bool open = true;
    };
    const QString pattern = QStringLiteral("*ouse"), czech = QStringLiteral("dům");
    const auto From1 = TDirection::FromLang1, From2 = TDirection::FromLang2;
    const auto Beginning = TSearchKind::Beginning, Pattern = TSearchKind::Pattern;
    // Read together, the cases show that an entry from a pattern list sets the Pattern kind and an
    // entry from a second-language list sets FromLang2. In the listed cases, only the
    // second-language list with automatic start on waits for the pause.
    const Case cases[] = {
        {"a pattern, automatic start on", "Lang1PatternHistory", "dxPanelPatternHistory", pattern,
         true, From1, Pattern, AtOnce},
        {"a pattern, automatic start off", "Lang1PatternHistory", "dxPanelPatternHistory", pattern,
         false, From1, Pattern, AtOnce},
        {"the other language, automatic start off", "Lang2HistoryListBox", "dxPanelHistory", czech,
         false, From2, Beginning, AtOnce},
        {"the other language, automatic start on", "Lang2HistoryListBox", "dxPanelHistory", czech,
         true, From2, Beginning, AfterThePause},
        {"an empty list",
         "Lang2PatternHistory",
         "dxPanelPatternHistory",
         {},
         false,
         From1,
         Beginning,
         Never},
        {"no dictionary open", "Lang2HistoryListBox", "dxPanelHistory", czech, false, From1,
         Beginning, Never, false},
    };
    // Stored once; every window started in the loop loads these lists.
    TStoredProperties lists;
    lists.lang1PatternHistory = QStringList{pattern};
    lists.lang2History = QStringList{czech};
    StoreLists(lists);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.open) {
            StartOpen();
        } else {
            // A file that does not exist in the folder, so the window starts with no dictionary
            // open.
            StoreSetting(Profile, QStringLiteral("DataSource"),
                         folder.filePath(QStringLiteral("deleted.tvd")));
            Start();
        }
        TSearchSettings &search = window->Engine().Settings().Search();
        search.SetIncrementalSearch(c.incrementalSearch);
        // A 500 ms delay is long enough that, in the AfterThePause case, no start has been seen
        // yet when the double-click returns.
        search.SetIncrementalSearchDelay(500);
        Command("ShowHistory").trigger();
        // Raising the dock puts its list in front, so it can be exposed and clicked.
        Find<QDockWidget>(c.dock).raise();
        QListWidget &list = Find<QListWidget>(c.list);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        // Attached just before the click, so only the starts that the double-click causes are
        // counted.
        QSignalSpy starts(&window->Engine().Lookup(), &TLookup::searchStarted);

        // With the list empty, the viewport's centre lies over no item.
        const QPoint at = c.entry.isEmpty() ? list.viewport()->rect().center()
                                            : list.visualItemRect(list.item(0)).center();
        DoubleClick(*list.viewport(), at);

        EXPECT_EQ(search.Direction(), c.direction);
        EXPECT_EQ(search.SearchKind(), c.kind);
        if (c.start == Never) {
            EXPECT_EQ(window->EditTerm().text(), QString());
            EXPECT_TRUE(starts.isEmpty());
        } else {
            EXPECT_EQ(window->EditTerm().text(), c.entry);
            EXPECT_EQ(window->focusWidget(), &window->EditTerm());
            EXPECT_EQ(starts.isEmpty(), c.start == AfterThePause);
            // Already true for AtOnce; for AfterThePause this waits out the delay.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !starts.isEmpty(); }));
            // The first argument of searchStarted is the text searched for.
            EXPECT_EQ(starts.at(0).at(0).toString(), c.entry);
            EXPECT_EQ(window->Engine().Lookup().Request().direction, c.direction);
            WaitForSearch();
            EXPECT_GT(window->Engine().Lookup().TermTree().rowCount(), 0);
        }
        window.reset();
    }
}

// sounds counts confirmations across both halves; the second half expects it to stay at 1.
TEST_F(History, SaveToIniWritesTheProfileAndConfirmsOnlyThen) {
    int sounds = 0;
    StartOpen();
    window->SaveSettingsCommand().SetConfirmationSound([&] { ++sounds; });
    LookUp(QStringLiteral("house"));
    Command("SaveToIni").trigger();
    EXPECT_EQ(sounds, 1);
    // The list is stored as lines each ending in "\r\n": one entry "house" gives "house\r\n".
    EXPECT_EQ(ProfileOnDisk()->Read(QStringLiteral("Lang1History")), QStringLiteral("house\r\n"));
    window.reset();

    // A profiles file that cannot be written: a folder in its place.
    ASSERT_TRUE(QFile::remove(ProfilesFile()));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("profiles.conf")));
    {
        // Scoped to Start, so only the dialog shown while starting is dismissed. The later
        // rejecter instead records whether SaveToIni shows one.
        TDialogRejecter openDialog;
        Start();
    }
    window->SaveSettingsCommand().SetConfirmationSound([&] { ++sounds; });
    const TDialogRejecter message;
    Command("SaveToIni").trigger();
    EXPECT_EQ(sounds, 1);
    // A failed write neither plays the confirmation nor shows a message.
    EXPECT_FALSE(message.Seen());
}

}  // namespace
