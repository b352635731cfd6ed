#pragma once
#include <QString>
#include <QtGlobal>
#include <atomic>

// How far the current step of a source import is: written by the import's thread, read by the
// window once a second. Every value is atomic, so neither side waits for the other.
class TSourceImportProgress {
public:
    // A new step over rowCount rows starts now.
    void StartStep(qint64 rowCount);
    void RowDone() { rowsDone_.fetch_add(1, std::memory_order_relaxed); }

    qint64 RowCount() const { return rowCount_.load(std::memory_order_relaxed); }
    qint64 RowsDone() const { return rowsDone_.load(std::memory_order_relaxed); }
    // "Zbývající čas: H:MM:SS" for the current step as of now; empty before its first row.
    QString RemainingTimeText() const;

    // Milliseconds of a clock that only goes forward.
    static qint64 Now();

private:
    std::atomic<qint64> rowCount_{0};
    std::atomic<qint64> rowsDone_{0};
    std::atomic<qint64> stepStart_{0};
};

// The remaining time of a step of rowCount rows of which rowsDone took elapsedSeconds, as
// "Zbývající čas: H:MM:SS" (hours without a leading zero); empty when no row is done.
QString RemainingTimeText(qint64 rowCount, qint64 rowsDone, qint64 elapsedSeconds);
