/*
 * Two subcommands that write synthetic files for speed measurement: a dictionary with --terms
 * English terms, and an import source database with --rows rows. Both take --seed and hand their
 * writer to WriteTimed. WriteTimed resolves the output path to an absolute one and runs the
 * writer. It turns database and FreeDict errors into a message and ExitFailure, and on success
 * prints the path and the elapsed seconds. Options are checked before any file is touched.
 */
#include <QElapsedTimer>
#include <QFileInfo>
#include <climits>

#include "engine/UDatabaseError.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/freedict/UFreedictError.h"
#include "tools/synth/USynthDictionary.h"

namespace {

// Upper bound of both --terms and --rows when IntegerOption reads them.
constexpr int MaxCount = 100000000;

// The default is the text "1", so --seed can be omitted while --terms and --rows cannot.
void AddSeedOption(QCommandLineParser &parser) {
    parser.addOption({QStringLiteral("seed"),
                      QStringLiteral("Počáteční hodnota náhodných čísel (výchozí 1)."),
                      QStringLiteral("S"), QStringLiteral("1")});
}

// Writes the file and reports the time; a failure of the engine or the file exits 3.
int WriteTimed(const QString &path, const std::function<void(const QString &)> &write) {
    QElapsedTimer timer;
    timer.start();
    try {
        // The writer gets the absolute path, but the message prints the path as given. Exceptions
        // of other types leave this function uncaught.
        write(QFileInfo(path).absoluteFilePath());
    } catch (const TDatabaseError &error) {
        PrintError(QStringLiteral("Soubor nelze vytvořit: ") + error.Message());
        return ExitFailure;
    } catch (const TFreedictError &error) {
        PrintError(error.Message());
        return ExitFailure;
    }
    PrintOut(QStringLiteral("Zapsáno do %1 za %2 s.")
                 .arg(path)
                 .arg(static_cast<double>(timer.elapsed()) / 1000.0, 0, 'f', 1));
    return ExitSuccess;
}

}  // namespace

int RunSynth(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Vytvoří syntetický anglicko-český slovník pro měření rychlosti: N anglických výrazů, "
        "v průměru dva překlady na výraz, desetina víceslovných spojení s klíčovými slovy. "
        "Stejná počáteční hodnota dá vždy stejný slovník."));
    parser.addOption(
        {QStringLiteral("terms"), QStringLiteral("Počet anglických výrazů."), QStringLiteral("N")});
    AddSeedOption(parser);
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("OUT"), 1, 1);
    // --terms has no default, so its absence is caught here before IntegerOption reads it.
    if (!parser.isSet(QStringLiteral("terms")))
        UsageError(parser, QStringLiteral("Chybí volba --terms."));
    const int terms = IntegerOption(parser, QStringLiteral("terms"), 1, MaxCount);
    // The lower bound 0 keeps the cast to std::uint64_t below from seeing a negative seed.
    const int seed = IntegerOption(parser, QStringLiteral("seed"), 0, INT_MAX);
    // The lambda captures terms and seed by reference; WriteTimed calls it before returning.
    return WriteTimed(positional[0], [&](const QString &path) {
        WriteSynthDictionary(path, terms, static_cast<std::uint64_t>(seed));
    });
}

int RunSynthSource(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Vytvoří syntetickou zdrojovou databázi pro import (tabulka Professional) s N řádky."));
    parser.addOption({QStringLiteral("rows"), QStringLiteral("Počet řádků."), QStringLiteral("N")});
    AddSeedOption(parser);
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("OUT"), 1, 1);
    if (!parser.isSet(QStringLiteral("rows")))
        UsageError(parser, QStringLiteral("Chybí volba --rows."));
    const int rows = IntegerOption(parser, QStringLiteral("rows"), 1, MaxCount);
    const int seed = IntegerOption(parser, QStringLiteral("seed"), 0, INT_MAX);
    return WriteTimed(positional[0], [&](const QString &path) {
        WriteSynthSource(path, rows, static_cast<std::uint64_t>(seed));
    });
}
