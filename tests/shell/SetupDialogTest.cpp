/*
 * Tests the settings dialog of the main window with its dictionary open: reuse of one dialog, how
 * applied delays reach the timers and the ribbon spin boxes, values loaded from a stored profile,
 * applied options showing as command states, and the properties report. The dialog is modal, so
 * triggering its command does not return until it closes; RunSettings therefore queues the test's
 * steps before triggering, and they run inside the dialog's own event loop. Spin finds the ribbon
 * spin boxes by object name, and Click presses a dialog button by object name.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/USettings.h"
#include "tests/shell/TFormFixture.h"

namespace {

// The main window with its dictionary open; the settings dialog is opened by its command and
// driven while it is modal.
class SetupDialogTest : public TFormFixture {
protected:
    // Runs the steps in the open dialog, which they close; returns once it is closed.
    void RunSettings(const std::function<void(TSetupForm &)> &steps) {
        // A zero-delay single shot posted before the trigger runs once the dialog's modal loop
        // processes events.
        QTimer::singleShot(0, window.get(), [this, steps] {
            TSetupForm &dialog = window->SetupForm();
            EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
            steps(dialog);
            // A dialog left open would block the trigger forever, so it is rejected here and the
            // test fails instead.
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the steps left the dialog open";
                dialog.reject();
            }
        });
        Command("SettingsNew").trigger();
    }
    // A missing spin box gives a null pointer that is dereferenced.
    QSpinBox &Spin(const char *name) { return *window->findChild<QSpinBox *>(QLatin1String(name)); }
    static void Click(TSetupForm &dialog, const char *button) {
        dialog.findChild<QPushButton *>(QLatin1String(button))->click();
    }
};

}  // namespace

TEST_F(SetupDialogTest, TheCommandReusesOneModalDialog) {
    StartOpen();
    QList<TSetupForm *> shown;
    for (int run = 0; run < 2; ++run) {
        RunSettings([&](TSetupForm &dialog) {
            shown << &dialog;
            Click(dialog, "stCancel");
        });
    }
    ASSERT_EQ(shown.size(), 2);
    // Both runs get the same dialog object.
    EXPECT_EQ(shown[0], shown[1]);
}

TEST_F(SetupDialogTest, AppliedDelaysRuleTheTimersWhileTheRibbonBoxesKeepTheirRange) {
    TFormDictionary &form = StartOpen();
    RunSettings([](TSetupForm &dialog) {
        // The two delays are set in the dialog; the settings and both timers take them in full,
        // while the ribbon spin boxes show 800 and 3000, the first box with a maximum of 3000.
        dialog.SearchTab().stIncrementalSearchDelay->setValue(9000);
        dialog.SearchTab().stAfterSearchSelectDelay->setValue(32000);
        Click(dialog, "stOK");
    });
    // Lets the updates that follow the OK click happen before the checks.
    QApplication::processEvents();

    const TSearchSettings &search = form.Engine().Settings().Search();
    EXPECT_EQ(search.IncrementalSearchDelay(), 9000);
    EXPECT_EQ(search.AfterSearchSelectDelay(), 32000);
    EXPECT_EQ(form.SearchController().IncrementalSearchTimer().interval(), 9000);
    EXPECT_EQ(form.SearchController().AfterSearchSelectTimer().interval(), 32000);
    EXPECT_EQ(Spin("AutostartDelaySpinEdit").value(), 800);
    EXPECT_EQ(Spin("AutostartDelaySpinEdit").maximum(), 3000);
    EXPECT_EQ(Spin("AfterSearchSelectDelaySpinEdit").value(), 3000);

    // The ribbon box still sets the delay when the user turns it.
    Spin("AutostartDelaySpinEdit").setValue(1200);
    EXPECT_EQ(search.IncrementalSearchDelay(), 1200);
    EXPECT_EQ(form.SearchController().IncrementalSearchTimer().interval(), 1200);
}

TEST_F(SetupDialogTest, TheLoadedProfileShowsItsDelaysOnTheRibbon) {
    StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("IncrementalSearchDelay"),
                 QStringLiteral("1700"));
    StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("AfterSearchSelectDelay"),
                 QStringLiteral("20000"));
    TFormDictionary &form = StartOpen();
    EXPECT_EQ(Spin("AutostartDelaySpinEdit").value(), 1700);
    // The after-search select delay stored as 20000 is shown and kept as 10000, while 1700 passes
    // unchanged.
    EXPECT_EQ(Spin("AfterSearchSelectDelaySpinEdit").value(), 10000);
    EXPECT_EQ(form.Engine().Settings().Search().AfterSearchSelectDelay(), 10000);
}

TEST_F(SetupDialogTest, AppliedValuesShowInTheMainWindowAndTheSearchBoxHasTheFocus) {
    TFormDictionary &form = StartOpen();
    RunSettings([](TSetupForm &dialog) {
        dialog.LayoutTab().stAlwaysOnTop->setChecked(true);
        dialog.SearchTab().stIncrementalSearch->setChecked(false);
        dialog.SearchTab().stAutoIntoClipboard->setChecked(false);
        // Item index 1 of the word-root choice checks the right-hand command, and item index 1 of
        // the direction choice gives From Language 2.
        dialog.SearchTab().stWordRoot->SetItemIndex(1);
        dialog.SearchTab().stDirection->SetItemIndex(1);
        Click(dialog, "stOK");
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    EXPECT_TRUE(Command("AlwaysOnTopAction").isChecked());
    EXPECT_FALSE(Command("SetAutostart").isChecked());
    EXPECT_FALSE(Command("AutoIntoClipboard").isChecked());
    EXPECT_TRUE(Command("SetWordRootRight").isChecked());
    EXPECT_EQ(form.Engine().Settings().Search().Direction(), TDirection::FromLang2);
    // After the dialog closes, the search box must get the focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.EditTerm().hasFocus(); }));
}

TEST_F(SetupDialogTest, ThePropertiesReportComesUpAndTheUnappliedEditStays) {
    TFormDictionary &form = StartOpen();
    // The answerer closes the one expected message box with Ok and records its text.
    TMessageBoxAnswerer answerer({QMessageBox::Ok});
    int shownMax = 0;
    RunSettings([&](TSetupForm &dialog) {
        dialog.SearchTab().stHistoryMax->setValue(150);
        Click(dialog, "Button1");
        // The dialog is activated again and awaited after the report, before its spin box is read.
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        shownMax = dialog.SearchTab().stHistoryMax->value();
        Click(dialog, "stCancel");
    });

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_THAT(answerer.seen[0].toStdString(),
                testing::StartsWith("Vlastnosti slovníkové databáze: "));
    EXPECT_THAT(answerer.seen[0].toStdString(), testing::HasSubstr(dict.Path().toStdString()));
    EXPECT_EQ(shownMax, 150);
    // Cancel drops the edit, so the history maximum stays 20 while the dialog still showed 150.
    EXPECT_EQ(form.Engine().Settings().Capture().HistoryMax(), 20);
}
