/*
 * Picks where the file dialogs start: the remembered folder once one is set, else the documents
 * folder when it exists, else the home folder.
 */
#include "forms/UDialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString TDialogFolder::Folder() const {
    if (!last_.isEmpty()) return last_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void TDialogFolder::Remember(const QString &filePath) {
    // An empty path leaves the remembered folder as it was.
    if (!filePath.isEmpty()) last_ = QFileInfo(filePath).absolutePath();
}
