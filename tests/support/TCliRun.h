#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What one run of tolvan-cli gave. The test target that includes this defines TOLVAN_CLI as
// the program's path.
struct TRun {
    int exitCode;  // -1 when the program crashed, did not start or did not end in time
    QString out;
    QString err;
};

inline TRun RunCli(const QStringList &args, const QProcessEnvironment &environment =
                                                QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLVAN_CLI), args);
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
