#pragma once
#include <QString>

// The order of the user dictionary's rows, as its window sorts them and the export writes
// them.
enum class TExportSort { None, ByLang1, ByLang2 };

// The ORDER BY terms over the columns ID, Text1 and Text2: by the chosen text, ties by the
// other text, then by ID, so the window and the export agree row for row.
QString UserDictionaryOrderSql(TExportSort sort);
