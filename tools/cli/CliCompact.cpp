/*
 * Implements the compact subcommand. It opens the dictionary for writing and asks it to compact.
 * When compaction does not happen, it prints the reason given and exits 3.
 */
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

int RunCompact(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zkomprimuje slovník: přepíše soubor bez prázdného místa."));
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE"), 1, 1);

    return WithDictionary(positional[0], TDictionaryUse::Write, [](TDictionary &dictionary) {
        QString reason;
        if (dictionary.CompactDatabase(&reason)) return static_cast<int>(ExitSuccess);
        PrintError(QStringLiteral("Slovník nebyl zkomprimován: ") + reason);
        return static_cast<int>(ExitFailure);
    });
}
