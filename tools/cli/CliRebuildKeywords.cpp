/*
 * Subcommand that opens the dictionary file for writing and rebuilds its keywords with
 * BuildKeywords1, turning the boolean result into ExitSuccess or ExitFailure.
 */
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/cli/CliWriteOptions.h"

int RunRebuildKeywords(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Vymaže obě tabulky klíčových slov a naplní je znovu ze všech dvojic slovníku."));
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE"), 1, 1);

    return WithDictionary(positional[0], TDictionaryUse::Write, [](TDictionary &dictionary) {
        return static_cast<int>(dictionary.BuildKeywords1() ? ExitSuccess : ExitFailure);
    });
}
