#pragma once
#include <QString>

// The subject field (Profession, 0 to 16) given to a pair that carries no subject label.
constexpr int GeneralField = 1;

// Where a FreeDict subject label ("med", "hovor", "zool.") puts a pair: its subject field, and
// whether the label also goes into the comment because the field's name does not say it
// ("zool" is in the natural-science field, "med" is the medical field itself).
struct TDomainField {
    int profession = GeneralField;
    bool labelInComment = true;
};

// A trailing full stop is ignored ("zool." is "zool"). A label the table does not know gives
// the general field and stays in the comment.
TDomainField FieldOfDomain(const QString &domain);
bool IsKnownDomain(const QString &domain);

// A part of speech as Czech dictionaries abbreviate it: "n" gives "podst.", "n, pl" gives
// "podst. mn. č."; a mark the table does not know is kept as written.
QString CzechPartOfSpeech(const QString &partOfSpeech);
