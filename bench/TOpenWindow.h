#pragma once
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "shell/UFormDict.h"

// The program's main window over a dictionary, shown as the program shows it, with a
// profiles file of its own in a temporary folder. The window makes the program's folder the
// working directory, as the program does; the one before is back when this goes. Main thread,
// under a QApplication (offscreen in the benchmarks).
class TOpenWindow {
public:
    explicit TOpenWindow(const QString &dictionaryPath);
    ~TOpenWindow();

    // The window is shown and its first tick opened the dictionary.
    bool IsOpen();
    TFormDictionary &Window() { return *window_; }

private:
    QString workingFolder_ = QDir::currentPath();
    QTemporaryDir profileFolder_;
    std::unique_ptr<TFormDictionary> window_;
};
