/*
 * Builds and parses list entries made of a name, a separator and a decimal id. The last separator
 * counts, so "a - b - 1029" with " - " gives 1029.
 */
#include "services/UKeyboardLayouts.h"

QStringList KeyboardLayoutEntries(const QList<TKeyboardLayout> &layouts, const QString &separator) {
    QStringList entries;
    for (const TKeyboardLayout &layout : layouts) {
        entries << layout.name + separator + QString::number(layout.languageId);
    }
    return entries;
}

int KeyboardLayoutEntryId(const QString &entry, const QString &separator) {
    const qsizetype at = entry.lastIndexOf(separator);
    if (at < 0) return 0;
    bool ok = false;
    const int id = entry.mid(at + separator.size()).toInt(&ok);
    return ok ? id : 0;
}
