#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What one run of tolvan-cli gave. The test target that includes this defines TOLVAN_CLI as
// the program's path.
struct TRun {
    int exitCode;  // -1 when the program crashed or hung
    QString out;
    QString err;
};

// Runs any program, tolvan-cli behind a wrapper for instance.
inline TRun RunProgram(
    const QString &program, const QStringList &args,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    // A run that hangs must not pass for a run that ended with 0.
    const bool ended = process.waitForFinished(60000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline TRun RunCli(const QStringList &args, const QProcessEnvironment &environment =
                                                QProcessEnvironment::systemEnvironment()) {
    return RunProgram(QStringLiteral(TOLVAN_CLI), args, environment);
}
