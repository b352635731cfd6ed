#pragma once
#include <QMainWindow>
#include <QObject>
#include <functional>

#include "engine/UDictionary.h"
#include "shell/UMainCommands.h"

// The main window towards the desktop: staying on top, minimising when the user switches to
// another application, the focus back in the search box on activation and restore, and the
// caption and icon of the language pair. Main thread only.
class TWindowBehaviour : public QObject {
    Q_OBJECT
public:
    // focusSearchBox: puts the focus into the search box (when it can take it).
    TWindowBehaviour(QMainWindow &window, TDictionary &engine, TMainCommands &commands,
                     std::function<bool()> searchBoxHasFocus, std::function<void()> focusSearchBox,
                     QObject *parent = nullptr);

    void AppActivate();
    void AppDeactivate();
    void AppRestore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplyAlwaysOnTop(bool on);

    QMainWindow &window_;
    TDictionary &engine_;
    TMainCommands &commands_;
    std::function<bool()> searchBoxHasFocus_;
    std::function<void()> focusSearchBox_;
};
