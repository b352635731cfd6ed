#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

#include "engine/UDatabase.h"

namespace Schema {

// Marks a file as a Tolvan dictionary ("TVD1").
inline constexpr std::int32_t ApplicationId = 0x54564431;
inline constexpr const char *CurrentVersion = "8.1";

}  // namespace Schema

// The properties row of a new dictionary.
struct TNewDictionary {
    int langCombination = 0;
    int lang1Id = 1;
    int lang2Id = 0;
    QString availableDicts = QStringLiteral("0");
    QDate date = QDate::currentDate();
    QString name;
};

// Writes an empty dictionary file with every table, index and the one properties row.
// Refuses to touch an existing file; throws TDatabaseError on any failure and leaves no file.
void CreateDictionaryFile(const QString &path, const TNewDictionary &properties);

// Rebuilds the text indexes when the file was indexed under another collator version.
// Only for a writable connection.
void EnsureCollatorVersion(TConnection &connection);
