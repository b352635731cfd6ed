#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// What one run of tolvan-cli gave back.
struct TRun {
    int exitCode;
    QString out;
    QString err;
};

inline TRun RunCli(const QStringList &args) {
    QProcess process;
    process.start(QStringLiteral(TOLVAN_CLI), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
