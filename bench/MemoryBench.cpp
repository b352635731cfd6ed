#include "bench/MemoryBench.h"

#include <malloc.h>
#include <unistd.h>
#include <QFile>
#include <QThread>
#include <algorithm>

#include "bench/TBenchNames.h"
#include "bench/TOpenEngine.h"

namespace {

// The first lookups fill the caches of SQLite and of the trees; growth is counted after them.
constexpr int SettlingLookups = 10;

// This process's resident memory now, without the freed memory the allocator keeps for reuse
// (which comes and goes with the size of the last trees, and is no growth); 0 when /proc cannot
// tell.
double ResidentMegabytes() {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    // "size resident shared ...", in pages.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2) return 0;
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The resident memory once the trees thrown away are freed: a thread of low priority frees them,
// and on a busy machine it lags behind the lookups. Read until it stops falling, for at most 2 s.
double SettledMegabytes() {
    double last = ResidentMegabytes();
    for (int wait = 0; wait < 40; ++wait) {
        QThread::msleep(50);
        const double now = ResidentMegabytes();
        if (now >= last * 0.99) return std::min(now, last);
        last = now;
    }
    return last;
}

}  // namespace

void RegisterRepeatedLookupMemoryBenchmark(const QString &label, const QString &dictionaryPath,
                                           const QString &text, int lookups) {
    Bench::Once(Bench::Name("memory-flat", label, text), [=](benchmark::State &state) {
        TOpenEngine open(dictionaryPath);
        if (!open.engine.IsDictionaryOpen()) return state.SkipWithError("dictionary did not open");
        for (auto _ : state) {
            for (int lookup = 1; lookup <= lookups; ++lookup) {
                open.engine.StartSearch(text);
                open.WaitForSearch();
                if (lookup == SettlingLookups) state.counters["MB10"] = SettledMegabytes();
            }
        }
        state.counters["MB"] = SettledMegabytes();
        state.counters["lookups"] = lookups;
    });
}
