/*
 * Implements import. It runs the selected import steps from a source database into the dictionary
 * on an import thread, echoing each log line to stdout. It then waits for the thread to end. The
 * exit code is 0 only when the thread reports Completed.
 */
#include "engine/USourceImportThread.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"

namespace {

// "1,2,4": the numbers of the steps to run, 1 to 5; an empty list leaves only the summary.
TImportSteps StepsFromOption(const QCommandLineParser &parser) {
    // Each step starts off, and number - 1 picks the flag a listed number turns on: "2,4" sets
    // terms1 and pairs.
    TImportSteps steps{false, false, false, false, false};
    bool *const byNumber[] = {&steps.clearTables, &steps.terms1, &steps.terms2, &steps.pairs,
                              &steps.compact};
    const QString list = parser.value(QStringLiteral("steps"));
    // Empty items are skipped, so "1,,3" counts as "1,3"; a repeated number only sets the same
    // flag again.
    for (const QString &item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (!ok || number < 1 || number > 5) {
            UsageError(parser, QStringLiteral("Volba --steps čeká čísla kroků 1 až 5 oddělená "
                                              "čárkou, např. 1,2,3,4,5."));
        }
        *byNumber[number - 1] = true;
    }
    return steps;
}

}  // namespace

int RunImport(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Naplní slovník ze zdrojové databáze (tabulka Professional) a vypisuje protokol "
        "importu. Kroky: 1 vymazat tabulky, 2 tabulka jazyk 1, 3 tabulka jazyk 2, 4 tabulka "
        "dvojic a klíčů, 5 závěrečná komprimace; souhrn oborů se zapíše vždy."));
    parser.addOption({QStringLiteral("steps"), QStringLiteral("Kroky importu (výchozí všechny)."),
                      QStringLiteral("LIST"), QStringLiteral("1,2,3,4,5")});
    const QStringList positional =
        ParseArguments(parser, args, QStringLiteral("FILE SOURCE"), 2, 2);
    const TImportSteps steps = StepsFromOption(parser);

    TCliUserInterface ui;
    TDictionary dictionary(ui);
    if (!OpenDictionaryAsProgram(dictionary, ui, positional[0])) return ExitCannotOpen;
    TSourceImportThread import(dictionary);
    // Connected before Start so that log lines from the running import are echoed.
    QObject::connect(&import, &TSourceImportThread::logLine,
                     [](const QString &line) { PrintOut(line); });
    if (!import.OpenSource(positional[1]) || !import.Start(steps)) return ExitFailure;
    // Starts as Failed, so the command exits 3 unless finished delivers Completed.
    TSourceImportOutcome outcome = TSourceImportOutcome::Failed;
    QObject::connect(&import, &TSourceImportThread::finished,
                     [&outcome](TSourceImportOutcome result) { outcome = result; });
    import.WaitForEnd();
    return outcome == TSourceImportOutcome::Completed ? ExitSuccess : ExitFailure;
}
