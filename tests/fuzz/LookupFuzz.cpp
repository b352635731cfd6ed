// Lookups of any text on a small dictionary. The first byte chooses the search kind, the word
// root, the direction and the sorting; the rest is the text, as UTF-8 with any slips in it.
#include <cstddef>
#include <cstdint>

#include "engine/UDictionary.h"
#include "engine/ULookup.h"
#include "engine/USearchParams.h"
#include "engine/USearchWorker.h"
#include "engine/USettings.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/TFuzzDictionary.h"
#include "tests/fuzz/TQuietUserInterface.h"

namespace {

// Terms with phrases and keys, accents, a cross-reference, several subject fields, and the
// characters patterns and LIKE give a meaning to.
const char *const Pairs =
    "house\tdům\tpodst.\t\t\t\t\t1\n"
    "house\tdomácnost\t\t\t\t\t\t12\n"
    "house door\tdomovní dveře\n"
    "the White House\tBílý dům\t\t\t\tWH\n"
    "take care\tdávat pozor\t\t\t\t\tpozor\t3\n"
    "care\tpéče\t\t\t\t\t\t9\n"
    "colour\t>> color\n"
    "Ábel\tÁbel\n"
    "cart\tvozík\n"
    "tea\tčaj\n"
    "C++\tC++\t\t\t\t\t\t4\n"
    "100% cotton\tstoprocentní bavlna\n"
    "snake_case\thadí notace\n"
    "a*b?c\tvzorek";

class TLookupFixture {
public:
    TLookupFixture() {
        const TImportCounts counts =
            dictionary_.Import(ParseUserDictionaryText(QString::fromUtf8(Pairs)));
        if (counts.added != counts.total) qFatal("the lookup dictionary lacks pairs");
        dictionary_.File().AddGrammar(QStringLiteral("house"), QStringLiteral("podstatné jméno"));
        dictionary_.File().CloseConnection();
        engine_.SetDataSource(dictionary_.File().Path());
        engine_.OpenDictionary(false);
        if (!engine_.IsDictionaryOpen()) qFatal("the lookup dictionary does not open");
        // On an intact dictionary no text may make the term lookup fail.
        QObject::connect(&engine_.Lookup(), &TLookup::diagnosticLine, [](const QString &line) {
            qFatal("the term lookup failed: %s", qPrintable(line));
        });
    }

    void Search(std::uint8_t choice, const QString &text) {
        TSearchSettings &search = engine_.Settings().Search();
        search.SetSearchKind(static_cast<TSearchKind>(choice % 3));
        search.SetWordRoot(static_cast<TWordRoot>(choice / 3 % 3));
        engine_.SetDirection(static_cast<TDirection>(choice / 9 % 2));
        search.SetSort(choice / 18 % 2 == 0);
        engine_.StartSearch(text);
        // The workers hand over to this thread; a lookup that never ends is libFuzzer's timeout.
        ProcessEventsUntil([this] { return !engine_.IsSearching(); });
    }

private:
    TFuzzDictionary dictionary_;
    TQuietUserInterface ui_;
    TDictionary engine_{ui_};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    static TLookupFixture fixture;
    QString text = QString::fromUtf8(FuzzBytes(data + 1, size - 1));
    // The engine refuses a text with U+0000 with an error, the one error that is no fault.
    text.remove(QChar(u'\0'));
    fixture.Search(data[0], text);
    return 0;
}
