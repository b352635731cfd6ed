#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include "engine/ULanguageSide.h"

// What a row must show before it counts as found: an index range holds neighbours too.
enum class TTermCheck { None, BeginsIgnoringCase, BeginsIgnoringAccents };

// A term's place in the order of a sorted lookup: its text under the term column's collation,
// then its ID, the order of the term index.
struct TTermPosition {
    QString term;
    qint64 id = 0;
};

// The statement of one term lookup attempt: constant SQL for the searched side's term table and
// the values bound to ?1, ?2, ... in order. Rows are (Term, ID).
struct TTermStatement {
    QString sql;
    QStringList values;
    // What this statement searches for; the term tree highlights it.
    QString effectiveText;
    TTermCheck check = TTermCheck::None;
};

namespace TermQuery {

// Every term that begins with the text, case ignored: the index range from the text to the
// text followed by "я", which sorts after the letters of every language in use. The range
// also yields neighbours such as "cart" for "ča"; BeginsWithIgnoringCase drops them.
TTermStatement RangeStatement(TLanguageSide side, const QString &text, bool sort);

// The standard lookup's statement. With accents ignored: the terms that begin with the text
// under NOACCENTS, through that collation's index where the file has one; those equal to the
// text (case ignored, accents counted) first, then the others in the usual order.
TTermStatement BeginningStatement(TLanguageSide side, const QString &text, bool sort,
                                  bool ignoreAccents);

// Terms that contain every piece of the pattern. sql is empty when the pattern leaves no
// piece (only double quotes): such a lookup finds nothing. With trigramIndex (the file has the
// term table's trigram index) the candidates come from the index whenever a piece has three
// literal characters in a row; LIKE still decides, so the terms found are the same. With
// ignoreAccents both the terms and the pieces are compared folded (AccentFolding::Fold), which
// the trigram index cannot narrow.
TTermStatement PatternStatement(TLanguageSide side, const QString &text, bool sort,
                                bool trigramIndex = false, bool ignoreAccents = false);

// The sorted pattern statement for the terms after the position only.
TTermStatement PatternStatementAfter(TLanguageSide side, const QString &text, bool trigramIndex,
                                     bool ignoreAccents, const TTermPosition &after);
// Every term of the side in the order of the sorted pattern statement, read from the term
// index without sorting: rows are (Term, ID, 1 when the term has every piece, else 0), the
// pieces compared as PatternStatement compares them. sql is empty when the pattern leaves no
// piece.
TTermStatement PatternWalkStatement(TLanguageSide side, const QString &text, bool ignoreAccents);

// The pattern in LIKE terms: "*" becomes "%", "?" becomes "_", double quotes are removed.
QString PatternText(const QString &text);
// The pattern's pieces, split at "+"; an empty pattern has none.
QStringList PatternPieces(const QString &patternText);

// Whether the term begins with the text under ICU case folding (č is never c).
bool BeginsWithIgnoringCase(QStringView term, QStringView text);

// Characters are Unicode code points: a surrogate pair counts, and is dropped, as one.
int CharacterCount(QStringView text);
QString WithoutLastCharacter(const QString &text);
QString WithoutFirstCharacter(const QString &text);

}  // namespace TermQuery
