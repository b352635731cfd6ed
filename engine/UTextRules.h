#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>

struct sqlite3;

// The text rules every connection shares: the collation UNICODE_CI (ICU root, secondary
// strength: case-insensitive, accent-sensitive), a LIKE that folds case with ICU, and the
// accent-blind collation and folding of AccentFolding.
namespace TextRules {

inline constexpr const char *CollationName = "UNICODE_CI";

// Registers the collations and the functions on a fresh connection.
void Register(sqlite3 *db);

// Simple (one code point to one code point) Unicode case folding, so that a '_' in a
// LIKE pattern still stands for exactly one character.
QString FoldCase(QStringView text);
// The text of these code points, every one kept: QString::fromUcs4 takes a leading U+FEFF
// for a byte-order mark and drops it.
QString TextOfCodePoints(const char32_t *codePoints, qsizetype count);

// LIKE with '%' and '_', case folded; escape is 0 when the pattern has no escape character.
bool LikeMatches(QStringView pattern, QStringView text, char32_t escape = 0);

// Version of the collator behind UNICODE_CI, packed into 32 bits; an index built under
// another version must be rebuilt.
std::uint32_t CollatorVersion();

// Compares two texts with UNICODE_CI: negative, zero or positive.
int CompareIgnoringCase(QStringView a, QStringView b);

}  // namespace TextRules
