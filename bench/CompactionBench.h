#pragma once
#include <QString>

// Compaction of a whole dictionary file in place, as the program's command does it.
void RegisterCompactionBenchmark(const QString &label, const QString &path);
