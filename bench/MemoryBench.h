#pragma once
#include <QString>

// Resident memory of one process that looks the same text up again and again through the
// engine (the objects the lookup benchmarks use), as memory-flat/label/text: MB10 after the
// first 10 lookups, MB after all of them. A lookup that keeps something grows the second.
void RegisterRepeatedLookupMemoryBenchmark(const QString &label, const QString &dictionaryPath,
                                           const QString &text, int lookups);
