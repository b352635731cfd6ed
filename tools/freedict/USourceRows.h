#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "tools/freedict/UFreedictEntry.h"
#include "tools/freedict/UFreedictLabels.h"

// Column lengths of the dictionary that the source rows are imported into.
constexpr int MaxTermLength = 255;
constexpr int MaxCommentLength = 50;
constexpr int MaxKeyLength = 50;

// One row of the source database's Professional table; an empty text is written as NULL.
struct TSourceRow {
    QString word1;  // English
    QString word2;  // Czech
    QString comment;
    QString key1;
    QString key2;
    int profession = GeneralField;
};

enum class TFreedictDirection { EnglishCzech, CzechEnglish };

// Turns parsed entries into source rows, English always in Word1 and Czech in Word2. Rows
// with the same Word1, Word2 and Profession, which the import would refuse as repeats, become
// one row whose comment and keys gather what the repeats say.
class TSourceRowCollector {
public:
    void Add(const TFreedictEntry &entry, TFreedictDirection direction);

    // The rows in the order their first occurrence was added, comments and keys fitted.
    QList<TSourceRow> Rows() const;
    int FoldedRepeats() const { return foldedRepeats_; }
    // Pairs not written: a term longer than the dictionary takes, or holding ">>", which the
    // import would read as a cross-reference mark.
    int SkippedPairs() const { return skippedPairs_; }

private:
    struct TPendingRow {
        QString word1;
        QString word2;
        int profession;
        QStringList commentParts;
        QStringList key1Parts;
        QStringList key2Parts;
    };
    void AddPair(TPendingRow pair);

    QList<TPendingRow> rows_;
    QHash<QString, qsizetype> rowOfPair_;
    int foldedRepeats_ = 0;
    int skippedPairs_ = 0;
};

// The text itself when it fits in maxLength characters; otherwise cut at the last word
// boundary that leaves room for "…", which marks the cut.
QString FitText(const QString &text, int maxLength);
