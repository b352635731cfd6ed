#pragma once
#include <QString>
#include <cstdint>

// Writes a new English–Czech dictionary of `terms` synthetic English terms (see TSynthPairs),
// row for row what the record store and the keyword index would have written. Refuses an
// existing file; throws TDatabaseError on failure and then leaves no file.
void WriteSynthDictionary(const QString &path, int terms, std::uint64_t seed);

// Writes a new source database for the import: a Professional table of `rows` rows taken
// from the same kind of synthetic pairs.
void WriteSynthSource(const QString &path, int rows, std::uint64_t seed);
