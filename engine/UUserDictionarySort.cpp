/*
 * Maps each export order to the ORDER BY terms the export query appends; ID always comes last, so
 * rows with equal texts still have a fixed order.
 */
#include "engine/UUserDictionarySort.h"

QString UserDictionaryOrderSql(TExportSort sort) {
    switch (sort) {
        case TExportSort::ByLang1:
            return QStringLiteral("Text1 COLLATE UNICODE_CI, Text2 COLLATE UNICODE_CI, ID");
        case TExportSort::ByLang2:
            return QStringLiteral("Text2 COLLATE UNICODE_CI, Text1 COLLATE UNICODE_CI, ID");
        case TExportSort::None:
            break;
    }
    return QStringLiteral("ID");
}
