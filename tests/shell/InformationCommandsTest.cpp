/*
 * Checks the information commands of the main window: the database properties report, the about
 * box, the home page, the outside programs and the banner. StartRecorded opens the dictionary and
 * then replaces the window's TOutsidePrograms. Its callbacks append started programs and opened
 * URLs to the fixture's lists and answer installation queries from the installed hash, so no
 * outside program or browser runs.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "common/UProgramInfo.h"
#include "engine/USettings.h"
#include "forms/UAboutBox.h"
#include "tests/shell/TFormFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The main window with what its commands would start or open recorded instead.
class InformationCommandsTest : public TFormFixture {
protected:
    TFormDictionary &StartRecorded() {
        StartOpen();
        window->Information().SetOutsidePrograms(TOutsidePrograms(
            folder.path(),
            [this](const QString &program, const QStringList &) {
                // Both recording callbacks return true, reporting success to the window.
                started << program;
                return true;
            },
            [this](const QUrl &url) {
                opened << url;
                return true;
            },
            [this](const QString &name) { return installed.value(name); }));
        return *window;
    }

    QStringList started;
    QList<QUrl> opened;
    QHash<QString, QString> installed;
};

}  // namespace

TEST_F(InformationCommandsTest, ThePropertiesReportNamesTheFileAndCountsThePairsPerField) {
    StartOpen();
    // The answerer presses Ok and keeps the text of each message box shown.
    TMessageBoxAnswerer answerer({QMessageBox::Ok});
    Command("ShowDatabaseProperties").trigger();
    ASSERT_EQ(answerer.seen.size(), 1);
    const std::string report = answerer.seen[0].toStdString();
    EXPECT_THAT(
        report,
        StartsWith("Vlastnosti slovníkové databáze: Soubor: " + dict.Path().toStdString() + "\n"));
    EXPECT_THAT(report, HasSubstr("\nKombinace: Anglicko-český\nObory:\n"));
    EXPECT_THAT(report, HasSubstr("...\n"));
    // At least one field line ends with a pair count of 3.
    EXPECT_THAT(report, HasSubstr(": 3\n"));
}

TEST_F(InformationCommandsTest, TheAboutBoxTellsTheVersion) {
    StartOpen();
    QString title;
    QString text;
    // A zero-time single shot runs once the modal box's own event loop is running. It reads the
    // title and text, then accepts, so that trigger() returns.
    QTimer::singleShot(0, window.get(), [&] {
        auto *box = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->Text();
        box->accept();
    });
    Command("AboutApplication").trigger();
    EXPECT_EQ(title, QStringLiteral("O aplikaci  Tolvan 2009. . ."));
    EXPECT_THAT(text.toStdString(), StartsWith("Verze: " + ProgramInfo::Version().toStdString()));
}

TEST_F(InformationCommandsTest, TheHomePageGoesToTheDesktopWhole) {
    StartRecorded();
    Command("ApplicationOnTheWeb").trigger();
    // The URL is handed to the desktop as a whole, and nothing is started as a program.
    EXPECT_THAT(opened, ElementsAre(QUrl(QLatin1String(ProgramInfo::HomePage))));
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(InformationCommandsTest, OutsideProgramsStartOnlyWhenTheyAreThere) {
    StartRecorded();
    Command("RunOsk").trigger();
    Command("RunControlPanel").trigger();
    EXPECT_THAT(started, IsEmpty());

    // Only after onboard is reported installed does RunOsk start it, by the full path the lookup
    // returned; RunControlPanel still starts nothing.
    installed.insert(QStringLiteral("onboard"), QStringLiteral("/usr/bin/onboard"));
    Command("RunOsk").trigger();
    EXPECT_THAT(started, ElementsAre(QStringLiteral("/usr/bin/onboard")));
}

TEST_F(InformationCommandsTest, TheBannerShowsOurOwnPageOnlyWhenAdvertisementsAreNotSuppressed) {
    StartOpen();
    auto *panel = window->findChild<QWidget *>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    // Hidden at start with this profile; clearing SuppressAdds shows the panel at once, without a
    // restart.
    EXPECT_FALSE(panel->isVisible());
    window->Engine().Settings().Window().SetSuppressAdds(false);
    EXPECT_TRUE(panel->isVisible());
    auto *banner = panel->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->toPlainText().contains(QStringLiteral("Tolvan")));
}
