/*
 * Implements create. It reads the language combination, the name and the field list, and fills the
 * properties of a new dictionary. It then writes a new file at the absolute path, exiting 3 on a
 * database error.
 */
#include <QFileInfo>

#include "engine/ULanguages.h"
#include "engine/USchema.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

int RunCreate(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Vytvoří nový prázdný slovník. Jazyková kombinace N spojuje jazyk N+1 s češtinou."));
    parser.addOption(
        {QStringLiteral("pair"), QStringLiteral("Číslo jazykové kombinace."), QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("name"), QStringLiteral("Název slovníku."), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("fields"),
                      QStringLiteral("Obsažené obory, např. 0,1,2 (výchozí 0)."),
                      QStringLiteral("LIST"), QStringLiteral("0")});
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE"), 1, 1);
    // Checked on its own because --pair has no default, and IntegerOption would reject its empty
    // value with a range message instead.
    if (!parser.isSet(QStringLiteral("pair"))) {
        PrintError(QStringLiteral("Chybí volba --pair."));
        return ExitUsage;
    }

    TNewDictionary properties;
    properties.langCombination = IntegerOption(parser, QStringLiteral("pair"), 0, 7);
    // The second language is always id 0: --pair 2 gives lang1Id 3 and lang2Id 0.
    properties.lang1Id = properties.langCombination + 1;
    properties.lang2Id = 0;
    properties.availableDicts = parser.value(QStringLiteral("fields"));
    // Without --name, the title is built from the two language ids.
    properties.name = parser.isSet(QStringLiteral("name"))
                          ? parser.value(QStringLiteral("name"))
                          : Languages::DirectionTitle(properties.lang1Id, properties.lang2Id);
    try {
        CreateDictionaryFile(QFileInfo(positional[0]).absoluteFilePath(), properties);
    } catch (const TDatabaseError &error) {
        PrintError(QStringLiteral("Slovník nelze vytvořit: ") + error.Message());
        return ExitFailure;
    }
    return ExitSuccess;
}
