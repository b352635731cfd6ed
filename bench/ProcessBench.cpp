#include "bench/ProcessBench.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "bench/TBenchData.h"
#include "bench/TBenchNames.h"

extern char **environ;

namespace {

struct TChildRun {
    double ms = 0;
    double peakMegabytes = 0;
};

// Runs a program next to this one to its end, with extra environment entries, and measures
// its wall time and peak resident memory.
TChildRun RunChild(const QStringList &arguments, const QStringList &environment) {
    std::vector<QByteArray> storage;
    for (const QString &argument : arguments) storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : storage) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envStorage;
    for (const QString &entry : environment) envStorage.push_back(entry.toLocal8Bit());
    std::vector<char *> envp;
    for (char **entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
    for (QByteArray &entry : envStorage) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        throw std::runtime_error("cannot start " + storage[0].toStdString());
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(storage[0].toStdString() + " failed");
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

QString Program(const char *name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

// Profiles and desktop files of the measured runs stay in the data folder.
QStringList QuietEnvironment() {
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
            if (entry.startsWith(QLatin1String("XDG_"))) {
                QDir().mkpath(entry.section(QLatin1Char('='), 1));
            }
        }
        TChildRun run;
        for (auto _ : state) {
            run = RunChild({Program("tolvan"), dictionaryPath}, environment);
            state.SetIterationTime(run.ms / 1000.0);
        }
        state.counters["MB"] = run.peakMegabytes;
    });
}
