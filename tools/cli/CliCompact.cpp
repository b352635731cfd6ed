#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

int RunCompact(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zkomprimuje slovník: přepíše soubor bez prázdného místa."));
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE"), 1, 1);

    return WithDictionary(positional[0], [](TDictionary &dictionary) {
        return static_cast<int>(dictionary.CompactDatabase() ? ExitSuccess : ExitFailure);
    });
}
