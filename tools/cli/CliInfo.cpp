#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

int RunInfo(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Otevře slovník jako program a vypíše jeho vlastnosti."));
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE"), 1, 1);

    TCliUserInterface ui;
    TDictionary dictionary(ui);
    if (!OpenDictionaryAsProgram(dictionary, ui, positional[0])) return ExitCannotOpen;
    try {
        for (const QString &line : dictionary.PropertiesReport()) PrintOut(line);
    } catch (const TDatabaseError &error) {
        PrintError(error.Message());
        return ExitFailure;
    }
    return ExitSuccess;
}
