// Any text as a FreeDict entry of either dictionary, parsed and turned into source rows.
#include <QStringView>
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tools/freedict/UFreedictEntry.h"
#include "tools/freedict/USourceRows.h"

namespace {

// The import stores every row it is given: each must fit the dictionary's columns, and a term
// must not read as a cross-reference. Texts stay valid, whatever was cut.
void CheckRowFitsTheDictionary(const TSourceRow &row) {
    for (const QString *term : {&row.word1, &row.word2}) {
        FUZZ_CHECK(!term->isEmpty());
        FUZZ_CHECK(term->size() <= MaxTermLength);
        FUZZ_CHECK(!term->contains(QLatin1String(">>")));
    }
    FUZZ_CHECK(row.comment.size() <= MaxCommentLength);
    FUZZ_CHECK(row.key1.size() <= MaxKeyLength);
    FUZZ_CHECK(row.key2.size() <= MaxKeyLength);
    FUZZ_CHECK(row.profession >= 0 && row.profession <= 255);
    for (const QString *text : {&row.word1, &row.word2, &row.comment, &row.key1, &row.key2}) {
        FUZZ_CHECK(QStringView(*text).isValidUtf16());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const TFreedictEntry entry = ParseFreedictEntry(QString::fromUtf8(FuzzBytes(data, size)));
    for (const TFreedictDirection direction :
         {TFreedictDirection::EnglishCzech, TFreedictDirection::CzechEnglish}) {
        TSourceRowCollector collector;
        collector.Add(entry, direction);
        for (const TSourceRow &row : collector.Rows()) CheckRowFitsTheDictionary(row);
    }
    return 0;
}
