#include "engine/UResourceFolder.h"

#include <QDir>
#include <QFileInfo>

QString ResourceFolderOf(const QString &programFolder) {
    const QDir program(QDir::cleanPath(programFolder));
    // A build tree may well sit in a folder named "bin"; only a share folder beside it makes
    // an installation.
    if (program.dirName() == QLatin1String("bin")) {
        const QString installed =
            QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/tolvan")));
        if (QFileInfo(installed).isDir()) return installed;
    }
    return programFolder;
}

QString BundledDictionaryIn(const QString &resourceFolder) {
    if (resourceFolder.isEmpty()) return {};
    const QString path = QDir(resourceFolder).filePath(QLatin1String(BundledDictionaryFileName));
    return QFileInfo(path).isFile() ? path : QString();
}
