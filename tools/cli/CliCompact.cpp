#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

int RunCompact(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zkomprimuje slovník: přepíše soubor bez prázdného místa."));
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE"), 1, 1);

    TCliUserInterface ui;
    TDictionary dictionary(ui);
    if (!OpenDictionaryAsProgram(dictionary, ui, positional[0])) return ExitCannotOpen;
    return dictionary.CompactDatabase() ? ExitSuccess : ExitFailure;
}
