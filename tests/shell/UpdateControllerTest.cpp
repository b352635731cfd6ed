/*
 * Tests the update controller inside the main window and on its own. The WebUpdate command opens a
 * modal form and stops the pending automatic check; with no site configured, the failed connection
 * is reported in a message box. A restart request closes the window before the new program starts
 * with the profile, and other instances are asked to close. The automatic check shows the form
 * only when the settings watch for updates and the site offers a newer release. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder and restores it afterwards.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QTest>

#include "shell/UUpdateController.h"
#include "tests/shell/TFormFixture.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TUpdateSite.h"
#include "tests/support/TestWait.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

class UpdateControllerTest : public TFormFixture {
protected:
    UpdateControllerTest() {
        // The restart asks the instances in the runtime folder to close: only this test's.
        previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    ~UpdateControllerTest() override { qputenv("XDG_RUNTIME_DIR", previousRuntime_); }

    TUpdateController &Controller() {
        // The controller is found as a child of the main window.
        auto *controller = window->findChild<TUpdateController *>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }

private:
    QTemporaryDir runtime_;
    QByteArray previousRuntime_;
};

}  // namespace

TEST_F(UpdateControllerTest, TheCommandOpensTheModalWindowAndCancelsTheAutomaticCheck) {
    StartOpen();
    TUpdateController &controller = Controller();
    EXPECT_TRUE(controller.AutomaticCheckTimer().isActive());
    // After start, the automatic check waits 180000 ms, three minutes.
    EXPECT_EQ(controller.AutomaticCheckTimer().interval(), 180000);
    // Answers Ok to the message box and records its text in seen.
    TMessageBoxAnswerer answers({QMessageBox::Ok});

    // No [Update] Url in the settings file: the check cannot reach anything.
    Command("WebUpdate").trigger();
    EXPECT_TRUE(controller.Form().isVisible());
    EXPECT_EQ(controller.Form().windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(controller.AutomaticCheckTimer().isActive());
    // The failed check reports itself asynchronously, so the test waits for the message box.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.seen.isEmpty(); }, TestWaitMs));
    EXPECT_EQ(answers.seen[0],
              QStringLiteral("Kontrola aktualizace: "
                             "Vyskytly se potíže s připojením k serveru pro update.\n"
                             "Na našem webu zkontrolujte, zda je update k dispozici,\n"
                             "stáhněte a nainstalujte jej manuálně."));
    // With no release found, the form has nothing to install.
    EXPECT_FALSE(controller.Form().UpdateButton().isEnabled());
}

TEST_F(UpdateControllerTest, TheRestartClosesEveryInstanceAndStartsTheNewProgramWithTheProfile) {
    // The profile is stored under the name with a space but started under the name with an
    // underscore. The dictionary still opens, so both forms reach the same profile.
    StoreSetting(QStringLiteral("Můj profil"), QStringLiteral("DataSource"), dict.Path());
    Start(QStringLiteral("Můj_profil"));
    ASSERT_TRUE(window->Engine().IsDictionaryOpen());
    TUpdateController &controller = Controller();
    // Stands for another running instance, which must receive a close request.
    TInstanceCloser other;
    QSignalSpy otherAsked(&other, &TInstanceCloser::closeRequested);
    std::vector<TRestartCommand> started;
    bool closedBeforeStart = false;
    // Replaces the real start, so no process runs; the starter records each command and whether
    // the dictionary was already closed.
    controller.SetProgramStarter([&](const TRestartCommand &command) {
        // The window's close saves the profile and closes the dictionary before the new
        // program reads them.
        closedBeforeStart = !window->Engine().IsDictionaryOpen();
        started.push_back(command);
        return true;
    });

    emit controller.Form().restartRequested();

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(closedBeforeStart);
    ASSERT_EQ(started.size(), 1u);
    // The new program is expected under a current folder. The program gets the profile name
    // exactly as the old one got it.
    EXPECT_THAT(started[0].program.toStdString(), EndsWith("/current/tolvan"));
    EXPECT_THAT(started[0].arguments, ElementsAre(QStringLiteral("Můj_profil")));
    // The other instance is asked asynchronously, hence the wait.
    EXPECT_TRUE(otherAsked.wait(TestWaitMs));
}

TEST(UpdateControllerAutomatic, ShowsTheWindowOnlyWhenWatchingAndANewerReleaseIsOffered) {
    for (const bool watching : {true, false}) {
        SCOPED_TRACE(watching ? "watching" : "not watching");
        TUpdateSite site;
        // A release the controller is expected to treat as newer than the running one.
        site.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
        TRecordingUserInterface ui;
        TDictionary engine(ui);
        engine.Settings().Window().SetCheckForUpdates(watching);
        QWidget window;
        QAction webUpdate(&window);
        TUpdateController controller(engine, ui, webUpdate, site.Config(), window);

        // Restarting the timer with 0 runs the check at once instead of after three minutes. The
        // wait then lasts until the timer is no longer active.
        controller.AutomaticCheckTimer().start(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.AutomaticCheckTimer().isActive(); },
                                    TestWaitMs));
        if (watching) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return controller.Form().isVisible(); }, TestWaitMs));
            EXPECT_EQ(controller.Form().Info().text(), QStringLiteral("Nová verze je k dispozici"));
            EXPECT_TRUE(controller.Form().UpdateButton().isEnabled());
        } else {
            EXPECT_FALSE(controller.Form().isVisible());
        }
        // In neither case does the automatic check report anything through the user interface.
        EXPECT_TRUE(ui.messages.empty());
    }
}
