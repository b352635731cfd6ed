#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// One line of a dictd index: the normalised key and where the entry's text lies in the
// uncompressed data file.
struct TDictdIndexEntry {
    QString key;
    qint64 offset = 0;
    qint64 length = 0;
};

// The value of an offset or length written in dictd's base-64 digits (A-Z, a-z, 0-9, +, /;
// most significant first), or -1 when the text is empty, holds another character or does not
// fit in 48 bits.
qint64 DecodeDictdNumber(QStringView digits);

// Keys of the database's own description ("00databaseinfo", "00databaseshort", ...), which
// are no dictionary entries.
bool IsDictdInfoKey(const QString &key);

// Parses the index lines "KEY\tOFFSET\tLENGTH" in file order; empty lines are skipped. A line
// of another shape throws TFreedictError naming the file and the line number.
QList<TDictdIndexEntry> ParseDictdIndex(const QByteArray &text, const QString &fileName);
