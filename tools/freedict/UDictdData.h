#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "tools/freedict/UDictdIndex.h"

// Reads a dictd data file compressed with dictzip (or plain gzip) and returns its
// uncompressed bytes. A missing, unreadable or corrupt file throws TFreedictError.
QByteArray ReadDictdData(const QString &path);

// The text of one entry; an entry that reaches past the end of the data throws
// TFreedictError naming the data file.
QString DictdEntryText(const QByteArray &data, const TDictdIndexEntry &entry,
                       const QString &dataFileName);

// The texts of a dictd dictionary's entries in index order, without the database's own
// description. Problems with either file throw TFreedictError.
QStringList ReadDictdEntryTexts(const QString &indexPath, const QString &dataPath);
