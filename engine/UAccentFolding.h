#pragma once
#include <QList>
#include <QString>
#include <QStringView>

struct sqlite3;

// Text compared with case and accents ignored, for lookups with "Bez diakritiky": "dum" finds
// "dům", "zluty" "žlutý". The collation NOACCENTS is the ICU root collator at primary strength
// (a Czech collator would keep č apart from c); the folding of texts serves LIKE, keywords and
// highlighting, where a collation cannot be used. Safe on any thread.
namespace AccentFolding {

inline constexpr const char *CollationName = "NOACCENTS";

// Registers the collation and FoldAccents(text) on a fresh connection.
void Register(sqlite3 *db);

// The length of the term's beginning that equals the text under NOACCENTS, the longest one
// when marks that weigh nothing follow; -1 when the term does not begin with the text.
qsizetype PrefixLength(QStringView term, QStringView text);

// Case folded, combining marks dropped, letters with a stroke (ł, ø, đ) as their base letter:
// one character of the result for every base character, so LIKE's "_" still stands for one.
QString Fold(QStringView text);

// A stretch of a text, in UTF-16 units.
struct TSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Where the piece occurs in the text, both folded; the spans cover the text's own characters
// with their marks ("dů" of "dům" for "du").
QList<TSpan> Occurrences(QStringView text, QStringView piece);

}  // namespace AccentFolding
