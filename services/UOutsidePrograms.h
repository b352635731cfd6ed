#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Hands work to programs outside: the desktop's handler of an address or file, the on-screen
// keyboard, the companion control program beside ours. Programs get their arguments as a
// list and addresses go whole, never through a shell. A program that is not there is not an
// error the user hears of.
class TOutsidePrograms {
public:
    using TStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
    using TUrlOpener = std::function<bool(const QUrl &url)>;
    using TExecutableFinder = std::function<QString(const QString &name)>;

    static constexpr char OnScreenKeyboard[] = "onboard";
    static constexpr char ControlProgram[] = "tolvan-control";

    // The defaults start detached processes, open through the desktop and search the PATH.
    explicit TOutsidePrograms(const QString &programFolder, TStarter starter = {},
                              TUrlOpener urlOpener = {}, TExecutableFinder finder = {});

    // An address with a scheme, or a local file; false when the desktop could not open it.
    bool OpenWithDesktop(const QString &fileOrAddress) const;
    bool RunOnScreenKeyboard() const;
    bool RunControlProgram() const;

private:
    QString programFolder_;
    TStarter starter_;
    TUrlOpener urlOpener_;
    TExecutableFinder finder_;
};
