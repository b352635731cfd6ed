// Any bytes as a user-dictionary text file in both encodings: decoded, split into rows, each
// row written back as the export writes it, and the rows imported into a small dictionary.
#include <cstddef>
#include <cstdint>

#include "engine/UDatabaseError.h"
#include "engine/UTextEncoding.h"
#include "engine/UUserDictionaryFile.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/TFuzzDictionary.h"

namespace {

// The export writes what the import reads back: one line, the same eight fields.
void CheckLinesSplitBack(const std::vector<TUserDictionaryRow> &rows) {
    for (const TUserDictionaryRow &row : rows) {
        const std::vector<TUserDictionaryRow> back =
            ParseUserDictionaryText(UserDictionaryLine(row));
        FUZZ_CHECK(back.size() == 1);
        FUZZ_CHECK(back[0].Cells() == row.Cells());
    }
}

void CheckImport(TFuzzDictionary &dictionary, const std::vector<TUserDictionaryRow> &rows) {
    try {
        const TImportCounts counts = dictionary.Import(rows);
        FUZZ_CHECK(counts.total == static_cast<int>(rows.size()));
        FUZZ_CHECK(counts.added + counts.duplicates <= counts.total);
        FUZZ_CHECK(dictionary.StoredPairs() == counts.added);
    } catch (const TDatabaseError &) {
        // A write the database fails rather than refuses (a term longer than its column) ends
        // the import, keeping the rows before it; no transaction may be left open.
        FUZZ_CHECK(!dictionary.InTransaction());
    }
    dictionary.Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static TFuzzDictionary dictionary;
    const QByteArray bytes = FuzzBytes(data, size);
    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Windows1250}) {
        const std::vector<TUserDictionaryRow> rows =
            ParseUserDictionaryText(DecodeText(bytes, encoding));
        CheckLinesSplitBack(rows);
        CheckImport(dictionary, rows);
    }
    return 0;
}
