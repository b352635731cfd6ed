/*
 * Subcommand that runs one SQL statement against a dictionary opened read-only and prints each
 * result row as tab-separated fields. The path must name an existing file before a connection is
 * made. A failure to open and a failure of the statement give different exit codes.
 */
#include <QFileInfo>
#include <QStringList>

#include "engine/UDatabase.h"
#include "engine/USession.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

int RunSql(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Spustí jeden příkaz SQL nad slovníkem otevřeným jen pro čtení a vypíše řádky "
        "oddělené tabulátory."));
    const QStringList positional =
        ParseArguments(parser, args, QStringLiteral("FILE STATEMENT"), 2, 2);
    // The check runs before OpenReadOnly, so a missing path gets the dictionary status message
    // rather than a database error.
    if (!QFileInfo(positional[0]).isFile()) {
        PrintError(MissingDictionaryStatus(positional[0]));
        return ExitCannotOpen;
    }

    TConnection connection;
    try {
        connection.OpenReadOnly(positional[0]);
    } catch (const TDatabaseError &error) {
        PrintError(QStringLiteral("Nastaly potíže s otevřením databáze: ") + error.Message());
        return ExitCannotOpen;
    }
    try {
        TStatement &statement = connection.Prepare(positional[1]);
        while (statement.Step()) {
            QStringList fields;
            for (int i = 0; i < statement.ColumnCount(); ++i) {
                // A NULL column prints as an empty field, which looks the same as an empty string.
                fields << (statement.IsNull(i) ? QString() : statement.Value(i).toString());
            }
            PrintOut(fields.join(QLatin1Char('\t')));
        }
    } catch (const TDatabaseError &error) {
        PrintError(error.Message());
        // Rows printed before the error stay on stdout.
        return ExitFailure;
    }
    return ExitSuccess;
}
