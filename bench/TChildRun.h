#pragma once
#include <QString>
#include <QStringList>

// One run of a program to its end: its wall time and its own peak resident memory.
struct TChildRun {
    bool ok = false;  // it ran and exited with 0
    double ms = 0;
    double peakMegabytes = 0;
};

// Runs a program (arguments[0], a path) with extra environment entries, its standard output
// written to outputPath and its errors dropped. The peak is the program's own: getrusage's
// ru_maxrss of a child would also count the memory of this process, which the child was made
// from (the kernel keeps the larger of the two when the child starts the program).
TChildRun RunChild(const QStringList &arguments, const QStringList &environment,
                   const QString &outputPath = QStringLiteral("/dev/null"));
