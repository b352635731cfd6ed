/*
 * Implements info. It opens the dictionary read-only, which leaves the file as it was, and prints
 * each line of its properties report.
 */
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

int RunInfo(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Otevře slovník jako program a vypíše jeho vlastnosti."));
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE"), 1, 1);

    return WithDictionary(positional[0], TDictionaryUse::Read, [](TDictionary &dictionary) {
        for (const QString &line : dictionary.PropertiesReport()) PrintOut(line);
        return static_cast<int>(ExitSuccess);
    });
}
