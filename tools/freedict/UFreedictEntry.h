#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One translation of a sense: the term, the variants written after it between slashes
// ("clo /dovozní/"), and the explanations in parentheses that belong to it alone.
struct TFreedictTranslation {
    QString term;
    QStringList alternatives;
    QStringList explanations;
};

// One line of translations. The explanation written after the last translation applies to all
// of them and is kept here, not on that translation.
struct TFreedictSense {
    QString domain;  // the label in brackets before the translations ("med"), or empty
    QList<TFreedictTranslation> translations;
    QStringList explanations;
};

// A FreeDict dictd entry: headword line, translation lines, optional note line.
struct TFreedictEntry {
    QString headword;
    // Groups between slashes on the headword line: variants in eng-ces, pronunciation in
    // ces-eng; what they mean is the caller's business.
    QStringList headwordSlashes;
    QString partOfSpeech;  // as written between angle brackets ("n", "n, pl"), or empty
    QList<TFreedictSense> senses;
    QString note;
};

// Parses the text of one entry. Escaped quotes are unescaped, runs of white space become one
// space, "~" in explanations and notes becomes the headword, and two slips of the FreeDict
// export are mended: the hyphen U+2010 is written "-", and a capital Š inside a word is made
// small. Any text parses; lines the format does not foresee end up as translations.
TFreedictEntry ParseFreedictEntry(const QString &text);
