/*
 * Implements import-user. It reads a user dictionary text file in the chosen encoding and stores
 * its rows as new pairs with their keywords. It then prints the total, duplicate and added counts.
 */
#include "engine/UUserDictionaryImport.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/cli/CliWriteOptions.h"

namespace {

void PrintCounts(const TImportCounts &counts) {
    PrintOut(QStringLiteral("Celkem: %1").arg(counts.total));
    PrintOut(QStringLiteral("Duplicity: %1").arg(counts.duplicates));
    PrintOut(QStringLiteral("Přidáno: %1").arg(counts.added));
}

}  // namespace

int RunImportUser(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Uloží řádky textového souboru uživatelského slovníku jako nové dvojice a vypíše "
        "počty jako okno importu."));
    AddEncodingOption(parser);
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE IN"), 2, 2);
    const TTextEncoding encoding = EncodingFromOption(parser);
    const QString in = positional[1];

    return WithDictionary(positional[0], TDictionaryUse::Write, [&](TDictionary &dictionary) {
        try {
            // The whole file is read before any row is stored.
            PrintCounts(ImportUserDictionary(ReadUserDictionaryFile(in, encoding),
                                             dictionary.RecordStore(), dictionary.KeywordIndex()));
        } catch (const TImportRowError &error) {
            PrintError(error.Message());
            PrintCounts(error.Counts());
            return static_cast<int>(ExitFailure);
        }
        return static_cast<int>(ExitSuccess);
    });
}
