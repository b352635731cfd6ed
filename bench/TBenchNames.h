#pragma once
#include <benchmark/benchmark.h>
#include <QString>
#include <functional>

// How benchmarks are named and registered, so the table and the goals find them again:
// "kind/dictionary/text", for instance "range/freedict/ab".
namespace Bench {

inline std::string Name(const char *kind, const QString &dictionary, const QString &text = {}) {
    QString name = QString::fromLatin1(kind) + QLatin1Char('/') + dictionary;
    if (!text.isEmpty()) name += QLatin1Char('/') + text;
    return name.toStdString();
}

using TBody = std::function<void(benchmark::State &)>;

// Runs work once untimed, then once per iteration: the first run on a new connection also
// fills its cache, and the lookups are measured warm too.
inline void RunWarm(benchmark::State &state, const std::function<void()> &work) {
    work();
    for (auto _ : state) work();
}

// Milliseconds or less: enough runs for a steady median.
inline void Quick(const std::string &name, TBody body) {
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State &state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// A whole program run: the time the benchmark measures itself (SetIterationTime).
inline void Process(const std::string &name, TBody body, int repetitions = 5) {
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State &state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

// Seconds: one run tells enough and a second would cost the run its time budget.
inline void Once(const std::string &name, TBody body) {
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State &state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
}

}  // namespace Bench
