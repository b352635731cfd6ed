#pragma once
#include <QByteArray>
#include <QString>

// The encodings of the user dictionary text file.
enum class TTextEncoding { Utf8, Windows1250 };

// UTF-8 writes characters beyond U+FFFF as four-byte sequences; Windows-1250 writes "?" for
// every character the code page has no byte for.
QByteArray EncodeText(const QString &text, TTextEncoding encoding);

// UTF-8 skips a byte-order mark at the start; bytes that are not text become U+FFFD.
QString DecodeText(const QByteArray &bytes, TTextEncoding encoding);
