#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

struct TRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs tolvan-cli with the arguments and waits for it; a crash gives exit code -1.
inline TRun RunCli(const QStringList &args) {
    QProcess process;
    process.start(QStringLiteral(TOLVAN_CLI), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
