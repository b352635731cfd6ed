#pragma once
#include <QString>

#include "engine/UUserInterface.h"

// Compacts a database file that no connection of this process holds open: VACUUM INTO the
// path + ".tmp", flush it to disk, then rename it over the original, so that a crash leaves
// either the old file or the new one, never half of one. A temporary file left by an earlier
// crash is removed first. Throws TDatabaseError with the engine's message on any failure; the
// original is then untouched and the temporary file removed.
void CompactDatabaseFile(const QString &path);

QString CompactionTemporaryPath(const QString &path);

// Compacts a dictionary file that every connection of the process has closed. On any failure
// shows "Chyba!" and returns false; the file then stays as it was.
bool CompactDictionaryFile(const QString &path, TUserInterface &ui);
