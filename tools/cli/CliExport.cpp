/*
 * Implements export. It reads the encoding and the sort order, then opens the dictionary
 * read-only. Its user dictionary is written to a text file through the dictionary's database
 * connection.
 */
#include <QFileInfo>

#include "engine/UUserDictionaryExport.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/cli/CliWriteOptions.h"

int RunExport(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Zapíše uživatelský slovník (obor 0) do textového souboru: řádek na dvojici, pole "
        "oddělená tabulátorem."));
    AddEncodingOption(parser);
    parser.addOption({QStringLiteral("sort"),
                      QStringLiteral("Řazení: none (v pořadí uložení), 1 (podle prvního "
                                     "jazyka) nebo 2 (podle druhého)."),
                      QStringLiteral("ORDER"), QStringLiteral("none")});
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE OUT"), 2, 2);
    const TTextEncoding encoding = EncodingFromOption(parser);
    const QString sortName = parser.value(QStringLiteral("sort"));
    // --sort accepts exactly none, 1 or 2; anything else, even an empty value, exits 1 with the
    // usage text.
    TExportSort sort = TExportSort::None;
    if (sortName == QLatin1String("1")) {
        sort = TExportSort::ByLang1;
    } else if (sortName == QLatin1String("2")) {
        sort = TExportSort::ByLang2;
    } else if (sortName != QLatin1String("none")) {
        UsageError(parser, QStringLiteral("Volba --sort čeká none, 1 nebo 2."));
    }
    // Resolved here, before the dictionary opens, against the current directory.
    const QString out = QFileInfo(positional[1]).absoluteFilePath();

    return WithDictionary(positional[0], TDictionaryUse::Read, [&](TDictionary &dictionary) {
        WriteUserDictionaryFile(dictionary.GetConnection(), out, encoding, sort);
        return static_cast<int>(ExitSuccess);
    });
}
