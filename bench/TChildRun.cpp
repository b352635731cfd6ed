#include "bench/TChildRun.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <chrono>
#include <csignal>
#include <vector>

extern char **environ;

namespace {

// VmHWM of a process that still has its memory; 0 when /proc cannot tell.
double PeakMegabytesOf(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return 0;
}

}  // namespace

TChildRun RunChild(const QStringList &arguments, const QStringList &environment,
                   const QString &outputPath) {
    // Everything the child needs is made before it exists: between fork and exec, only system
    // calls.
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
    const QByteArray output = QFile::encodeName(outputPath);

    const pid_t pid = fork();
    if (pid == 0) {
        // Traced, so that its exit stops it while its memory is still there to read.
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        const int out = open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = open("/dev/null", O_WRONLY);
        if (out < 0 || null < 0 || dup2(out, 1) < 0 || dup2(null, 2) < 0) _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) return {};
    // After the copy of this process's page tables, which the program does not pay for.
    const auto start = std::chrono::steady_clock::now();
    TChildRun run;
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, 0) != pid) return {};
        if (!WIFSTOPPED(status)) break;
        int signal = WSTOPSIG(status);
        const int event = status >> 16;
        if (event == PTRACE_EVENT_EXIT) {
            run.peakMegabytes = PeakMegabytesOf(pid);
            signal = 0;
        } else if (signal == SIGTRAP && event == 0) {
            // The stop at exec: from here on, the exit stops it too.
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
            signal = 0;
        }
        ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.peakMegabytes > 0;
    run.ms = elapsed.count();
    return run;
}
