/*
 * Runs an import of a source database into the open dictionary on a std::thread, steered from the
 * thread that owns this object. OpenSource tests a path by opening it once as a TImportSource and
 * keeps its absolute path. Start hands copies of the steps and both paths to RunWorker, which runs
 * a TSourceImporter with this object as host and the shared progress_, sending log lines and
 * compaction back through handOver_. The worker's last act posts Finish, which joins it, clears
 * running_ and reports the outcome.
 */
#include "engine/USourceImport.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/UDictionary.h"
#include "engine/UDictionaryCompaction.h"

namespace {

const QString Caption = QStringLiteral("Import originální databáze");

}  // namespace

TSourceImport::TSourceImport(TDictionary &dictionary, QObject *parent)
    : QObject(parent), dictionary_(dictionary) {}

// A stop is requested before waiting, so the wait lasts only until the worker notices it; a
// std::thread still joinable when destroyed would terminate the program.
TSourceImport::~TSourceImport() {
    Stop();
    WaitForEnd();
}

bool TSourceImport::OpenSource(const QString &path) {
    if (running_) return false;
    sourcePath_.clear();
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    try {
        // Opened only as a test: the object dies at the end of the try block, so nothing stays
        // open.
        TImportSource source(fullPath);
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
    emit logLine(QStringLiteral("Modul: ") + TImportSource::ModuleName());
    emit logLine(QString());
    return true;
}

bool TSourceImport::Start(const TImportSteps &steps) {
    if (running_ || !IsSourceConnected() || !dictionary_.IsDictionaryOpen()) return false;
    dictionaryPath_ = dictionary_.Session().DataSource();
    stopRequested_ = false;
    lastError_.clear();
    // The worker's first hand-over waits for this thread's events, so started() comes first.
    worker_ = std::thread(&TSourceImport::RunWorker, this, steps, dictionaryPath_, sourcePath_);
    running_ = true;
    emit started();
    return true;
}

void TSourceImport::WaitForEnd() {
    while (running_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TSourceImport::RunWorker(const TImportSteps &steps, const QString &dictionaryPath,
                              const QString &sourcePath) {
    // Stays Failed when either handler catches, with the message in error.
    TSourceImportOutcome outcome = TSourceImportOutcome::Failed;
    QString error;
    try {
        TSourceImporter importer(dictionaryPath, sourcePath, *this, progress_);
        outcome = importer.Run(steps);
    } catch (const TDatabaseError &failure) {
        error = failure.Message();
    } catch (const std::exception &failure) {
        error = QString::fromLocal8Bit(failure.what());
    }
    handOver_.Post([this, outcome, error] { Finish(outcome, error); });
}

void TSourceImport::Log(const QString &line) {
    handOver_.Run([this, &line] { emit logLine(line); });
}

void TSourceImport::CompactDictionary() {
    handOver_.Run([this] {
        dictionary_.SetDictionaryConnected(false);
        CompactDictionaryFile(dictionaryPath_, dictionary_.UserInterface());
        dictionary_.SetDictionaryConnected(true);
    });
}

void TSourceImport::Finish(TSourceImportOutcome outcome, const QString &error) {
    // The worker hands this over as its last act.
    worker_.join();
    running_ = false;
    // Only a completed run drops the source, so a stopped one can be started again without a new
    // OpenSource.
    if (outcome == TSourceImportOutcome::Completed) sourcePath_.clear();
    if (outcome == TSourceImportOutcome::Failed) {
        lastError_ = error;
        dictionary_.UserInterface().ShowMessage(
            QStringLiteral("Import databáze skončil chybou!\n\r (") + error + QLatin1Char(')'),
            Caption, TMessageIcon::Error);
    }
    emit finished(outcome);
}
