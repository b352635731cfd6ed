#pragma once
#include <QString>

// A Qt text from a UTF-8 literal, for short test tables.
inline QString U(const char *text) {
    return QString::fromUtf8(text);
}
