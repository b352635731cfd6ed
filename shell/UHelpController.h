#pragma once
#include <QAction>
#include <QObject>
#include <QPointer>

#include "forms/UHelpWindow.h"

// Opens the program's help: the contents by the command "Obsah nápovědy", a window's topic by
// its help button, and by F1 anywhere the topic of the focused control, or of its nearest
// parent that has one, or the contents. Over a modal dialog the help window belongs to the
// dialog, so that the dialog does not block it.
class THelpController : public QObject {
    Q_OBJECT
public:
    THelpController(QWidget &mainWindow, QAction *helpCommand, QObject *parent = nullptr);
    ~THelpController() override;

    void ShowHelp(int context);
    // Null until the help was first shown, and after the dialog it belonged to went.
    THelpWindow *Window() const { return window_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &mainWindow_;
    QPointer<THelpWindow> window_;
};
