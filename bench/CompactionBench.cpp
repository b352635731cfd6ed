/*
 * Registers a benchmark that compacts one dictionary file in place on every iteration, then
 * reports the compacted file's size in millions of bytes.
 */
#include "bench/CompactionBench.h"

#include <QFileInfo>

#include "bench/TBenchNames.h"
#include "engine/UCompaction.h"

void RegisterCompactionBenchmark(const QString &label, const QString &path) {
    Bench::Once(Bench::Name("compact", label), [path](benchmark::State &state) {
        for (auto _ : state) CompactDatabaseFile(path);
        state.counters["MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    });
}
