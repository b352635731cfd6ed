#pragma once
#include <QStringView>
#include <cstdint>

// The linguistic, case-sensitive order of a language (ICU collator of the language's locale at
// tertiary strength). Orders equally spelt terms and the children of a tree node; the SQL
// collation UNICODE_CI is never used for that.
//
// CompareInLanguage returns -1, 0 or 1; any failure of the comparison counts as 0. Safe on any
// thread: each thread keeps collators of its own.
int CompareInLanguage(std::uint32_t localeId, QStringView a, QStringView b);

// The ICU locale of a Windows locale identifier of the language table ("cs_CZ", Spanish with
// the traditional sort); the root locale for an identifier the table does not use.
const char *IcuLocaleOf(std::uint32_t localeId);
