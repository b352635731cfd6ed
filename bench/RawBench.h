#pragma once
#include "bench/TBenchData.h"

// The SQLite limits the engine is compared with: the statements alone, done the plainest way
// on one thread, with no model, no workers and no hand-overs.
void RegisterRawBenchmarks(const TBenchDictionary &dictionary);
// The plainest bulk insert of a source's rows: terms and pairs, no keywords.
void RegisterBulkInsertBenchmark(const QString &label, const QString &sourcePath);
