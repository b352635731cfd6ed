/*
 * Chooses which folder a panel layout file is read from or written to.
 */
#include "settings/UPanelLayoutFolders.h"

#include <QDir>
#include <QFileInfo>

#include "settings/UPanelLayoutFile.h"

TPanelLayoutFolders::TPanelLayoutFolders(const QString &resourceFolder, const QString &userFolder)
    : resourceFolder_(resourceFolder), userFolder_(userFolder) {}

QString TPanelLayoutFolders::FileIn(const QString &folder, const QString &name) {
    // For example, name "default" in folder "/x" gives "/x/default.ini".
    return QDir(folder).filePath(name + QStringLiteral(".ini"));
}

QString TPanelLayoutFolders::FileToRead(const QString &name) const {
    const QString own = FileIn(userFolder_, name);
    return QFileInfo::exists(own) ? own : FileIn(resourceFolder_, name);
}

bool TPanelLayoutFolders::Write(const QString &name, const QByteArray &layout) const {
    const QString own = FileIn(userFolder_, name);
    // Access rights do not stop root: the probe is the write itself.
    if (!QFileInfo::exists(own) && WritePanelLayoutFile(FileIn(resourceFolder_, name), layout)) {
        return true;
    }
    return QDir().mkpath(userFolder_) && WritePanelLayoutFile(own, layout);
}
