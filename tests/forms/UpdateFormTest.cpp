/*
 * Drives the update window TFormUpdate against a local TUpdateSite, with message boxes captured in
 * ui instead of shown. The fixture's ShowChecked builds a TWebUpdate from a config, wraps it in a
 * fresh window, starts the check and waits until the Info label leaves its initial "Info:" text;
 * that change is how the tests know the asynchronous answer has arrived. Tests then read the
 * labels, the update button and the recorded messages. The install tests click the button, wait
 * for restartRequested or an error message, and check which release folder the site's current
 * target points to.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "forms/UFormUpdate.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TUnwritableFolder.h"
#include "tests/support/TUpdateSite.h"
#include "tests/support/TestWait.h"

namespace {

// Expected text of the error box for a failed check. The unsigned-offer test requires this exact
// text plus a newline as the start of its longer message.
const QString CheckFailedText = QStringLiteral(
    "Vyskytly se potíže s připojením k serveru pro update.\n"
    "Na našem webu zkontrolujte, zda je update k dispozici,\n"
    "stáhněte a nainstalujte jej manuálně.");

class UpdateForm : public testing::Test {
protected:
    // Shows the window over the site's source and waits for the check's answer.
    TFormUpdate &ShowChecked(const TUpdateConfig &config) {
        // Resetting form first means a window from an earlier call is gone before the TWebUpdate
        // it was constructed over is replaced on the next line.
        form.reset();
        update = std::make_unique<TWebUpdate>(config);
        form = std::make_unique<TFormUpdate>(*update, ui);
        form->show();
        form->CheckNow();
        // The wait uses EXPECT, not ASSERT, so the caller still gets the window if it times out.
        // It relies on an answered check changing Info away from "Info:".
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return form->Info().text() != QStringLiteral("Info:"); }, TestWaitMs));
        return *form;
    }

    // site publishes releases for the checks. Its Config() yields the TUpdateConfig handed to
    // TWebUpdate; the tests clear that config's source, or close the server, to make a check fail.
    TUpdateSite site;
    // Records message text, caption and icon. One instance serves every window the fixture builds,
    // so a test that loops and counts messages clears it between passes.
    TRecordingUserInterface ui;
    // Both pointers are replaced on each ShowChecked. Declared after site and ui and in this
    // order, so form is destroyed before update, and both before ui and site.
    std::unique_ptr<TWebUpdate> update;
    std::unique_ptr<TFormUpdate> form;
};

}  // namespace

// The window is built but never checked. Info keeps its initial text, the download widgets are
// hidden and the button is disabled. Equal minimum and maximum sizes mean the window cannot be
// resized.
TEST_F(UpdateForm, StartsWithTheDownloadHiddenAndNothingToInstall) {
    TWebUpdate idle(site.Config());
    TFormUpdate window(idle, ui);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Automatická aktualizace"));
    EXPECT_EQ(window.Info().text(), QStringLiteral("Info:"));
    EXPECT_TRUE(window.Memo1().isReadOnly());
    EXPECT_TRUE(window.DownloadInfo().isHidden());
    EXPECT_TRUE(window.DownloadProgressBar().isHidden());
    EXPECT_FALSE(window.UpdateButton().isEnabled());
    EXPECT_EQ(window.UpdateButton().text(), QStringLiteral("Spustit aktualizaci"));
    EXPECT_EQ(window.UpdateButton().toolTip(),
              QStringLiteral("Spustit aktualizaci na novější verzi"));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(UpdateForm, SaysWhetherANewerVersionIsOffered) {
    const struct {
        const char *version;
        const char *info;
        bool offered;
        const char *memo;
    } cases[] = {
        {"8.2.0.0", "Nová verze je k dispozici", true, "Nová slova."},
        {"8.1.0.0", "Žádná aktualizace není k dispozici.", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        site.Publish(QString::fromLatin1(c.version), SmallRelease(), QStringLiteral("Nová slova."));
        TFormUpdate &window = ShowChecked(site.Config());
        EXPECT_EQ(window.Info().text(), QString::fromUtf8(c.info));
        EXPECT_EQ(window.UpdateButton().isEnabled(), c.offered);
        EXPECT_EQ(window.Memo1().toPlainText(), QString::fromUtf8(c.memo));
        // Neither an offered version nor an unchanged one may raise a message box.
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Two ways to fail: a config taken before the server is closed, so its address no longer answers,
// and a config with an empty source URL. Both must disable the button and give the same single
// error box.
TEST_F(UpdateForm, AFailedCheckShowsTheConnectionErrorBox) {
    TUpdateConfig unreachable = site.Config();
    site.server.close();
    TUpdateConfig none = site.Config();
    none.source = QUrl();
    for (const TUpdateConfig &config : {unreachable, none}) {
        // ui is shared across loop passes, so it is cleared to count only this pass's messages.
        ui.messages.clear();
        TFormUpdate &window = ShowChecked(config);
        EXPECT_FALSE(window.UpdateButton().isEnabled());
        // ASSERT ends the pass before messages[0] is read when nothing was recorded.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, CheckFailedText);
        EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Kontrola aktualizace"));
        EXPECT_EQ(ui.messages[0].icon, TMessageIcon::Error);
    }
}

// A valid release is published, then its signature file is replaced with one made by another key,
// so the check must reject the offer. The box starts with CheckFailedText and a newline, then adds
// the reason, which mentions the signature.
TEST_F(UpdateForm, AnUnsignedOfferAddsWhyItWasRefused) {
    site.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
    site.Put(QStringLiteral("update.json.sig"), TUpdateSite::SignWithAnotherKey("x"));
    TFormUpdate &window = ShowChecked(site.Config());
    EXPECT_FALSE(window.UpdateButton().isEnabled());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(CheckFailedText + QLatin1Char('\n')));
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("podepsána")));
}

TEST_F(UpdateForm, AProgramFolderOfTheSystemIsLeftToThePackageManager) {
    TUnwritableFolder locked(site.root);
    // Skipping keeps the test from passing without the folder really being unwritable.
    if (!locked.Works()) GTEST_SKIP() << "no folder can be made unwritable here";
    site.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
    TFormUpdate &window = ShowChecked(site.Config());
    // An offered newer version that cannot be installed in place: Info names the system package
    // manager, the button stays disabled and no box is shown.
    EXPECT_EQ(window.Info().text(),
              QStringLiteral("Aktualizace instaluje správce balíčků systému."));
    EXPECT_FALSE(window.UpdateButton().isEnabled());
    EXPECT_TRUE(ui.messages.empty());
}

// Clicking disables the button and shows the progress widgets at once, before any download ends.
// After restartRequested, DownloadInfo names the last file handled and the progress bar is hidden.
// The button is enabled again, one information box asks for the restart, and the site's current
// target points at the new release folder.
TEST_F(UpdateForm, TheUpdateButtonDownloadsInstallsAndAsksForTheRestart) {
    site.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
    TFormUpdate &window = ShowChecked(site.Config());
    ASSERT_TRUE(window.UpdateButton().isEnabled());
    // The spy is attached before the click so that a signal emitted during the install cannot be
    // missed.
    QSignalSpy restart(&window, &TFormUpdate::restartRequested);

    QTest::mouseClick(&window.UpdateButton(), Qt::LeftButton);
    EXPECT_FALSE(window.UpdateButton().isEnabled());
    EXPECT_TRUE(window.DownloadProgressBar().isVisible());
    EXPECT_TRUE(window.DownloadInfo().isVisible());
    ASSERT_TRUE(restart.wait(TestWaitMs));

    EXPECT_EQ(window.DownloadInfo().text(), QStringLiteral("Soubor: help/index.html"));
    EXPECT_TRUE(window.DownloadProgressBar().isHidden());
    EXPECT_TRUE(window.UpdateButton().isEnabled());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Aktualizace vyžaduje restart aplikace.\n"
                                                  "Všechny její instance budou nyní ukončeny.\n"
                                                  "Poté spusťte slovník obvyklým způsobem."));
    EXPECT_EQ(ui.messages[0].icon, TMessageIcon::Information);
    EXPECT_EQ(site.CurrentTarget(), site.root + QStringLiteral("/releases/8.2.0.0"));
}

TEST_F(UpdateForm, AFailedInstallSaysSoAndKeepsTheRunningVersion) {
    site.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
    site.Put(QStringLiteral("8.2.0.0/tolvan"), "evil program");
    TFormUpdate &window = ShowChecked(site.Config());
    QSignalSpy restart(&window, &TFormUpdate::restartRequested);
    QTest::mouseClick(&window.UpdateButton(), Qt::LeftButton);
    // No signal marks a failed install, so the test waits for the first recorded message instead.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.messages.empty(); }, TestWaitMs));
    EXPECT_EQ(ui.messages[0].icon, TMessageIcon::Error);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("beze změny")));
    EXPECT_EQ(restart.size(), 0);
    EXPECT_TRUE(window.UpdateButton().isEnabled());
    EXPECT_EQ(site.CurrentTarget(), site.root + QStringLiteral("/releases/8.1.0.0"));
}

// Hiding the window while a check is pending removes the wait cursor that CheckNow set. When the
// answer then arrives, it must neither raise the error box nor change Info.
TEST_F(UpdateForm, ClosingTheWindowDuringTheCheckDropsItsAnswer) {
    TUpdateConfig none = site.Config();
    none.source = QUrl();
    TWebUpdate closing(none);
    TFormUpdate window(closing, ui);
    window.show();
    window.CheckNow();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window.hide();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Without a source the answers come in order: the second proves the first has come.
    bool later = false;
    closing.Check([&later](const TUpdateCheck &) { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&later] { return later; }, TestWaitMs));
    // An empty source otherwise gives the error box, as the failed-check test shows, so an empty
    // list here proves the first answer was ignored.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(window.Info().text(), QStringLiteral("Info:"));
}
