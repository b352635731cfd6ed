/*
 * Runs CompactDatabaseFile and turns a TDatabaseError into a shown "Chyba!" message and a false
 * result.
 */
#include "engine/UDictionaryCompaction.h"

#include "engine/UCompaction.h"
#include "engine/UDatabaseError.h"

bool CompactDictionaryFile(const QString &path, TUserInterface &ui) {
    try {
        CompactDatabaseFile(path);
        return true;
    } catch (const TDatabaseError &) {
        ui.ShowMessage(QStringLiteral("Chyba!"), QString(), TMessageIcon::Error);
        return false;
    }
}
