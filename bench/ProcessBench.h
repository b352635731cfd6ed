#pragma once
#include <QString>
#include <QStringList>

// Whole programs as a user starts them, with their wall time and peak resident memory.

// tolvan up to "dictionary open, window shown" on the offscreen platform.
void RegisterStartupBenchmark(const QString &label, const QString &dictionaryPath);
// tolvan-cli import of every row of a source into a new dictionary (steps 2, 3 and 4).
void RegisterImportBenchmark(const QString &label, const QString &sourcePath);
// tolvan-cli lookup of a text (with further options) as memory/label/name.
void RegisterLookupMemoryBenchmark(const QString &label, const QString &dictionaryPath,
                                   const QString &name, const QStringList &lookupArgs);
// The main window (tolvan_bench_window, offscreen) showing a lookup to its end, as
// window-memory/label/text; its trees must show at least minLines lines, or it is an error.
void RegisterWindowMemoryBenchmark(const QString &label, const QString &dictionaryPath,
                                   const QString &text, bool pattern, int minLines);
