#pragma once
#include <QString>
#include <QStringList>

// The text rules of the phrase keyword index.
namespace KeywordText {

// Each of ! " ( ) , - / ? becomes a space; everything else, "." and ";" included, stays.
QString ReplaceSeparators(const QString &text);

// Shortens an English word by the first matching suffix rule (ies, ied -> y; ed, s, ing ->
// nothing) and says whether it did. Other languages keep every word.
bool StemWord(int languageId, QString &word);

// A word with every stem the rules make of it in turn, the shortest first and the word last:
// the order in which the keyword index links them.
QStringList WordWithStems(int languageId, const QString &word);

// The words of a phrase that get keyword rows: every word after the first, separated by
// spaces only. Texts of fewer than two characters (after the separators and trailing
// blanks) give nothing: their rows are left alone.
struct TKeywordWords {
    bool replaceRows = false;
    QStringList words;
};
TKeywordWords WordsToIndex(const QString &text);

}  // namespace KeywordText
