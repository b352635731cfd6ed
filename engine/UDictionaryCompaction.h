#pragma once
#include <QString>

#include "engine/UUserInterface.h"

// Compacts a dictionary file that every connection of the process has closed. On any failure
// shows "Chyba!" and returns false; the file then stays as it was.
bool CompactDictionaryFile(const QString &path, TUserInterface &ui);
