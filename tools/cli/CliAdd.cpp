/*
 * Implements the add subcommand. It reads the pair from its options and opens the dictionary for
 * writing. It then stores the pair with its keywords and prints the new record's ID, turning a
 * refused write into the duplicate or failure exit code.
 */
#include "engine/UPairWrite.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/cli/CliWriteOptions.h"

int RunAdd(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Přidá dvojici výrazů a její klíčová slova a vypíše ID nového záznamu. Značka \">> \" "
        "v jednom z výrazů z dvojice udělá odkaz."));
    AddPairOptions(parser);
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE"), 1, 1);
    const TPairValues pair = PairFromOptions(parser);

    return WithDictionary(positional[0], TDictionaryUse::Write, [&pair](TDictionary &dictionary) {
        TRecordStore &store = dictionary.RecordStore();
        const qint64 id = StoreNewPair(store, dictionary.KeywordIndex(), pair);
        // The refusal is checked before the ID, so a duplicate exits 4 and is not reported as an
        // empty expression.
        if (store.LastWriteFailed()) {
            if (store.LastRefusal()->IsDuplicate()) {
                PrintError(QStringLiteral("Duplicitní výraz!"));
                return static_cast<int>(ExitDuplicate);
            }
            PrintError(QStringLiteral("Záznam nelze uložit: ") + store.LastRefusal()->Message());
            return static_cast<int>(ExitFailure);
        }
        // When no write failed, an ID of 0 means nothing was stored, which this command reports as
        // an empty expression.
        if (id == 0) {
            PrintError(QStringLiteral("Prázdný výraz nelze uložit!"));
            return static_cast<int>(ExitFailure);
        }
        PrintOut(QString::number(id));
        return static_cast<int>(ExitSuccess);
    });
}
