#pragma once
#include <QString>

#include "engine/UUserInterface.h"

// Compacts a database file in place: VACUUM INTO the path + ".tmp", flush it to disk, then
// rename it over the original, so that a crash leaves either the old file or the new one,
// never half of one. The file is held exclusively from before the copy until after the
// rename: a file that another connection, of this process or another, has open is refused,
// and so is one marked read-only or one this process cannot write. The new file keeps the
// original's owner and permission bits and leaves no log file behind; a symbolic link stays,
// and the file it points to is compacted. A temporary file left by an earlier crash is
// removed. Throws TDatabaseError on any failure; the original then still holds what it held,
// and no temporary file of this compaction stays.
void CompactDatabaseFile(const QString &path);

QString CompactionTemporaryPath(const QString &path);

// Compacts a dictionary file that every connection of the process has closed. On any failure
// shows "Chyba!" and returns false, with the reason in *reason when asked for; the file then
// stays as it was.
bool CompactDictionaryFile(const QString &path, TUserInterface &ui, QString *reason = nullptr);

// What a refused or failed compaction shows: "Chyba!". Gives the reason to *reason when asked
// for; returns false, the outcome of the compaction.
bool ReportCompactionFailure(TUserInterface &ui, const QString &why, QString *reason);
