#pragma once
#include <QString>

#include "engine/UDatabase.h"
#include "engine/UTextEncoding.h"
#include "engine/UUserDictionarySort.h"
#include "engine/UUserInterface.h"

// Writes every pair of subject field 0 to a text file, one line each, fields separated by
// tabs, lines by CR LF with none after the last. A cross-reference keeps its mark (">> "
// before its second text, or before its first for one between language-2 terms), so
// importing the file makes the same pairs. The file is replaced only once it is whole.
// Returns the number of lines; throws TFileError or TDatabaseError.
int WriteUserDictionaryFile(TConnection &connection, const QString &path, TTextEncoding encoding,
                            TExportSort sort);

// The export as the windows run it: busy pointer, then "Ukončen export uživatelského
// slovníku" or the error's message. True when the file was written.
bool ExportUserDictionary(TConnection &connection, TUserInterface &ui, const QString &path,
                          TTextEncoding encoding, TExportSort sort);
