/*
 * Carries out the engine's user-interface calls with Qt: message boxes and the file dialog over
 * the main window, text in a status label, and the wait cursor. Both widgets are held by QPointer,
 * so once one is destroyed a box gets no parent and status text is dropped.
 */
#include "widgets/UMessageBoxUserInterface.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "widgets/UMessageBox.h"
#include "widgets/UProgramTitle.h"

TMessageBoxUserInterface::TMessageBoxUserInterface(QWidget *window, QLabel *statusPanel)
    : window_(window), statusPanel_(statusPanel) {}

void TMessageBoxUserInterface::ShowMessage(const QString &text, const QString &caption,
                                           TMessageIcon icon) {
    const QString title = caption.isEmpty() ? ProgramTitle : caption;
    // Question maps to an information box because ShowMessage offers only OK; yes/no questions go
    // through AskYesNo.
    switch (icon) {
        case TMessageIcon::Error:
            ShowMessageBox(window_, QMessageBox::Critical, title, text);
            break;
        case TMessageIcon::Warning:
            ShowMessageBox(window_, QMessageBox::Warning, title, text);
            break;
        case TMessageIcon::Question:
        case TMessageIcon::Information:
            ShowMessageBox(window_, QMessageBox::Information, title, text);
            break;
    }
}

bool TMessageBoxUserInterface::AskYesNo(const QString &text, const QString &caption) {
    // Only Yes gives true; No, or closing the box, gives false.
    return ShowMessageBox(window_, QMessageBox::Question, caption, text,
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TMessageBoxUserInterface::SetStatusText(const QString &text) {
    if (statusPanel_) statusPanel_->setText(text);
}

void TMessageBoxUserInterface::ShowBusy(bool busy) {
    // Qt stacks override cursors, so each ShowBusy(true) needs one ShowBusy(false) to take the
    // wait cursor off.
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
    // Starts at the current file when there is one, otherwise at the initial folder; cancelling or
    // selecting nothing returns an empty string.
    QFileDialog dialog(window_, QString(), currentFile.isEmpty() ? initialFolder : currentFile,
                       QStringLiteral("Soubory slovníků (*.tvd)"));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, not the desktop's: a portal's window would take the activation away and
    // MinimizeOnDeactivate would hide the program behind it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
