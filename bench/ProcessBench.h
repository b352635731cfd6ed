#pragma once
#include <QString>

// Whole programs as a user starts them: tolvan up to "dictionary open, window shown" on the
// offscreen platform, with the time to get there and the resident memory at the end.
void RegisterStartupBenchmark(const QString &label, const QString &dictionaryPath);
