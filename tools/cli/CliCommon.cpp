/*
 * Holds the helpers the subcommands share: printing to stdout and stderr, and a user interface
 * that sends messages to stderr and answers yes. Argument parsing exits the process on bad usage.
 * A dictionary is opened around a unit of work, and that work's database and file errors become
 * exit code 3. A subcommand calls ParseArguments first, then WithDictionary with a lambda that
 * returns its exit code.
 */
#include "tools/cli/CliCommon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "engine/UDatabaseError.h"
#include "engine/UFileError.h"

// One stream serves PrintOut and callers that write to it directly, such as the JSON writer, so
// their output stays in order.
QTextStream &StandardOutput() {
    static QTextStream out(stdout);
    return out;
}

void PrintOut(const QString &line) {
    StandardOutput() << line << '\n';
    // Flushed after each line so stdout text keeps its order relative to lines written to stderr.
    StandardOutput().flush();
}

void PrintError(const QString &line) {
    static QTextStream err(stderr);
    err << line << '\n';
    err.flush();
}

void TCliUserInterface::ShowMessage(const QString &text, const QString &, TMessageIcon) {
    PrintError(text);
}

bool TCliUserInterface::AskYesNo(const QString &text, const QString &) {
    PrintError(text);
    // Every question is answered yes; its text still goes to stderr so the choice can be seen.
    return true;
}

void TCliUserInterface::ProcessEvents() {
    QCoreApplication::processEvents();
}

[[noreturn]] void UsageError(const QCommandLineParser &parser, const QString &message) {
    PrintError(message);
    PrintError(parser.helpText());
    std::exit(ExitUsage);
}

QStringList ParseArguments(QCommandLineParser &parser, const QStringList &args,
                           const QString &positionalSyntax, int minPositional, int maxPositional) {
    // Help and the single positional entry are added here, so callers add only their own options
    // before calling.
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("arguments"), QString(), positionalSyntax);
    if (!parser.parse(args)) UsageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(parser.helpText());
        std::exit(ExitSuccess);
    }
    const QStringList positional = parser.positionalArguments();
    // With syntax "FILE ID" and bounds 2 and 2, one argument or three exits 1.
    if (positional.size() < minPositional || positional.size() > maxPositional) {
        UsageError(parser, QStringLiteral("Nesprávný počet argumentů."));
    }
    return positional;
}

bool OpenDictionaryAsProgram(TDictionary &dictionary, TCliUserInterface &ui, const QString &path) {
    // The path is made absolute before the dictionary sees it, so a relative argument is resolved
    // against the current directory.
    dictionary.SetDataSource(QFileInfo(path).absoluteFilePath());
    dictionary.OpenDictionary(false);
    if (dictionary.IsDictionaryOpen()) return true;
    // The reason printed is the last status text the dictionary set through the interface.
    PrintError(ui.LastStatus());
    return false;
}

int IntegerOption(const QCommandLineParser &parser, const QString &name, int min, int max) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < min || value > max) {
        UsageError(
            parser,
            QStringLiteral("Volba --%1 čeká celé číslo od %2 do %3.").arg(name).arg(min).arg(max));
    }
    return value;
}

std::unique_ptr<TFileAttributes> FileAttributesFor(TDictionaryUse use) {
    if (use == TDictionaryUse::Read) return std::make_unique<TLeaveFileAsItIs>();
    return std::make_unique<TPosixFileAttributes>();
}

int WithDictionary(const QString &path, TDictionaryUse use,
                   const std::function<int(TDictionary &)> &work) {
    TCliUserInterface ui;
    TDictionary dictionary(ui, QString(), FileAttributesFor(use));
    if (!OpenDictionaryAsProgram(dictionary, ui, path)) return ExitCannotOpen;
    try {
        return work(dictionary);
    } catch (const TDatabaseError &error) {
        PrintError(error.Message());
    } catch (const TFileError &error) {
        PrintError(error.Message());
    }
    return ExitFailure;
}
