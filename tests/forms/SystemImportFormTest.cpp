/*
 * Tests the window that imports an external source database into the open dictionary on a
 * background thread. The fixture writes a test dictionary holding one pair, closes the helper's
 * connection and opens the file in the engine. The form's Open dialog is replaced by a function
 * returning picked_, so a test chooses a file by setting picked_ and clicking dxBarButton1;
 * dxBarButton2 starts the run. Every log line the import thread emits is forwarded to onLine_,
 * which lets a test sample the window while a run is still in progress.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "engine/UDatabase.h"
#include "engine/UDictionary.h"
#include "engine/USourceImportThread.h"
#include "engine/UWriteGuard.h"
#include "forms/USystemImportForm.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/TTestSource.h"
#include "tests/support/TestWait.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// StepLines holds the log line of each of the five optional steps, in the same order as StepItems,
// the check actions that turn those steps on.
const QStringList StepLines = {"Vymazání obsahu tabulek...", "Tabulka jazyk 1...",
                               "Tabulka jazyk 2...", "Tabulka dvojic + klíče...",
                               "Komprimování databáze..."};
const char *const StepItems[] = {"dx1", "dx2", "dx3", "dx4", "dx5"};

// The import window over an open dictionary with one pair; its Open dialog answers picked.
class SystemImportForm : public testing::Test {
protected:
    SystemImportForm() {
        dict_.AddPair(QStringLiteral("old"), QStringLiteral("starý"), 0);
        dict_.CloseConnection();
        engine_.SetDataSource(dict_.Path());
        engine_.OpenDictionary(false);
        form_.SetOpenDialog([this](QWidget *, const QString &) { return picked_; });
        // The forwarder checks onLine_ first, so a test that sets no hook simply ignores the
        // lines.
        QObject::connect(&import_, &TSourceImportThread::logLine, [this](const QString &line) {
            if (onLine_) onLine_(line);
        });
    }

    // Writes a source with these rows and opens it through the window's button.
    void OpenSource(const std::vector<TTestSourceRow> &rows) {
        // Any earlier file at the same path is removed so that WriteTestSource writes a source
        // holding only these rows.
        picked_ = dict_.Folder() + QStringLiteral("/source.db");
        QFile::remove(picked_);
        WriteTestSource(picked_, rows);
        Button("dxBarButton1").click();
    }
    void RunImport() {
        Button("dxBarButton2").click();
        // The wait gives up after TestWaitMs, and a run that is still going then fails the test.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !import_.IsRunning(); }, TestWaitMs));
    }
    QToolButton &Button(const char *name) { return Child<QToolButton>(name); }
    template <typename T>
    T &Child(const char *name) {
        // Looks up a child of the form by type and object name, and reports a missing one with its
        // name.
        T *child = form_.findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    // The memo text is split on newlines, so each log entry is one element.
    QStringList Log() { return Child<QPlainTextEdit>("Memo1").toPlainText().split('\n'); }
    qint64 Count(const QString &sql) {
        return engine_.GetConnection().QueryValue(sql).toLongLong();
    }

    TTestDictionary dict_;
    TRecordingUserInterface ui_;
    TDictionary engine_{ui_};
    TSourceImportThread import_{engine_};
    TSystemImportForm form_{engine_, ui_, import_};
    QString picked_;
    std::function<void(const QString &)> onLine_;
};

// The failing case adds a 300-character term that the database rejects. During a run, the hook
// samples both buttons and requires the progress timer to be ticking every 1000 ms; afterwards the
// timer must be stopped and Open enabled again.
TEST_F(SystemImportForm, TheButtonsFollowTheSourceAndTheRun) {
    struct Case {
        const char *name;
        std::vector<TTestSourceRow> rows;
        // A completed run disconnects its source; any other keeps it for another try.
        bool startEnabledAfter;
    };
    const std::vector<Case> cases = {
        {"completed", {{"house", "dům", 1}}, false},
        {"failed", {{"house", "dům", 1}, {QString(300, QLatin1Char('x')), "dlouhé", 1}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Button("dxBarButton1").isEnabled());
        EXPECT_FALSE(Button("dxBarButton2").isEnabled()) << "no source yet";
        OpenSource(c.rows);
        EXPECT_TRUE(Button("dxBarButton2").isEnabled());

        bool openDuring = true, startDuring = true, ticking = false;
        onLine_ = [&](const QString &) {
            openDuring = Button("dxBarButton1").isEnabled();
            startDuring = Button("dxBarButton2").isEnabled();
            ticking = form_.ProgressTimer().isActive() && form_.ProgressTimer().interval() == 1000;
        };
        RunImport();
        onLine_ = nullptr;

        EXPECT_FALSE(openDuring);
        EXPECT_FALSE(startDuring);
        EXPECT_TRUE(ticking);
        EXPECT_FALSE(form_.ProgressTimer().isActive());
        EXPECT_TRUE(Button("dxBarButton1").isEnabled());
        EXPECT_EQ(Button("dxBarButton2").isEnabled(), c.startEnabledAfter);
        EXPECT_TRUE(engine_.IsDictionaryOpen());
        picked_.clear();
        // An empty picked_ acts as a cancelled dialog.
        Button("dxBarButton1").click();  // cancelled: the next case starts without a source
    }
}

// A cancelled choice keeps the current source and shows no message. A file that is not a database
// shows exactly one message and leaves nothing to start.
TEST_F(SystemImportForm, ACancelledOrRefusedChoiceLeavesNothingToRun) {
    OpenSource({{"house", "dům", 1}});
    picked_.clear();
    Button("dxBarButton1").click();
    EXPECT_TRUE(Button("dxBarButton2").isEnabled()) << "a cancel keeps the source";
    EXPECT_TRUE(ui_.messages.empty());

    picked_ = dict_.Folder() + QStringLiteral("/notes.txt");
    QFile notes(picked_);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' give a file that cannot be opened as a database.
    notes.write(QByteArray(4096, 'x'));
    notes.close();
    Button("dxBarButton1").click();

    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_THAT(ui_.messages[0].text.toStdString(),
                HasSubstr("Zdrojovou databázi nelze otevřít: "));
    EXPECT_FALSE(Button("dxBarButton2").isEnabled());
}

// Start is disabled only while the TWriteHold is alive and is enabled again when the hold goes out
// of scope. Opening a missing path leaves no dictionary open, which disables Start as well.
TEST_F(SystemImportForm, NoRunIsOfferedWhileAnotherWriteRunsOrNoDictionaryIsOpen) {
    OpenSource({{"house", "dům", 1}});
    {
        const TWriteHold write(engine_.WriteGuard());
        EXPECT_FALSE(Button("dxBarButton2").isEnabled());
    }
    EXPECT_TRUE(Button("dxBarButton2").isEnabled());

    engine_.SetDataSource(dict_.Folder() + QStringLiteral("/missing.tvd"));
    engine_.OpenDictionary(false);
    EXPECT_FALSE(Button("dxBarButton2").isEnabled());
}

// For each step, all check items are turned on and then that one is turned off. Only its log line
// may be missing, and the run must still end with the completion line.
TEST_F(SystemImportForm, EachCheckItemLeavesOutItsStep) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(StepItems[i]);
        for (const char *item : StepItems) Child<QAction>(item).setChecked(true);
        Child<QAction>(StepItems[i]).setChecked(false);
        // Rows of their own, so a run that keeps the tables adds no pair twice.
        OpenSource({{QStringLiteral("house%1").arg(i), "dům", 1}});
        RunImport();

        const QStringList log = Log();
        for (int step = 0; step < 5; ++step) {
            if (step == i) {
                EXPECT_THAT(log, Not(Contains(StepLines[step])));
            } else {
                EXPECT_THAT(log, Contains(StepLines[step]));
            }
        }
        EXPECT_EQ(log.last(), QStringLiteral("Import databáze je ukončen."));
    }
}

// With every step off, only the summary step logs, and Translation keeps exactly one row, the
// fixture's original pair.
TEST_F(SystemImportForm, WithEveryStepOffOnlyTheSummaryRuns) {
    for (const char *item : StepItems) Child<QAction>(item).setChecked(false);
    OpenSource({{"house", "dům", 1}});
    RunImport();

    const QStringList log = Log();
    EXPECT_THAT(log, Contains(QStringLiteral("Zjištění a zápis obsahu databáze...")));
    for (const QString &line : StepLines) EXPECT_THAT(log, Not(Contains(line)));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Translation")), 1) << "nothing cleared";
}

// "Hotovo" right after "Tabulka jazyk 1..." means that step's two rows are both done. ShowProgress
// is called at that moment to sample the panel and the bar: maximum 2, value 2 and no time
// remaining.
TEST_F(SystemImportForm, TheThirdPanelShowsTheRemainingTimeOfTheStep) {
    OpenSource({{"house", "dům", 1}, {"dog", "pes", 1}});
    QString previous;
    QString shown;
    int maximum = -1, value = -1;
    onLine_ = [&](const QString &line) {
        if (previous == QStringLiteral("Tabulka jazyk 1...") && line == QStringLiteral("Hotovo")) {
            form_.ShowProgress();
            shown = Child<QLabel>("dxStatusBar1Panel3").text();
            maximum = Child<QProgressBar>("ProgressBar1").maximum();
            value = Child<QProgressBar>("ProgressBar1").value();
        }
        previous = line;
    };
    RunImport();

    // Every row of the step is done: nothing remains, however long it took.
    EXPECT_EQ(shown, QStringLiteral("Zbývající čas: 0:00:00"));
    EXPECT_EQ(maximum, 2);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(Child<QLabel>("dxStatusBar1Panel3").text(), QString()) << "cleared at the end";
}

// The message box and the last log line must both carry the database's own reason for the failure.
TEST_F(SystemImportForm, AFailedRunIsToldWithTheDatabasesReason) {
    OpenSource({{"house", "dům", 1}, {QString(300, QLatin1Char('x')), "dlouhé", 1}});
    RunImport();

    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_EQ(ui_.messages[0].caption, QStringLiteral("Import originální databáze"));
    EXPECT_THAT(ui_.messages[0].text.toStdString(), HasSubstr("CHECK constraint failed"));
    EXPECT_THAT(Log().last().toStdString(),
                testing::StartsWith("Import se nezdařil: CHECK constraint failed"));
}

// The form is shown so that closing it during the run means something. The single queued answer,
// true, agrees to stop. The window stays open through that question, the log ends with the
// interruption line, and the source is kept.
TEST_F(SystemImportForm, ClosingTheWindowDuringARunOffersToStopIt) {
    form_.show();
    OpenSource({{"house", "dům", 1}, {"dog", "pes", 1}});
    ui_.answers = {true};
    bool stayed = false;
    onLine_ = [&](const QString &line) {
        if (line != QStringLiteral("Tabulka jazyk 1...")) return;
        form_.close();
        stayed = form_.isVisible();
    };
    RunImport();

    EXPECT_TRUE(stayed);
    EXPECT_EQ(ui_.questions.size(), 1);
    EXPECT_EQ(Log().last(), QStringLiteral("Import databáze byl přerušen."));
    EXPECT_TRUE(Button("dxBarButton2").isEnabled()) << "the source stays for another run";
}

}  // namespace
