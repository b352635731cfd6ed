/*
 * Entry point of tolvan-cli. It decodes argv itself, then finds the subcommand named by the first
 * argument in a fixed table and runs it with the arguments from that name on. With no subcommand
 * it prints usage and returns ExitUsage. For --help or -h it prints usage and returns ExitSuccess.
 * For an unknown name it prints an error, then usage, and returns ExitUsage. The usage list is
 * built from the same table.
 */
#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>
#include <array>

#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

namespace {

// One table row: the exact name compared with the first argument, the summary shown in the usage
// list, and the function that runs the subcommand.
struct TSubcommand {
    const char *name;
    const char *summary;
    int (*run)(const QStringList &args);
};

// The usage list follows this order. The lookup takes the first exact match, so a repeated name
// would never reach its later row.
constexpr std::array Subcommands = {
    TSubcommand{"add", "přidá dvojici výrazů", RunAdd},
    TSubcommand{"compact", "zkomprimuje slovník", RunCompact},
    TSubcommand{"convert-freedict", "převede slovníky FreeDict na zdrojovou databázi",
                RunConvertFreedict},
    TSubcommand{"create", "vytvoří nový prázdný slovník", RunCreate},
    TSubcommand{"delete", "odstraní záznam", RunDelete},
    TSubcommand{"export", "zapíše uživatelský slovník do textového souboru", RunExport},
    TSubcommand{"import", "naplní slovník ze zdrojové databáze", RunImport},
    TSubcommand{"import-user", "načte uživatelský slovník z textového souboru", RunImportUser},
    TSubcommand{"info", "vypíše vlastnosti slovníku", RunInfo},
    TSubcommand{"lookup", "vyhledá text a vypíše stromy výsledků", RunLookup},
    TSubcommand{"rebuild-keywords", "znovu vytvoří klíčová slova frází", RunRebuildKeywords},
    TSubcommand{"settings", "vypíše nastavení profilu, volitelně je změní a uloží", RunSettings},
    TSubcommand{"sql", "spustí příkaz SQL jen pro čtení", RunSql},
    TSubcommand{"synth", "vytvoří syntetický slovník pro měření rychlosti", RunSynth},
    TSubcommand{"synth-source", "vytvoří syntetickou zdrojovou databázi pro import",
                RunSynthSource},
    TSubcommand{"update", "přepíše záznam", RunUpdate},
};

// QCoreApplication::arguments() drops a U+FEFF at the start of an argument; a text given on
// the command line must reach the dictionary as it was given.
QStringList ArgumentsAsGiven(int argc, char *argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        // A new decoder per argument keeps state from carrying over. ConvertInitialBom makes a
        // leading U+FEFF come through as a character instead of being dropped.
        args << QStringDecoder(QStringConverter::System,
                               QStringConverter::Flag::ConvertInitialBom)(argv[i]);
    }
    return args;
}

void PrintUsage() {
    PrintOut(QStringLiteral("Použití: tolvan-cli PŘÍKAZ [VOLBY] (PŘÍKAZ --help řekne víc)"));
    PrintOut(QStringLiteral("Příkazy:"));
    for (const TSubcommand &command : Subcommands) {
        PrintOut(QStringLiteral("  %1\t%2")
                     .arg(QString::fromLatin1(command.name), QString::fromUtf8(command.summary)));
    }
}

}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvan-cli"));
    // args[0] is the program path, so a subcommand name needs at least two entries.
    const QStringList args = ArgumentsAsGiven(argc, argv);
    if (args.size() < 2) {
        PrintUsage();
        return ExitUsage;
    }
    if (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h")) {
        PrintUsage();
        return ExitSuccess;
    }
    for (const TSubcommand &command : Subcommands) {
        // mid(1) puts the subcommand name first, in the place a parser reads as the program name.
        if (args[1] == QLatin1String(command.name)) return command.run(args.mid(1));
    }
    PrintError(QStringLiteral("Neznámý příkaz: ") + args[1]);
    PrintUsage();
    return ExitUsage;
}
