#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "services/UKeyboardLayouts.h"

// What the desktop's XKB layout names mean to the program: the language identifier the profile
// stores for a layout ("cz" is 1029) and the language's name in Czech. Pure functions, safe on
// any thread.
namespace XkbLayouts {

// The layouts of the first groupCount groups, each as "code" or "code(variant)", from the
// value of the root window's property _XKB_RULES_NAMES (rules, model, layouts, variants,
// options, each ended by a zero byte). Fewer when the property names fewer.
QStringList GroupLayouts(const QByteArray &rulesNames, int groupCount);
// The language identifier of a layout; 0 when neither the table nor ICU knows its language.
int LanguageId(const QString &layout);
// "čeština (Česko)" for 1029; empty when ICU does not know the identifier.
QString LanguageName(int languageId);
// One entry per layout with a known language, in Czech order of the names.
QList<TKeyboardLayout> Listed(const QStringList &layouts);

}  // namespace XkbLayouts
