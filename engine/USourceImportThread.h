#pragma once
#include <QObject>
#include <QString>
#include <atomic>
#include <optional>
#include <thread>

#include "engine/UMainThreadHandOver.h"
#include "engine/USourceImportProgress.h"
#include "engine/USourceImportRun.h"
#include "engine/UWriteGuard.h"

class TDictionary;

// Imports a source database into the open dictionary on a thread of its own, with connections
// of its own. Lives on the main thread: the worker hands it every log line and the closing,
// compacting and reopening of the dictionary, and waits until they are done, so whoever waits
// for the worker keeps processing events. A run holds the dictionary's write guard from its
// start until after its end, when the dictionary has been opened again.
class TSourceImportThread : public QObject, private TSourceImportHost {
    Q_OBJECT
public:
    explicit TSourceImportThread(TDictionary &dictionary, QObject *parent = nullptr);
    // Stops a running import and waits for its end.
    ~TSourceImportThread() override;

    // Makes the file the source of the next run when it is a source database: clears the log
    // and logs the file and the module. Otherwise tells the user why and leaves no source.
    bool OpenSource(const QString &path);
    bool IsSourceConnected() const { return !sourcePath_.isEmpty(); }
    // Starts a run on the open dictionary; false when one is running, another write holds the
    // guard, or there is no source or no open dictionary. A completed run disconnects the source.
    bool Start(const TImportSteps &steps);
    // Asks the run to end after its current row; what it has written stays.
    void Stop() { stopRequested_ = true; }
    bool IsRunning() const { return running_; }
    // Processes events until the run has ended. Not from a slot of logLine, which the worker
    // is waiting for.
    void WaitForEnd();
    const TSourceImportProgress &Progress() const { return progress_; }
    // The database's reason for the last failed run.
    const QString &LastError() const { return lastError_; }

signals:
    void logCleared();
    void logLine(const QString &line);
    void started();
    // After the worker has closed its connections and the dictionary has been opened again.
    void finished(TSourceImportOutcome outcome);

private:
    // The host of the importer: called on the worker thread, they hand over to this one.
    void Log(const QString &line) override;
    void CompactDictionary() override;
    bool StopRequested() override { return stopRequested_; }

    void RunWorker(const TImportSteps &steps, const QString &dictionaryPath,
                   const QString &sourcePath);
    void Finish(TSourceImportOutcome outcome, const QString &error);

    TDictionary &dictionary_;
    QString sourcePath_;
    QString dictionaryPath_;
    bool running_ = false;
    std::atomic<bool> stopRequested_{false};
    TSourceImportProgress progress_;
    // A standard thread: its end and join are visible to the thread sanitizer.
    std::thread worker_;
    TMainThreadHandOver handOver_;
    QString lastError_;
    std::optional<TWriteHold> writeHold_;
};
