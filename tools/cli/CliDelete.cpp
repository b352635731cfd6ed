/*
 * Implements delete. It parses the record ID, opens the dictionary for writing and removes that
 * record. It exits 3 when the record does not exist or cannot be removed.
 */
#include "engine/URecordStore.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/cli/CliWriteOptions.h"

int RunDelete(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Odstraní záznam ID. Jeho výrazy a klíčová slova ve slovníku zůstanou."));
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE ID"), 2, 2);
    const qint64 id = PairIdArgument(parser, positional[1]);

    return WithDictionary(positional[0], TDictionaryUse::Write, [id](TDictionary &dictionary) {
        TRecordStore &store = dictionary.RecordStore();
        // Checked first so a missing record gets its own message rather than the general removal
        // failure.
        if (!store.ReferenceOf(id)) {
            PrintError(QStringLiteral("Záznam %1 neexistuje.").arg(id));
            return static_cast<int>(ExitFailure);
        }
        if (!store.DeleteTranslation(id)) {
            PrintError(QStringLiteral("Záznam %1 nelze odstranit.").arg(id));
            return static_cast<int>(ExitFailure);
        }
        return static_cast<int>(ExitSuccess);
    });
}
