/*
 * Parses a dictd index line by line into key, offset and length, decoding the two numbers from
 * dictd's base-64 digits. It also recognises the keys that describe the database rather than an
 * entry.
 */
#include "tools/freedict/UDictdIndex.h"

#include "tools/freedict/UFreedictError.h"

namespace {

// Digit values: A-Z are 0-25, a-z 26-51, 0-9 52-61, '+' 62 and '/' 63. Any other character gives
// -1.
int DigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z') return u - 'A';
    if (u >= 'a' && u <= 'z') return u - 'a' + 26;
    if (u >= '0' && u <= '9') return u - '0' + 52;
    if (u == '+') return 62;
    if (u == '/') return 63;
    return -1;
}

// 8 digits are 48 bits, far beyond any dictionary; the limit keeps the sum from overflowing.
constexpr qsizetype MaxDigits = 8;

}  // namespace

qint64 DecodeDictdNumber(QStringView digits) {
    if (digits.isEmpty() || digits.size() > MaxDigits) return -1;
    qint64 value = 0;
    for (QChar c : digits) {
        const int digit = DigitValue(c);
        if (digit < 0) return -1;
        // Most significant digit first: "BA" is 1*64+0 = 64, and "b" is 27.
        value = value * 64 + digit;
    }
    return value;
}

bool IsDictdInfoKey(const QString &key) {
    // A prefix test, so every key beginning with 00database counts, whatever follows.
    return key.startsWith(QLatin1String("00database"));
}

QList<TDictdIndexEntry> ParseDictdIndex(const QByteArray &text, const QString &fileName) {
    QList<TDictdIndexEntry> entries;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // CRLF line ends are accepted by dropping the '\r'.
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) continue;
        // The key may be empty: the headword "-" normalises to nothing.
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        TDictdIndexEntry entry;
        if (fields.size() == 3) {
            entry.key = fields[0];
            entry.offset = DecodeDictdNumber(fields[1]);
            entry.length = DecodeDictdNumber(fields[2]);
        }
        if (fields.size() != 3 || entry.offset < 0 || entry.length < 0) {
            throw TFreedictError(
                QStringLiteral("Chybný řádek %1 v indexu %2.").arg(i + 1).arg(fileName));
        }
        entries.append(entry);
    }
    return entries;
}
