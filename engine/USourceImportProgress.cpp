/*
 * Keeps one step's progress in relaxed atomics shared by the importing thread and the window, and
 * estimates the remaining time by assuming the rows left take as long each as those done.
 */
#include "engine/USourceImportProgress.h"

#include <chrono>
#include <cmath>

void TSourceImportProgress::StartStep(qint64 rowCount) {
    rowCount_.store(rowCount, std::memory_order_relaxed);
    rowsDone_.store(0, std::memory_order_relaxed);
    stepStart_.store(Now(), std::memory_order_relaxed);
}

QString TSourceImportProgress::RemainingTimeText() const {
    const qint64 elapsedSeconds = (Now() - stepStart_.load(std::memory_order_relaxed)) / 1000;
    return ::RemainingTimeText(RowCount(), RowsDone(), elapsedSeconds);
}

qint64 TSourceImportProgress::Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString RemainingTimeText(qint64 rowCount, qint64 rowsDone, qint64 elapsedSeconds) {
    if (rowsDone <= 0) return {};
    // Clamped at zero, so more rows done than counted gives 0:00:00. Example: 1000 rows, 250 done
    // in 60 s, so 750 / 250 × 60 = 180 s, shown as 0:03:00.
    const double rowsLeft = static_cast<double>(qMax<qint64>(rowCount - rowsDone, 0));
    const qint64 seconds = std::llround(rowsLeft / static_cast<double>(rowsDone) *
                                        static_cast<double>(elapsedSeconds));
    return QStringLiteral("Zbývající čas: %1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
