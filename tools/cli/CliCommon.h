#pragma once
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>

#include "engine/UDictionary.h"
#include "engine/UFileAttributes.h"
#include "engine/UUserInterface.h"

// Exit codes shared by every subcommand.
enum TExitCode {
    ExitSuccess = 0,
    ExitUsage = 1,
    ExitCannotOpen = 2,
    ExitFailure = 3,
    ExitDuplicate = 4,
};

// Standard output as text; PrintOut flushes it after each line.
QTextStream &StandardOutput();
void PrintOut(const QString &line);
void PrintError(const QString &line);

// Messages go to stderr; questions are answered yes, since the command itself was the request.
class TCliUserInterface : public TUserInterface {
public:
    void ShowMessage(const QString &text, const QString &caption, TMessageIcon icon) override;
    bool AskYesNo(const QString &text, const QString &caption) override;
    void SetStatusText(const QString &text) override { lastStatus_ = text; }
    void ProcessEvents() override;
    QString PickDictionaryFile(const QString &, const QString &) override { return {}; }

    const QString &LastStatus() const { return lastStatus_; }

private:
    void ShowBusy(bool) override {}

    QString lastStatus_;
};

// Parses a subcommand's arguments (args[0] is the subcommand); --help prints and exits 0,
// a parse error exits 1. Returns the positional arguments, or exits 1 when their count is off.
QStringList ParseArguments(QCommandLineParser &parser, const QStringList &args,
                           const QString &positionalSyntax, int minPositional, int maxPositional);

// What a subcommand does with the dictionary. Reading leaves the file exactly as it was, mode
// and time included: it is opened read-only.
enum class TDictionaryUse { Write, Read };

// The file attributes of a dictionary opened for this use.
std::unique_ptr<TFileAttributes> FileAttributesFor(TDictionaryUse use);

// Opens a dictionary as the program does; on failure says why on stderr and returns false.
bool OpenDictionaryAsProgram(TDictionary &dictionary, TCliUserInterface &ui, const QString &path);

// Opens the dictionary as the program does and runs the work on it. A file that does not
// open exits 2; a database or file error inside the work is printed and exits 3.
int WithDictionary(const QString &path, TDictionaryUse use,
                   const std::function<int(TDictionary &)> &work);

// Says what is wrong, prints the help and exits 1.
[[noreturn]] void UsageError(const QCommandLineParser &parser, const QString &message);

// Reads an integer option within bounds, or exits 1 with a usage message.
int IntegerOption(const QCommandLineParser &parser, const QString &name, int min, int max);
