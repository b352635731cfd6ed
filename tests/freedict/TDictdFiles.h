#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a hand-made dictd dictionary: the index key and the entry's text.
struct TDictdEntry {
    QString key;
    QString text;
};

struct TDictdFiles {
    QString index;
    QString data;
};

void WriteBytes(const QString &path, const QByteArray &bytes);

// dictd's base-64 digits of a number, most significant first.
QString EncodeDictdNumber(qint64 value);
// A gzip file of the bytes, split into the given number of gzip members.
QByteArray Gzip(const QByteArray &bytes, int members = 1);

// Writes NAME.index and NAME.dict.dz into the folder: the "00databaseinfo" entry first (which
// the converter skips), then the entries in order, the data in as many gzip members as asked.
TDictdFiles WriteDictdFiles(const QString &folder, const QString &name,
                            const QList<TDictdEntry> &entries, int gzipMembers = 1);
