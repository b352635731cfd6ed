#include "bench/WindowBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <vector>

#include "bench/TBenchNames.h"
#include "bench/TOpenWindow.h"
#include "bench/TPaintWatch.h"
#include "engine/USearchWorker.h"

namespace {

// Longer than any of these lookups takes to its first row or its stop, even on a busy machine.
constexpr int WaitTimeoutMs = 60000;

// Starts a clock when a timer fires, before the slots of its timeout run.
class TTimerFiring : public QObject {
public:
    TTimerFiring(const QTimer &timer, QElapsedTimer &clock) : timer_(timer), clock_(clock) {
        // The timer's own event, seen before the timer turns it into timeout.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &timer_ && event->type() == QEvent::Timer) clock_.start();
        return false;
    }

private:
    const QTimer &timer_;
    QElapsedTimer &clock_;
};

// One lookup per iteration, typed (the standard kind: the clock starts when the pause after
// typing ends) or sent with Enter (the pattern kind, which typing never starts). Once its first
// row is painted, a lookup that still runs is stopped with Esc. first_row_ms: to the end of the
// term tree's first paint with a row; stop_ms: from Esc to the end of the first paints of the
// status bar and the Start button after the lookup ended, averaged over the lookups that still
// ran (none: no stop_ms).
void WindowLookup(benchmark::State &state, const QString &path, const QString &text,
                  TSearchKind kind) {
    TOpenWindow open(path);
    if (!open.IsOpen()) return state.SkipWithError("dictionary did not open");
    TFormDictionary &window = open.Window();
    TDictionary &engine = window.Engine();
    TLookup &lookup = engine.Lookup();
    TSearchController &search = window.SearchController();
    QLineEdit &box = window.EditTerm();
    QWidget &rows = *window.Panels().TermTree().viewport();
    if (!rows.isVisible()) return state.SkipWithError("the term tree is not shown");

    // The pause after typing is not measured: the clock starts when it ends.
    engine.Settings().Search().SetIncrementalSearchDelay(1);
    search.SetSearchKind(kind);
    QElapsedTimer clock;
    bool ended = false;
    bool stopAsked = false;
    // Goes before the flags its connections set, so that the window's own stop at its end
    // reaches none of them.
    QObject receiver;
    QObject::connect(&lookup, &TLookup::searchingChanged, &receiver,
                     [&ended](bool searching) { ended = !searching; });
    QObject::connect(window.Commands().Start, &QAction::triggered, &receiver,
                     [&stopAsked] { stopAsked = true; });
    TTimerFiring firing(search.IncrementalSearchTimer(), clock);
    TPaintWatch firstRow(rows, clock);
    std::vector<std::unique_ptr<TPaintWatch>> stoppedShown;
    stoppedShown.push_back(std::make_unique<TPaintWatch>(window.StatusPanel(), clock));
    auto *startButton = window.findChild<QToolButton *>(QStringLiteral("StartLargeButton"));
    if (startButton != nullptr && startButton->isVisible()) {
        stoppedShown.push_back(std::make_unique<TPaintWatch>(*startButton, clock));
    }
    const auto startLookup = [&] {
        if (kind == TSearchKind::Pattern) {
            box.setText(text);
            clock.start();
            QTest::keyClick(&box, Qt::Key_Return);
        } else {
            search.ReplaceSearchText(text);
        }
    };
    const auto waitForSearch = [&] {
        return ProcessEventsUntil([&engine] { return !engine.IsSearching(); }, WaitTimeoutMs);
    };

    // The first lookup of a window also starts the worker threads; the lookups after it are
    // measured.
    startLookup();
    ProcessEventsUntil([&engine] { return engine.IsSearching(); }, WaitTimeoutMs);
    waitForSearch();
    double firstRowMsSum = 0;
    double stopMsSum = 0;
    int stops = 0;
    for (auto _ : state) {
        lookup.ClearResultTree(lookup.TermTree());
        lookup.ClearResultTree(lookup.PhraseTree());
        clock.invalidate();
        firstRow.Arm([&] { return clock.isValid() && lookup.TermTree().rowCount() > 0; });
        startLookup();
        if (!ProcessEventsUntil([&firstRow] { return firstRow.Painted(); }, WaitTimeoutMs)) {
            state.SkipWithError("no row was painted");
            break;
        }
        const double firstRowMs = static_cast<double>(firstRow.PaintedNs()) / 1e6;
        state.SetIterationTime(firstRowMs / 1000.0);
        firstRowMsSum += firstRowMs;

        if (engine.IsSearching()) {
            ended = stopAsked = false;
            for (auto &watch : stoppedShown) watch->Arm([&ended] { return ended; });
            clock.start();
            QTest::keyClick(&box, Qt::Key_Escape);
            if (!stopAsked) {
                state.SkipWithError("Esc did not reach the Start command");
                break;
            }
            const bool shown = ProcessEventsUntil(
                [&] {
                    return std::all_of(stoppedShown.begin(), stoppedShown.end(),
                                       [](const auto &watch) { return watch->Painted(); });
                },
                WaitTimeoutMs);
            if (!shown) {
                state.SkipWithError("the stopped state was not painted");
                break;
            }
            qint64 lastNs = 0;
            for (const auto &watch : stoppedShown) {
                lastNs = std::max(lastNs, watch->PaintedNs());
            }
            stopMsSum += static_cast<double>(lastNs) / 1e6;
            ++stops;
        }
        if (!waitForSearch()) {
            state.SkipWithError("the lookup did not end");
            break;
        }
    }
    state.counters["first_row_ms"] =
        benchmark::Counter(firstRowMsSum, benchmark::Counter::kAvgIterations);
    if (stops > 0) state.counters["stop_ms"] = stopMsSum / stops;
}

struct TWindowLookup {
    const char *kindName;
    const char *text;
    TSearchKind kind;
};

}  // namespace

void RegisterWindowBenchmarks(const TBenchDictionary &dictionary) {
    static const TWindowLookup lookups[] = {
        {"window", "house", TSearchKind::Beginning},
        {"window", "a", TSearchKind::Beginning},
        {"window-pattern", "ous", TSearchKind::Pattern},
    };
    const QString path = dictionary.path;
    for (const TWindowLookup &lookup : lookups) {
        const QString text = QString::fromLatin1(lookup.text);
        const TSearchKind kind = lookup.kind;
        benchmark::RegisterBenchmark(
            Bench::Name(lookup.kindName, dictionary.label, text).c_str(),
            [=](benchmark::State &state) { WindowLookup(state, path, text, kind); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(10)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
}
