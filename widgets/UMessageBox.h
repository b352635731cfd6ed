#pragma once
#include <QMessageBox>

// Shows a modal message box and returns the button chosen. The box is at least as wide as its
// title needs, which Qt's own boxes are not: a short text under a long caption ("Chyba!"
// under "Otevírání slovníku") would otherwise cut the caption.
QMessageBox::StandardButton ShowMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);
