/*
 * Shows the engine's messages, questions, busy state and file choice through Qt dialogs, the wait
 * cursor and an optional status bar, all tied to one parent window.
 */
#include "shell/UMessageBoxUserInterface.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

TMessageBoxUserInterface::TMessageBoxUserInterface(QWidget *window, QStatusBar *statusBar)
    : window_(window), statusBar_(statusBar) {}

void TMessageBoxUserInterface::ShowMessage(const QString &text, const QString &caption,
                                           TMessageIcon icon) {
    // An empty caption falls back to the application's display name, so no box has a blank title.
    const QString title = caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
    switch (icon) {
        case TMessageIcon::Error:
            QMessageBox::critical(window_, title, text);
            break;
        case TMessageIcon::Warning:
            QMessageBox::warning(window_, title, text);
            break;
        // Questions share the information box.
        case TMessageIcon::Question:
        case TMessageIcon::Information:
            QMessageBox::information(window_, title, text);
            break;
    }
}

bool TMessageBoxUserInterface::AskYesNo(const QString &text, const QString &caption) {
    // True only for Yes; any other answer counts as no. The caption goes in as given.
    return QMessageBox::question(window_, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void TMessageBoxUserInterface::SetStatusText(const QString &text) {
    // Without a status bar the text is dropped.
    if (statusBar_) statusBar_->showMessage(text);
}

void TMessageBoxUserInterface::SetBusy(bool busy) {
    // Qt stacks override cursors: every SetBusy(true) needs its own SetBusy(false), or the wait
    // cursor stays.
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TMessageBoxUserInterface::ProcessEvents() {
    QApplication::processEvents();
}

QString TMessageBoxUserInterface::PickDictionaryFile(const QString &currentFile,
                                                     const QString &initialFolder) {
    // Starts at the current file when there is one, else at the folder; a cancelled dialog returns
    // an empty string.
    return QFileDialog::getOpenFileName(window_, QString(),
                                        currentFile.isEmpty() ? initialFolder : currentFile,
                                        QStringLiteral("Soubory slovníků (*.tvd)"));
}
