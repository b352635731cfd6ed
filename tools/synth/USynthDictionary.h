#pragma once
#include <QString>
#include <cstdint>
#include <functional>

// Writes a new English–Czech dictionary of `terms` synthetic English terms (see TSynthPairs)
// through the record store and the keyword index, so the file is one the program could have
// written itself. Refuses an existing file; throws TDatabaseError on failure and then leaves
// no file. progress, when given, hears the number of terms written now and then.
void WriteSynthDictionary(const QString &path, int terms, std::uint64_t seed,
                          const std::function<void(int)> &progress = {});

// Writes a new source database for the import: a Professional table of `rows` rows taken
// from the same kind of synthetic pairs.
void WriteSynthSource(const QString &path, int rows, std::uint64_t seed);
