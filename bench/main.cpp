#include <benchmark/benchmark.h>
#include <QApplication>
#include <QStandardPaths>
#include <iostream>

#include "bench/CompactionBench.h"
#include "bench/LookupBench.h"
#include "bench/MemoryBench.h"
#include "bench/ProcessBench.h"
#include "bench/RawBench.h"
#include "bench/TBenchData.h"
#include "bench/TBenchTable.h"
#include "bench/TMedianReporter.h"
#include "bench/WindowBench.h"

// Registers what the prepared data allows, runs it, and prints the table of medians and
// goals on stdout; Google Benchmark's own lines go to stderr.
int main(int argc, char *argv[]) {
    // The window benchmarks show the real main window, never on the user's screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The engine's profile and data folders: never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);

    // First, while no other benchmark has left anything in this process's memory.
    const QString freedict = BenchData::File(QStringLiteral("freedict.tvd"));
    if (!freedict.isEmpty()) {
        RegisterRepeatedLookupMemoryBenchmark(QStringLiteral("freedict"), freedict,
                                              QStringLiteral("a"), 1000);
    }
    for (const TBenchDictionary &dictionary : BenchDictionaries()) {
        RegisterLookupBenchmarks(dictionary);
        RegisterRawBenchmarks(dictionary);
        RegisterWindowBenchmarks(dictionary);
        RegisterStartupBenchmark(dictionary.label, dictionary.path);
        if (!dictionary.treeText.isEmpty()) {
            RegisterLookupMemoryBenchmark(dictionary.label, dictionary.path, dictionary.treeText,
                                          {dictionary.treeText});
        }
        if (dictionary.label == QLatin1String("freedict")) {
            // Every term of the dictionary, as text and as JSON: the JSON is written as the
            // trees are walked, so it needs no more memory than the text.
            const QStringList everything{QStringLiteral("*"), QStringLiteral("--kind"),
                                         QStringLiteral("2")};
            RegisterLookupMemoryBenchmark(dictionary.label, dictionary.path,
                                          QStringLiteral("everything"), everything);
            RegisterLookupMemoryBenchmark(dictionary.label, dictionary.path,
                                          QStringLiteral("everything-json"),
                                          everything + QStringList{QStringLiteral("--json")});
        }
        if (dictionary.label == QLatin1String("synth")) {
            // 100,622 terms, each a line of the term tree.
            RegisterWindowMemoryBenchmark(dictionary.label, dictionary.path,
                                          QStringLiteral("ous+a"), true, 100000);
        }
    }
    for (const char *label : {"freedict", "synth"}) {
        const QString source =
            BenchData::File(QStringLiteral("%1-source.db").arg(QLatin1String(label)));
        if (source.isEmpty()) continue;
        RegisterImportBenchmark(QString::fromLatin1(label), source);
        RegisterBulkInsertBenchmark(QString::fromLatin1(label), source);
    }
    // Last: it rewrites the file the lookups read.
    const QString synth = BenchData::File(QStringLiteral("synth.tvd"));
    if (!synth.isEmpty()) RegisterCompactionBenchmark(QStringLiteral("synth"), synth);

    TMedianReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintBenchTable(reporter.Measurements(), std::cout);
    return 0;
}
