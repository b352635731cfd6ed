/*
 * Implements convert-freedict with its own argument loop instead of QCommandLineParser, because
 * each source option takes two values. It collects one output path and at most one source per
 * direction, and it requires the English–Czech source. It then runs the conversion and prints
 * counts per source and in total. Usage errors exit 1 with the help text, while conversion and
 * database errors exit 3.
 */
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "engine/UDatabaseError.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/freedict/UFreedictConversion.h"
#include "tools/freedict/UFreedictError.h"

namespace {

const QString Help = QStringLiteral(
    "Použití: tolvan-cli convert-freedict OUT.db --eng-ces INDEX DICT [--ces-eng INDEX DICT]\n"
    "Převede slovníky FreeDict ve formátu dictd (soubory .index a .dict.dz) na zdrojovou\n"
    "databázi s tabulkou Professional pro import do slovníku. OUT.db nesmí existovat.");

// Ties a command-line option to the label printed in the report and to the direction passed to the
// conversion.
struct TSourceOption {
    const char *name;
    const char *label;
    TFreedictDirection direction;
};

constexpr TSourceOption SourceOptions[] = {
    {"--eng-ces", "eng-ces", TFreedictDirection::EnglishCzech},
    {"--ces-eng", "ces-eng", TFreedictDirection::CzechEnglish},
};

// Unlike the shared UsageError, this one returns ExitUsage instead of exiting, and the caller
// returns that value.
int UsageError(const QString &message) {
    PrintError(message);
    PrintError(Help);
    return ExitUsage;
}

}  // namespace

int RunConvertFreedict(const QStringList &args) {
    QString output;
    QList<TFreedictSource> sources;
    QStringList labels;
    // Starts at 1 because args[0] is the subcommand name.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            PrintOut(Help);
            return ExitSuccess;
        }
        const auto option =
            std::find_if(std::begin(SourceOptions), std::end(SourceOptions),
                         [&](const TSourceOption &o) { return arg == QLatin1String(o.name); });
        if (option != std::end(SourceOptions)) {
            const QString label = QString::fromLatin1(option->label);
            // A label already seen means the same direction was given twice.
            if (labels.contains(label))
                return UsageError(QStringLiteral("Volba %1 je uvedena dvakrát.").arg(arg));
            // Both files must follow the option: with args of size 4 and the option at i = 2, i +
            // 2 = 4 is out of range, so it is refused.
            if (i + 2 >= args.size())
                return UsageError(QStringLiteral("Volba %1 čeká soubory INDEX a DICT.").arg(arg));
            sources.append({args[i + 1], args[i + 2], option->direction});
            labels.append(label);
            // Skips the two file names so they are not taken for the output path.
            i += 2;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return UsageError(QStringLiteral("Neznámá volba: ") + arg);
        } else if (output.isEmpty()) {
            output = arg;
        } else {
            return UsageError(QStringLiteral("Nesprávný počet argumentů."));
        }
    }
    if (output.isEmpty()) return UsageError(QStringLiteral("Chybí výstupní soubor OUT.db."));
    if (!labels.contains(QStringLiteral("eng-ces")))
        return UsageError(QStringLiteral("Chybí volba --eng-ces."));

    try {
        const TFreedictConversion conversion = ConvertFreedict(sources, output);
        // Reads conversion.sources by the same index as labels, which were appended in step with
        // sources.
        for (qsizetype i = 0; i < labels.size(); ++i) {
            PrintOut(QStringLiteral("%1: %2 záznamů, %3 hesel")
                         .arg(labels[i])
                         .arg(conversion.sources[i].records)
                         .arg(conversion.sources[i].headwords));
        }
        PrintOut(QStringLiteral(
                     "Zapsáno %1 dvojic do %2 (sloučená opakování: %3, vynechané dvojice: %4).")
                     .arg(conversion.rows)
                     .arg(output)
                     .arg(conversion.foldedRepeats)
                     .arg(conversion.skippedPairs));
    } catch (const TFreedictError &error) {
        PrintError(error.Message());
        return ExitFailure;
    } catch (const TDatabaseError &error) {
        PrintError(QStringLiteral("Zdrojovou databázi nelze zapsat: ") + error.Message());
        return ExitFailure;
    }
    return ExitSuccess;
}
