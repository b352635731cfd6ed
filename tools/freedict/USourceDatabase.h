#pragma once
#include <QList>
#include <QString>

#include "tools/freedict/USourceRows.h"

// Writes a new source database for the dictionary import: the table Professional with one row
// per source row, in order, in one transaction. The file appears under its name only when
// complete; an existing file is never replaced (that is a failure). Failures throw TFreedictError
// (the file) or TDatabaseError (the engine).
void WriteSourceDatabase(const QString &path, const QList<TSourceRow> &rows);
