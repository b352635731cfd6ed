/*
 * Drives a source import from the main thread. OpenSource tests a path by opening it as a
 * TSourceReader and keeps its absolute path. Start takes the dictionary's write hold and hands
 * copies of the steps and paths to RunWorker on a std::thread, which runs a TSourceImportRun with
 * this object as host, so its log lines and compactions come back through handOver_. The worker's
 * last act posts Finish, which joins it, reports a failure, reopens the dictionary and only then
 * releases the hold and emits finished.
 */
#include "engine/USourceImportThread.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/UCompaction.h"
#include "engine/UDictionary.h"
#include "engine/USession.h"
#include "engine/UUserInterface.h"

namespace {

const QString Caption = QStringLiteral("Import originální databáze");

}  // namespace

TSourceImportThread::TSourceImportThread(TDictionary &dictionary, QObject *parent)
    : QObject(parent), dictionary_(dictionary) {}

// Without the stop the wait would last the whole run; a joinable std::thread must not be
// destroyed.
TSourceImportThread::~TSourceImportThread() {
    Stop();
    WaitForEnd();
}

bool TSourceImportThread::OpenSource(const QString &path) {
    if (running_) return false;
    sourcePath_.clear();
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    try {
        // Opened only as a test and closed at the end of the try block.
        TSourceReader source(fullPath);
    } catch (const TDatabaseError &error) {
        dictionary_.UserInterface().ShowMessage(
            QStringLiteral("Zdrojovou databázi nelze otevřít: ") + fullPath +
                QStringLiteral("\n\r (") + error.Message() + QLatin1Char(')'),
            Caption, TMessageIcon::Error);
        return false;
    }
    sourcePath_ = fullPath;
    emit logCleared();
    emit logLine(QStringLiteral("Soubor: ") + fullPath);
    emit logLine(QStringLiteral("Modul: ") + TSourceReader::ModuleName());
    emit logLine(QString());
    return true;
}

bool TSourceImportThread::Start(const TImportSteps &steps) {
    if (running_ || !IsSourceConnected() || !dictionary_.IsDictionaryOpen() ||
        dictionary_.WriteGuard().IsWriting()) {
        return false;
    }
    dictionaryPath_ = dictionary_.Session().DataSource();
    stopRequested_ = false;
    lastError_.clear();
    // Taken before the worker starts, so no other write can begin between the check above and the
    // run.
    writeHold_.emplace(dictionary_.WriteGuard());
    // The worker's first hand-over waits for this thread's events, so started() comes first.
    worker_ =
        std::thread(&TSourceImportThread::RunWorker, this, steps, dictionaryPath_, sourcePath_);
    running_ = true;
    emit started();
    return true;
}

void TSourceImportThread::WaitForEnd() {
    while (running_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TSourceImportThread::RunWorker(const TImportSteps &steps, const QString &dictionaryPath,
                                    const QString &sourcePath) {
    // Stays Failed when either handler catches, with the message in error.
    TSourceImportOutcome outcome = TSourceImportOutcome::Failed;
    QString error;
    try {
        TSourceImportRun importer(dictionaryPath, sourcePath, *this, progress_);
        outcome = importer.Run(steps);
    } catch (const TDatabaseError &failure) {
        error = failure.Message();
    } catch (const std::exception &failure) {
        error = QString::fromLocal8Bit(failure.what());
    }
    handOver_.Post([this, outcome, error] { Finish(outcome, error); });
}

void TSourceImportThread::Log(const QString &line) {
    // Capturing line by reference holds because the worker waits until the hand-over has run.
    handOver_.Run([this, &line] { emit logLine(line); });
}

void TSourceImportThread::CompactDictionary() {
    handOver_.Run([this] {
        // The dictionary lets go of the file while compaction replaces it.
        dictionary_.SetDictionaryConnected(false);
        CompactDictionaryFile(dictionaryPath_, dictionary_.UserInterface());
        dictionary_.SetDictionaryConnected(true);
    });
}

void TSourceImportThread::Finish(TSourceImportOutcome outcome, const QString &error) {
    // The worker hands this over as its last act.
    worker_.join();
    running_ = false;
    // Only a completed run drops the source; a stopped or failed one can be started again.
    if (outcome == TSourceImportOutcome::Completed) sourcePath_.clear();
    if (outcome == TSourceImportOutcome::Failed) {
        lastError_ = error;
        dictionary_.UserInterface().ShowMessage(
            QStringLiteral("Import databáze skončil chybou!\n\r (") + error + QLatin1Char(')'),
            Caption, TMessageIcon::Error);
    }
    // The run changed the file under the session: the result trees, the subject fields and the
    // caption are read again, as after any open.
    dictionary_.OpenDictionary(false);
    // May close the program's window, which waited for this write.
    writeHold_.reset();
    emit finished(outcome);
}
