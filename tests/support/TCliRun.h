#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// What one run of tolvan-cli gave. The test target that includes this defines TOLVAN_CLI as
// the program's path.
struct TRun {
    int exitCode;  // -1 when the program crashed
    QString out;
    QString err;
};

// Runs any program, tolvan-cli behind a wrapper for instance.
inline TRun RunProgram(const QString &program, const QStringList &args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline TRun RunCli(const QStringList &args) {
    return RunProgram(QStringLiteral(TOLVAN_CLI), args);
}
