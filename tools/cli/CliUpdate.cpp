/*
 * Subcommand that overwrites an existing pair record with the pair options and refreshes its
 * keywords through StoreChangedPair, inside a dictionary opened for writing. The ID and options
 * are validated before the dictionary is opened. A missing record, a duplicate refusal and any
 * other failure end with distinct exit codes.
 */
#include "engine/UPairWrite.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/cli/CliWriteOptions.h"

int RunUpdate(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Přepíše záznam ID hodnotami voleb (chybějící volba je prázdná) a obnoví klíčová "
        "slova. Druh odkazu záznamu zůstává."));
    AddPairOptions(parser);
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE ID"), 2, 2);
    const qint64 id = PairIdArgument(parser, positional[1]);
    const TPairValues pair = PairFromOptions(parser);

    return WithDictionary(
        positional[0], TDictionaryUse::Write, [&pair, id](TDictionary &dictionary) {
            TRecordStore &store = dictionary.RecordStore();
            // An ID for which ReferenceOf yields nothing is reported before any write is tried.
            if (!store.ReferenceOf(id)) {
                PrintError(QStringLiteral("Záznam %1 neexistuje.").arg(id));
                return static_cast<int>(ExitFailure);
            }
            // A refusal has been told on stderr by the store.
            if (!StoreChangedPair(store, dictionary.KeywordIndex(), id, pair)) {
                // LastRefusal is tested before it is dereferenced. A failure with no recorded
                // refusal, or one that is not a duplicate, gives ExitFailure.
                const bool duplicate = store.LastRefusal() && store.LastRefusal()->IsDuplicate();
                return static_cast<int>(duplicate ? ExitDuplicate : ExitFailure);
            }
            return static_cast<int>(ExitSuccess);
        });
}
