/*
 * Benchmarks that start the program and its command-line tool as child processes through RunChild,
 * and time each run by the child's own measured milliseconds rather than the benchmark's clock.
 * Every child gets the environment from QuietEnvironment: the offscreen platform and XDG folders
 * under the bench data folder. A failed run skips the benchmark with an error and ends its loop.
 * The counters read after the loop come from the last run only.
 */
#include "bench/ProcessBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "bench/TBenchData.h"
#include "bench/TBenchNames.h"
#include "bench/TChildRun.h"
#include "engine/UDatabase.h"

namespace {

// Counts the rows of the source's Professional table, opened read-only. It is reported as the
// import benchmark's row count.
qint64 SourceRows(const QString &sourcePath) {
    TConnection source;
    source.Open(DatabaseUri(sourcePath, TOpenMode::ReadOnly));
    return source.QueryValue(QStringLiteral("SELECT count(*) FROM Professional")).toLongLong();
}

// Resolves an executable in the directory of the running benchmark binary, so the children run are
// the ones lying next to it.
QString Program(const char *name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

// Profiles and desktop files of the measured runs stay in the data folder.
QStringList QuietEnvironment() {
    // With TOLVAN_BENCH_DATA unset, Folder() is ".", so home becomes ./home relative to the
    // working directory.
    const QString home = QDir(BenchData::Folder()).filePath(QStringLiteral("home"));
    return {QStringLiteral("QT_QPA_PLATFORM=offscreen"),
            QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/config"),
            QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/data"),
            QStringLiteral("XDG_RUNTIME_DIR=") + home + QStringLiteral("/runtime")};
}

}  // namespace

void RegisterStartupBenchmark(const QString &label, const QString &dictionaryPath) {
    Bench::Process(Bench::Name("startup", label), [dictionaryPath](benchmark::State &state) {
        QStringList environment = QuietEnvironment();
        environment << QStringLiteral("TOLVAN_QUIT_WHEN_READY=1");
        for (const QString &entry : environment) {
            // Creates the folder after the first '=' of each XDG_ entry; for example,
            // XDG_CONFIG_HOME=<folder>/home/config makes <folder>/home/config. The other
            // benchmarks here create none.
            if (entry.startsWith(QLatin1String("XDG_"))) {
                QDir().mkpath(entry.section(QLatin1Char('='), 1));
            }
        }
        // Declared outside the loop so the MB counter after it reads the last run's peak.
        TChildRun run;
        for (auto _ : state) {
            run = RunChild({Program("tolvan"), dictionaryPath}, environment);
            if (!run.ok) {
                state.SkipWithError("tolvan did not start");
                break;
            }
            // Manual time is in seconds; a run of 250 ms gives 0.25.
            state.SetIterationTime(run.ms / 1000.0);
        }
        state.counters["MB"] = run.peakMegabytes;
    });
}

void RegisterImportBenchmark(const QString &label, const QString &sourcePath) {
    Bench::Process(
        Bench::Name("import", label),
        [sourcePath](benchmark::State &state) {
            // A fixed file in the data folder. It is removed before every create so each import
            // starts from a new dictionary, and removed again after the loop.
            const QString target = QDir(BenchData::Folder()).filePath(QStringLiteral("import.tvd"));
            TChildRun run;
            for (auto _ : state) {
                QFile::remove(target);
                // The create run is not timed: only the import run's milliseconds become the
                // iteration time.
                if (!RunChild({Program("tolvan-cli"), QStringLiteral("create"), target,
                               QStringLiteral("--pair"), QStringLiteral("0")},
                              QuietEnvironment())
                         .ok) {
                    state.SkipWithError("tolvan-cli create failed");
                    break;
                }
                // The rows only: no emptying and no compaction before or after.
                run = RunChild({Program("tolvan-cli"), QStringLiteral("import"), target, sourcePath,
                                QStringLiteral("--steps"), QStringLiteral("2,3,4")},
                               QuietEnvironment());
                if (!run.ok) {
                    state.SkipWithError("tolvan-cli import failed");
                    break;
                }
                state.SetIterationTime(run.ms / 1000.0);
            }
            QFile::remove(target);
            // Counted once after the loop, outside any measured time, by opening the source again.
            state.counters["rows"] = static_cast<double>(SourceRows(sourcePath));
            state.counters["MB"] = run.peakMegabytes;
        },
        1);
}

void RegisterLookupMemoryBenchmark(const QString &label, const QString &dictionaryPath,
                                   const QString &name, const QStringList &lookupArgs) {
    Bench::Process(
        Bench::Name("memory", label, name), [dictionaryPath, lookupArgs](benchmark::State &state) {
            TChildRun run;
            for (auto _ : state) {
                // lookupArgs follow the dictionary path, so {"house"} runs tolvan-cli lookup
                // <path> house.
                run = RunChild(
                    QStringList{Program("tolvan-cli"), QStringLiteral("lookup"), dictionaryPath} +
                        lookupArgs,
                    QuietEnvironment());
                if (!run.ok) {
                    state.SkipWithError("tolvan-cli lookup failed");
                    break;
                }
                state.SetIterationTime(run.ms / 1000.0);
            }
            state.counters["MB"] = run.peakMegabytes;
        });
}

void RegisterWindowMemoryBenchmark(const QString &label, const QString &dictionaryPath,
                                   const QString &text, bool pattern, int minLines) {
    // Built once at registration and captured by value, so every iteration passes the same
    // arguments.
    QStringList arguments{Program("tolvan_bench_window"), dictionaryPath, text};
    if (pattern) arguments << QStringLiteral("--pattern");
    Bench::Process(
        Bench::Name("window-memory", label, text),
        [arguments, minLines](benchmark::State &state) {
            QTemporaryFile output;
            if (!output.open()) return state.SkipWithError("no temporary file for the output");
            TChildRun run;
            qint64 lines = 0;
            for (auto _ : state) {
                run = RunChild(arguments, QuietEnvironment(), output.fileName());
                // readAll moves to the end of the file; going back to the start makes each
                // iteration read the file from its beginning.
                output.seek(0);
                // The child's output is read as a single number; "1234\n" gives 1234, and text
                // that is not a number gives 0.
                lines = output.readAll().trimmed().toLongLong();
                if (!run.ok || lines < minLines) {
                    state.SkipWithError("tolvan_bench_window failed or showed too few lines");
                    break;
                }
                state.SetIterationTime(run.ms / 1000.0);
            }
            state.counters["MB"] = run.peakMegabytes;
            state.counters["lines"] = static_cast<double>(lines);
        },
        1);
}
