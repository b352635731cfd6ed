/*
 * Subcommand that loads a settings profile the way the program does at start and prints every
 * catalogued setting as KEY=value. It can first write raw --set texts into the profile's store,
 * and with --save it stores the whole profile after printing. All --set texts are checked before
 * any is written, so one bad assignment leaves the store untouched. The store is synced before the
 * restore and load, so the printed values already show the written texts.
 */
#include <utility>
#include <vector>

#include "engine/USettings.h"
#include "settings/UCatalogue.h"
#include "settings/UProfile.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

int RunSettings(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Načte profil nastavení jako program s argumentem ARG a vypíše hodnoty nastavení.\n"
            "Profily jsou v souboru ") +
        TProfileStore::DefaultFilePath());
    const QCommandLineOption setOption(
        QStringLiteral("set"),
        QStringLiteral("Před načtením zapíše do profilu text HODNOTA pod KLÍČ (lze opakovat)."),
        QStringLiteral("KLÍČ=HODNOTA"));
    const QCommandLineOption saveOption(QStringLiteral("save"),
                                        QStringLiteral("Po načtení profil celý uloží."));
    parser.addOption(setOption);
    parser.addOption(saveOption);
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("[ARG]"), 0, 1);

    std::vector<std::pair<QString, QString>> assignments;
    for (const QString &assignment : parser.values(setOption)) {
        // indexOf gives -1 when there is no '=', and left(-1) then returns the whole text, so the
        // key is checked only together with the equals test.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        const QString key = assignment.left(equals);
        if (equals < 0 || !IsProfileKey(key)) {
            PrintError(QStringLiteral("Neznámé nastavení nebo chybí „=“: ") + assignment);
            return ExitUsage;
        }
        // The value is everything after the first '=': "a=b=c" gives key "a" and value "b=c", and
        // "a=" stores an empty text.
        assignments.emplace_back(key, assignment.mid(equals + 1));
    }

    TCliUserInterface ui;
    TDictionary engine(ui);
    // Without ARG, value(0) gives an empty string.
    TProfile profile(engine, positional.value(0));
    if (!assignments.empty()) {
        for (const auto &[key, value] : assignments) profile.Store().Write(key, value);
        // A failed sync returns ExitFailure before anything is loaded or printed.
        if (!profile.Store().Sync()) {
            PrintError(QStringLiteral("Do souboru nastavení nelze zapisovat: ") +
                       profile.Store().FilePath());
            return ExitFailure;
        }
    }
    // As at the program's start: the property store first, then the settings.
    profile.RestoreStoredProperties();
    profile.LoadSettings();

    PrintOut(QStringLiteral("ProfileName=") + engine.Settings().ProfileName());
    PrintOut(QStringLiteral("CommandLineFile=") + engine.Settings().CommandLineFile());
    for (const TCatalogueEntry &entry : SettingsCatalogue()) {
        PrintOut(entry.key + QLatin1Char('=') + entry.text(engine));
    }
    // The save happens after printing, so a failed save still leaves the values on stdout.
    if (parser.isSet(saveOption) && !profile.SaveSettings()) return ExitFailure;
    return ExitSuccess;
}
