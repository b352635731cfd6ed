/*
 * Tests the background import of a source database into the open dictionary through
 * TSourceImportThread. The fixture opens a dictionary holding one old pair and records every
 * logLine and the finished outcome. Each run writes a fresh source file, opens it, starts the
 * thread and spins the main event loop until the thread stops running. The tests then check the
 * log order, the rows written, the files left beside the dictionary, the write guard and session
 * signals, and what failing, stopped and destroyed runs leave behind.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QThread>

#include "engine/UCompaction.h"
#include "engine/UData.h"
#include "engine/UDatabase.h"
#include "engine/UDictionary.h"
#include "engine/USession.h"
#include "engine/USourceImportThread.h"
#include "engine/UWriteGuard.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/TTestSource.h"

using testing::HasSubstr;

namespace {

class SourceImportTest : public testing::Test {
protected:
    void SetUp() override {
        // The old pair lets the compaction test confirm that the import empties the tables before
        // it writes; the connection is closed before the engine opens the same file.
        dict_.AddPair(QStringLiteral("old"), QStringLiteral("starý"), 0);
        dict_.CloseConnection();
        engine_.SetDataSource(dict_.Path());
        engine_.OpenDictionary(false);
        ASSERT_TRUE(engine_.IsDictionaryOpen());
        // Connected without a context object, the lambda runs in whichever thread emits, so
        // logOffMainThread_ turns true if any logLine is emitted from the worker thread itself.
        QObject::connect(&import_, &TSourceImportThread::logLine, [this](const QString &line) {
            log_ << line;
            if (QThread::currentThread() != qApp->thread()) logOffMainThread_ = true;
        });
        // outcome_ keeps its Failed default unless finished arrives.
        QObject::connect(&import_, &TSourceImportThread::finished,
                         [this](TSourceImportOutcome outcome) { outcome_ = outcome; });
    }
    QString SourcePath() const { return dict_.Folder() + QStringLiteral("/source.db"); }
    TSourceImportOutcome Run(const std::vector<TTestSourceRow> &rows,
                             const TImportSteps &steps = {}) {
        // The old source file is removed first, so Run can be called more than once in a test, as
        // the loop over compaction does.
        QFile::remove(SourcePath());
        WriteTestSource(SourcePath(), rows);
        EXPECT_TRUE(import_.OpenSource(SourcePath()));
        EXPECT_TRUE(import_.Start(steps));
        // qWaitFor keeps the event loop running for up to 60 seconds, which also delivers signals
        // queued by the worker; outcome_ then holds the value from the last finished.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !import_.IsRunning(); }, 60000));
        return outcome_;
    }
    qint64 Count(const QString &sql) {
        // Reads through the engine's current connection, which after a compaction belongs to the
        // replacement file.
        return engine_.GetConnection().QueryValue(sql).toLongLong();
    }

    TTestDictionary dict_;
    TRecordingUserInterface ui_;
    TDictionary engine_{ui_};
    TSourceImportThread import_{engine_};
    QStringList log_;
    bool logOffMainThread_ = false;
    TSourceImportOutcome outcome_ = TSourceImportOutcome::Failed;
};

TEST_F(SourceImportTest, LogsEveryStepInOrderOnTheMainThread) {
    // Two rows in fields 1 and 2 feed the summary step; the exact comparison fails on any extra,
    // missing or reordered line.
    EXPECT_EQ(Run({{"house", "dům", 1}, {"dog", "pes", 2}}), TSourceImportOutcome::Completed);

    const QStringList expected = {
        "Soubor: " + SourcePath(),
        "Modul: Professional",
        "",
        "Vymazání obsahu tabulek...",
        "Hotovo",
        "",
        "Komprimování prázdné databáze...",
        "Hotovo",
        "",
        "Tabulka jazyk 1...",
        "Hotovo",
        "",
        "Tabulka jazyk 2...",
        "Hotovo",
        "",
        "Tabulka dvojic + klíče...",
        "Hotovo",
        "",
        "Zjištění a zápis obsahu databáze...",
        "Všeobecný: 1",
        "Rozšířený: 1",
        "Zastoupené obory: 0,1,2",
        "Hotovo",
        "",
        "Komprimování databáze...",
        "Hotovo",
        "",
        "Import databáze je ukončen.",
    };
    EXPECT_EQ(log_, expected);
    EXPECT_FALSE(logOffMainThread_);
    EXPECT_TRUE(ui_.messages.empty());
    // A completed run disconnects the source. A failed or stopped run leaves it connected, as the
    // tests below check.
    EXPECT_FALSE(import_.IsSourceConnected());
}

TEST_F(SourceImportTest, CompactionReopensTheDictionaryAndTheImportWritesIntoTheNewFile) {
    // The third row has a two-word first-language term.
    Run({{"house", "dům", 1}, {"dog", "pes", 2}, {"take care", "dávat pozor", 1}});

    // Steps 2 to 4 ran after the first compaction had replaced the file.
    ASSERT_TRUE(engine_.IsDictionaryOpen());
    // Three translations means that only the imported rows remain.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Translation")), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Keyword1")), 1);
    // No translation reaches the old second-language term, so it was cleared before the import.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Translation AS T JOIN Term2 AS W "
                                   "ON W.ID = T.Term2 WHERE W.Term = 'starý'")),
              0);
    // The term worker's own connection must also see the new file, not the replaced one.
    EXPECT_EQ(engine_.Data()
                  .TermWorkerConnection()
                  .QueryValue(QStringLiteral("SELECT count(*) FROM Term1"))
                  .toInt(),
              4);
}

TEST_F(SourceImportTest, TheClosedDictionaryIsOneFileAgain) {
    // Each pass reconnects the dictionary that the previous pass closed, so both settings are
    // checked on the same file.
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "compacted" : "not compacted");
        engine_.ConnectDictionary();
        TImportSteps steps;
        steps.compact = compact;

        EXPECT_EQ(Run({{"house", "dům", 1}}, steps), TSourceImportOutcome::Completed);
        engine_.CloseDictionary();

        // After close, no WAL, shared-memory or temporary file may remain beside the dictionary.
        for (const char *suffix : {"-wal", "-shm", ".tmp"}) {
            EXPECT_FALSE(QFile::exists(dict_.Path() + QLatin1String(suffix))) << suffix;
        }
    }
}

TEST_F(SourceImportTest, AnErrorIsToldAndLeavesTheSourceConnected) {
    // The 300-character term breaks a CHECK constraint in the first-language table step, after the
    // first row was accepted.
    EXPECT_EQ(Run({{"house", "dům", 1}, {QString(300, QLatin1Char('x')), "dlouhé", 1}}),
              TSourceImportOutcome::Failed);

    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_THAT(ui_.messages[0].text.toStdString(),
                testing::StartsWith("Import databáze skončil chybou!\n\r ("));
    EXPECT_THAT(import_.LastError().toStdString(), HasSubstr("CHECK constraint failed"));
    EXPECT_EQ(ui_.messages[0].caption, QStringLiteral("Import originální databáze"));
    EXPECT_EQ(log_.last(), QStringLiteral("Tabulka jazyk 1..."));
    EXPECT_TRUE(import_.IsSourceConnected());
    EXPECT_FALSE(import_.IsRunning());
    EXPECT_TRUE(engine_.IsDictionaryOpen());
}

TEST_F(SourceImportTest, StopEndsTheRunAtTheNextRow) {
    QObject::connect(&import_, &TSourceImportThread::logLine, [this](const QString &line) {
        // Stop is requested from inside the log handler, right as the second-language step begins.
        if (line == QStringLiteral("Tabulka jazyk 2...")) import_.Stop();
    });

    EXPECT_EQ(Run({{"house", "dům", 1}, {"dog", "pes", 1}}), TSourceImportOutcome::Stopped);

    EXPECT_EQ(log_.last(), QStringLiteral("Tabulka jazyk 2..."));
    // Term1 keeps both rows while Term2 stays empty, so the stop took effect before any
    // second-language row was written.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Term1")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Term2")), 0);
    EXPECT_TRUE(import_.IsSourceConnected());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(SourceImportTest, ARunHoldsTheWriteGuardUntilTheDictionaryIsOpenAgain) {
    QStringList events;
    QObject::connect(&engine_.WriteGuard(), &TWriteGuard::writingChanged,
                     [&](bool writing) { events << (writing ? "writing" : "written"); });
    QObject::connect(&engine_.Session(), &TDatabaseSession::openStateChanged,
                     [&](bool open) { events << (open ? "open" : "closed"); });
    bool writingWhileLogging = true;
    QObject::connect(&import_, &TSourceImportThread::logLine, [&] {
        // Opening the source logs too, before any run.
        if (import_.IsRunning()) {
            // Every log line emitted while the run is in progress must find the guard held.
            writingWhileLogging = writingWhileLogging && engine_.WriteGuard().IsWriting();
        }
    });
    // Without the final compaction only the end of the run opens the file again, so the
    // window reads the new subject fields and forgets finds of the rows deleted.
    TImportSteps steps;
    steps.compact = false;

    EXPECT_EQ(Run({{"house", "dům", 1}}, steps), TSourceImportOutcome::Completed);

    EXPECT_TRUE(writingWhileLogging);
    // The guard is taken before the dictionary closes and released only after it is open again.
    EXPECT_EQ(events, QStringList({"writing", "closed", "open", "written"}));
}

TEST_F(SourceImportTest, NoRunStartsWhileAnotherWriteHoldsTheGuard) {
    WriteTestSource(SourcePath(), {{"house", "dům", 1}});
    ASSERT_TRUE(import_.OpenSource(SourcePath()));
    {
        // While the hold exists, Start refuses. Once the block ends and the hold is gone, the same
        // source starts.
        const TWriteHold write(engine_.WriteGuard());
        EXPECT_FALSE(import_.Start({}));
    }
    EXPECT_TRUE(import_.Start({}));
    // Waiting keeps the run from outliving the fixture.
    import_.WaitForEnd();
}

TEST_F(SourceImportTest, AFileThatIsNoSourceIsRefused) {
    QFile file(SourcePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four kilobytes of letters are not a database, so opening it as a source must fail.
    file.write(QByteArray(4096, 'x'));
    file.close();

    EXPECT_FALSE(import_.OpenSource(SourcePath()));

    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_THAT(
        ui_.messages[0].text.toStdString(),
        testing::StartsWith(
            ("Zdrojovou databázi nelze otevřít: " + SourcePath() + "\n\r (").toStdString()));
    EXPECT_FALSE(import_.IsSourceConnected());
    // With no source connected, Start refuses and nothing is logged.
    EXPECT_FALSE(import_.Start({}));
    EXPECT_TRUE(log_.isEmpty());
}

TEST_F(SourceImportTest, DestroyingARunningImportStopsItAndWaits) {
    WriteTestSource(SourcePath(), {{"house", "dům", 1}});
    auto import = std::make_unique<TSourceImportThread>(engine_);
    ASSERT_TRUE(import->OpenSource(SourcePath()));
    ASSERT_TRUE(import->Start({}));

    import.reset();

    EXPECT_TRUE(engine_.IsDictionaryOpen());
    EXPECT_TRUE(ui_.messages.empty());
}

}  // namespace
