/*
 * Checks the main window's maintenance commands. The import window is offered only in the
 * "default" profile, compaction keeps the pairs and reopens the file, and a source import disables
 * the writing commands while it runs and is stopped by closing the window. Writers names the
 * commands that change the dictionary, and EnabledOf reports which of them are enabled. RunImport
 * picks a prepared source through the import form and starts the run, then waits for the thread to
 * end.
 */
#include <gmock/gmock.h>

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "engine/UDatabase.h"
#include "engine/ULookup.h"
#include "engine/UResultTreeModel.h"
#include "engine/USession.h"
#include "tests/shell/TFormFixture.h"
#include "tests/support/TTestSource.h"
#include "tests/support/TestWait.h"

namespace {

// Commands that must all be enabled while idle and all disabled during an import.
const std::vector<const char *> Writers = {"NewTerm",        "UserImport", "UserExport",
                                           "BuildKeywords1", "FileOpen",   "CompactDatabase",
                                           "SystemImport"};

class MaintenanceCommands : public TFormFixture {
protected:
    // The profile that offers the import, with the dictionary open.
    TFormDictionary &StartDefault() {
        StoreSetting(QStringLiteral("default"), QStringLiteral("DataSource"), dict.Path());
        Start(QStringLiteral("default"));
        EXPECT_TRUE(window->Engine().IsDictionaryOpen());
        return *window;
    }
    TSystemImportForm &ImportForm() { return window->Maintenance().ImportForm(); }
    QToolButton &ImportButton(const char *name) {
        return *ImportForm().findChild<QToolButton *>(QLatin1String(name));
    }
    // Opens a source with two rows in the import window and starts the run; onLine sees each
    // line of its log while the run waits.
    void RunImport(const std::function<void(const QString &)> &onLine) {
        // A two-row source beside the dictionary, so the run has rows to commit before any stop.
        const QString source = dict.Folder() + QStringLiteral("/source.db");
        WriteTestSource(source, {{"house", "dům", 1}, {"dog", "pes", 1}});
        // The open dialog is replaced with one returning the source, so the first button selects
        // it without user input.
        ImportForm().SetOpenDialog([source](QWidget *, const QString &) { return source; });
        ImportButton("dxBarButton1").click();
        TSourceImportThread &import = window->Maintenance().SourceImport();
        // Connected before the start, so onLine sees every log line; disconnected at the end, so
        // the caller's captures are not used once RunImport returns.
        const auto connection = QObject::connect(&import, &TSourceImportThread::logLine, onLine);
        ImportButton("dxBarButton2").click();
        // Waits at most TestWaitMs for the import thread to stop.
        EXPECT_TRUE(QTest::qWaitFor([&import] { return !import.IsRunning(); }, TestWaitMs));
        QObject::disconnect(connection);
    }
};

TEST_F(MaintenanceCommands, OnlyTheDefaultProfileOffersTheImportWindow) {
    for (const QString &profile : {QStringLiteral("default"), QStringLiteral("Jana")}) {
        SCOPED_TRACE(profile.toStdString());
        StoreSetting(profile, QStringLiteral("DataSource"), dict.Path());
        Start(profile);
        EXPECT_EQ(Command("SystemImport").isVisible(), profile == "default");
        window.reset();
    }
    StartDefault();
    Command("SystemImport").trigger();
    EXPECT_TRUE(ImportForm().isVisible());
    EXPECT_EQ(ImportForm().windowTitle(), QStringLiteral("Import originální databáze"));
}

TEST_F(MaintenanceCommands, CompactionKeepsEveryPairAndReopensTheFile) {
    // 2000 pairs are added and all but the first three deleted, which leaves free pages in the
    // file for compaction to reclaim.
    dict.AddNumberedPairs(2000);
    dict.Execute(QStringLiteral("DELETE FROM Translation WHERE ID > 3"));
    ASSERT_GT(dict.Connection().QueryValue(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
    // Closed so that the window can open the file.
    dict.CloseConnection();
    TFormDictionary &form = StartDefault();
    form.EditTerm().setText(QStringLiteral("house"));
    Command("Start").trigger();
    WaitForSearch();
    ASSERT_GT(Terms().Model().rowCount(), 0);
    const QString caption = form.windowTitle();
    int rowsAtClose = -1;
    // Records the term tree's row count when the old file closes; 0 means the trees were emptied
    // before.
    QObject::connect(&form.Engine().Session(), &TDatabaseSession::aboutToClose,
                     [&] { rowsAtClose = Terms().Model().rowCount(); });
    QSignalSpy openState(&form.Engine().Session(), &TDatabaseSession::openStateChanged);

    Command("CompactDatabase").trigger();

    EXPECT_EQ(rowsAtClose, 0) << "the trees hold IDs of the old file";
    ASSERT_TRUE(form.Engine().IsDictionaryOpen());
    ASSERT_FALSE(openState.isEmpty());
    EXPECT_TRUE(openState.last().at(0).toBool());
    EXPECT_EQ(form.windowTitle(), caption);
    EXPECT_TRUE(form.StatusPanel().text().startsWith(QStringLiteral("Úspěšně otevřeno")));
    // Once the file is reopened, every writer is enabled again.
    EXPECT_EQ(EnabledOf(Writers).size(), static_cast<int>(Writers.size()));
    TConnection &connection = form.Engine().GetConnection();
    EXPECT_EQ(connection.QueryValue(QStringLiteral("SELECT count(*) FROM Translation")).toInt(), 3);
    // No free pages left: the file was compacted, and the count above shows no pair was lost.
    EXPECT_EQ(connection.QueryValue(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
}

TEST_F(MaintenanceCommands, AnImportDisablesEveryWriterUntilItsEnd) {
    StartDefault();
    // The "not run" value keeps the expectation failing if onLine never ran.
    QStringList enabledDuring = {"not run"};
    RunImport([&](const QString &) { enabledDuring = EnabledOf(Writers); });

    EXPECT_EQ(enabledDuring, QStringList());
    EXPECT_EQ(EnabledOf(Writers).size(), static_cast<int>(Writers.size()));
    EXPECT_TRUE(window->Engine().IsDictionaryOpen());
}

TEST_F(MaintenanceCommands, ClosingDuringAnImportStopsItAndClosesAfterItsEnd) {
    StartDefault();
    bool openAfterClose = false;
    RunImport([&](const QString &line) {
        // Closes at the second language's table, in the middle of the run.
        if (line != QStringLiteral("Tabulka jazyk 2...")) return;
        window->close();
        // Read straight after close(): the window is still shown and the dictionary still open
        // while the write finishes.
        openAfterClose = window->isVisible() && window->Engine().IsDictionaryOpen();
    });

    EXPECT_TRUE(openAfterClose) << "closing waits for the write";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, TestWaitMs));
    EXPECT_FALSE(window->Engine().IsDictionaryOpen());
    const QString log =
        ImportForm().findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Import databáze byl přerušen."))) << log.toStdString();
    // What the run committed before the stop stays in the file.
    EXPECT_EQ(dict.Connection().QueryValue(QStringLiteral("SELECT count(*) FROM Term1")).toInt(),
              2);
}

}  // namespace
