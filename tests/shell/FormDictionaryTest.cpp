/*
 * Tests the main dictionary window TFormDictionary against stored profile settings and the test
 * dictionary from TFormFixture. The tests cover starting with and without an openable database,
 * the title, which commands are enabled, always-on-top, minimising on deactivation, focus and tab
 * after a restore, the diacritics box, the subject-field buttons, the info panel's height, the
 * panel captions and the error log. Most tests store settings with StoreSetting, then call Start
 * or StartOpen and inspect the window through Command and the form's accessors. Tests that start
 * several windows reset window between runs, so each start begins afresh.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QTest>

#include "settings/UProfileName.h"
#include "tests/shell/TFormFixture.h"

namespace {

using FormDictionary = TFormFixture;

TEST_F(FormDictionary, AStartWithoutAnOpenableDictionaryStaysClosed) {
    struct Case {
        const char *name;
        QString dataSource;
        bool asks;
        // "Otevřít" works only for a data source other than the command-line file (empty).
        bool canOpenAnother;
    };
    // In the first case no data source is stored, so the start asks for a file and the rejecter
    // cancels it; in the second the stored path does not exist, so no dialog comes up.
    const Case cases[] = {
        {"first start, dialog cancelled", {}, true, false},
        {"profile's file deleted", folder.filePath(QStringLiteral("deleted.tvd")), false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty dataSource stands for "nothing stored".
        if (!c.dataSource.isEmpty()) {
            StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("DataSource"), c.dataSource);
        }
        // Created before Start so that it catches a dialog raised during the start.
        TDialogRejecter rejecter;
        TFormDictionary &form = Start();
        EXPECT_EQ(rejecter.Seen(), c.asks);
        EXPECT_EQ(form.StatusPanel().text(), QStringLiteral("Soubor databáze neexistuje!"));
        EXPECT_FALSE(form.EditTerm().isEnabled());
        EXPECT_FALSE(Command("Start").isEnabled());
        EXPECT_EQ(Command("FileOpen").isEnabled(), c.canOpenAnother);
        // Destroys the window so the next case starts a new one.
        window.reset();
    }
}

TEST_F(FormDictionary, OpensTheProfilesDictionaryAndEnablesSearching) {
    StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("OriginalDatabaseName"),
                 QStringLiteral("Anglicko-český"));
    TFormDictionary &form = StartOpen();
    EXPECT_EQ(form.StatusPanel().text(), QStringLiteral("Úspěšně otevřeno ") + dict.Path());
    EXPECT_TRUE(form.EditTerm().isEnabled());
    EXPECT_TRUE(form.EditTerm().hasFocus());
    for (const char *name : {"Start", "SetLanguage1", "SetWordRootLeft", "Sort", "DictBtn1"}) {
        EXPECT_TRUE(Command(name).isEnabled()) << name;
    }
    // Without ChangeTitle the title is "Tolvan 2009 " followed by the stored OriginalDatabaseName.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tolvan 2009 Anglicko-český"));
}

TEST_F(FormDictionary, AStartForADictionaryFileKeepsToThatFile) {
    // Starting with a file path instead of a profile name ties the window to that file, so
    // FileOpen stays disabled.
    TFormDictionary &form = Start(dict.Path());
    EXPECT_TRUE(form.Engine().IsDictionaryOpen());
    EXPECT_FALSE(Command("FileOpen").isEnabled());
    // Closing writes the path into the profile whose name DeriveProfileName derives from that
    // path.
    form.close();
    const TProfileStore profile(folder.filePath(QStringLiteral("profiles.conf")),
                                DeriveProfileName(dict.Path()));
    EXPECT_EQ(profile.Read(QStringLiteral("DataSource")), dict.Path());
}

TEST_F(FormDictionary, OnlyTheDefaultProfileOffersSavingThePanelLayout) {
    // Both profiles get the same data source; only "default" shows SaveCurrentPanels.
    for (const QString &profile : {QStringLiteral("default"), QStringLiteral("Jana")}) {
        StoreSetting(profile, QStringLiteral("DataSource"), dict.Path());
        Start(profile);
        EXPECT_EQ(Command("SaveCurrentPanels").isVisible(), profile == "default")
            << profile.toStdString();
        window.reset();
    }
}

TEST_F(FormDictionary, QuittingDuringALookupStopsItBeforeTheSettingsAreWritten) {
    // 3000 pairs make the lookup last long enough to still be running when the close arrives.
    dict.AddNumberedPairs(3000);
    TFormDictionary &form = StartOpen();
    bool searchingWhileSaving = true;
    // windowStateRequested marks the moment the settings are saved, and the lambda records whether
    // the lookup was still running then; the flag starts true, so a signal that never comes fails
    // the check.
    QObject::connect(&form.Engine().Settings().Window(), &TWindowSettings::windowStateRequested,
                     [&] { searchingWhileSaving = form.Engine().IsSearching(); });
    form.SearchController().StartSearch(QStringLiteral("word"));
    ASSERT_TRUE(form.Engine().IsSearching());
    // The close stops the lookup before the save, hides the window, closes the dictionary and
    // empties the term tree.
    Command("ApplicationClose").trigger();
    EXPECT_FALSE(searchingWhileSaving);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Engine().IsDictionaryOpen());
    EXPECT_EQ(form.Engine().Lookup().TermTree().rowCount(), 0);
}

TEST_F(FormDictionary, AlwaysOnTopFollowsTheProfileAndTheCommand) {
    StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("AlwaysOnTop"), QStringLiteral("1"));
    TFormDictionary &form = StartOpen();
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Command("AlwaysOnTopAction").isChecked());
    // The window stays visible after the toggle, although changing a Qt widget's window flags
    // hides it until it is shown again.
    Command("AlwaysOnTopAction").trigger();
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(Command("AlwaysOnTopAction").isChecked());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormDictionary, MinimisesOnDeactivationAndTakesTheFocusBackOnRestore) {
    TFormDictionary &form = StartOpen();
    // With the setting off, deactivation does nothing; ticking the box turns the setting on, so
    // the next deactivation minimises.
    form.Behaviour().AppDeactivate();
    EXPECT_FALSE(form.isMinimized());
    form.findChild<QCheckBox *>(QStringLiteral("MinimizeOnDeactivateCheckBox"))->click();
    EXPECT_TRUE(form.Engine().Settings().Window().MinimizeOnDeactivate());
    form.Behaviour().AppDeactivate();
    EXPECT_TRUE(form.isMinimized());
    // Focus is moved to the tree so that the restore has to move it back to the search box.
    form.Panels().TermTree().setFocus();
    form.showNormal();
    EXPECT_TRUE(form.EditTerm().hasFocus());
}

TEST_F(FormDictionary, TheRibbonsDiacriticsBoxAndTheSettingFollowEachOther) {
    TFormDictionary &form = StartOpen();
    auto *box = form.findChild<QCheckBox *>(QStringLiteral("IgnoreDiacriticsCheckBox"));
    ASSERT_NE(box, nullptr);
    TSearchSettings &search = form.Engine().Settings().Search();
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_TRUE(search.IgnoreDiacritics());
    // Setting the value in code unticks the box, so the binding runs both ways.
    search.SetIgnoreDiacritics(false);
    EXPECT_FALSE(box->isChecked());
}

TEST_F(FormDictionary, ARestoreFromAnotherTabShowsTheSearchBoxsTabAndFocusesIt) {
    TFormDictionary &form = StartOpen();
    form.Ribbon().SetCurrentTab(1);  // "Nastavení"
    form.Panels().TermTree().setFocus();
    form.showMinimized();
    ASSERT_TRUE(form.isMinimized());

    form.showNormal();

    // The restore returns to tab 0, the one that holds the search box.
    EXPECT_EQ(form.Ribbon().CurrentTab(), 0);
    EXPECT_TRUE(form.EditTerm().hasFocus());
}

TEST_F(FormDictionary, SubjectFieldButtonsFollowTheSelection) {
    TFormDictionary &form = StartOpen();
    // The test dictionary holds fields 0 and 1 only.
    EXPECT_TRUE(Command("DictBtn1").isVisible());
    EXPECT_FALSE(Command("DictBtn4").isVisible());
    EXPECT_EQ(Command("DictBtn1").text(), QStringLiteral("Všeobecný"));
    Command("DictBtn1").trigger();
    EXPECT_TRUE(Command("DictBtn1").isChecked());
    // DictBtn1 stands for field 1, so the selection is the set with bit 1: 1U << 1 = 2.
    EXPECT_EQ(form.Engine().SelectedDicts(), TSmallSet(1U << 1));
}

TEST_F(FormDictionary, TheInfoPanelShowsOnlyWhileThereIsANoteAndKeepsItsHeight) {
    dict.AddGrammar(QStringLiteral("house"), QStringLiteral("podstatné jméno"));
    dict.CloseConnection();
    TFormDictionary &form = StartOpen();
    // A fixed size makes the panel heights comparable across steps.
    form.resize(713, 576);
    QDockWidget &info = form.Panels().PanelInfo();
    QDockWidget &terms = form.Panels().PanelTerm();
    // With no note the info panel is hidden, so terms.height() then gives the trees all the room.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !info.isVisible(); }));
    const int treesAlone = terms.height();

    form.SearchController().StartSearch(QStringLiteral("house"));
    WaitForSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return info.isVisible(); }));
    EXPECT_EQ(form.Panels().InfoWindow().toPlainText(), QStringLiteral("podstatné jméno"));
    // Waits for the layout to take the note's room from the trees.
    ASSERT_TRUE(QTest::qWaitFor([&] { return terms.height() < treesAlone; }));
    const int noteHeight = info.height();
    const int treesWithNote = terms.height();
    // Shrinking and growing the window again gives the gain to the trees, not to the note.
    form.resize(713, 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return terms.height() < treesAlone - 100; }));
    form.resize(713, 576);
    // After growing back, the trees return to the height they had beside the note.
    ASSERT_TRUE(QTest::qWaitFor([&] { return terms.height() == treesWithNote; })) << terms.height();
    EXPECT_EQ(info.height(), noteHeight);

    // Ctrl+A empties the tree and the note; the panel's room goes back to the trees.
    form.Engine().Lookup().ClearResultTree(form.Engine().Lookup().TermTree());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !info.isVisible(); }));
    // The trees get back exactly the height they had before any note was shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return terms.height() == treesAlone; })) << terms.height();
}

TEST_F(FormDictionary, PanelCaptionsCountTheFinds) {
    TFormDictionary &form = StartOpen();
    // Before any search the caption shows no count.
    EXPECT_EQ(form.Panels().PanelTerm().windowTitle(), QStringLiteral("Výrazy: "));
    form.SearchController().StartSearch(QStringLiteral("hou"));
    WaitForSearch();
    // "hou" finds two terms in the test dictionary.
    EXPECT_EQ(form.Panels().PanelTerm().windowTitle(), QStringLiteral("Výrazy: 2"));
    // Only the prefix of the phrase caption is checked, not its count.
    EXPECT_THAT(form.Panels().PanelPhrase().windowTitle().toStdString(),
                testing::StartsWith("Spojení a fráze: "));
}

TEST_F(FormDictionary, ADirectionChangeSwapsTheCaptionWithChangeTitle) {
    StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("ChangeTitle"), QStringLiteral("1"));
    TFormDictionary &form = StartOpen();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Anglicko-český"));
    // SetLanguage1 reverses the direction, and with ChangeTitle set the title follows it.
    Command("SetLanguage1").trigger();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Česko-anglický"));
}

TEST_F(FormDictionary, TheLookupsErrorsGoToTheDiagnosticsWindowWhileItIsOpen) {
    TFormDictionary &form = StartOpen();
    Command("ShowErrorLog").trigger();
    EXPECT_TRUE(form.ErrorLog().isVisible());
    // A diagnostic line emitted by the lookup appears in the log's memo while the window is open.
    emit form.Engine().Lookup().diagnosticLine(QStringLiteral("chyba"));
    EXPECT_EQ(form.ErrorLog().ErrorLogMemo().toPlainText(), QStringLiteral("chyba"));
}

}  // namespace
