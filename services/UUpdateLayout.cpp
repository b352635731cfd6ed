#include "services/UUpdateLayout.h"

#include <QDir>
#include <QFileInfo>

#include "services/UUpdateManifest.h"

TUpdateLayout TUpdateLayout::ForProgramFolder(const QString &programFolder) {
    TUpdateLayout layout;
    layout.programFolder_ = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    const QFileInfo folder(layout.programFolder_);
    const QFileInfo parent(folder.path());
    if (folder.fileName() == QLatin1String("current") && folder.isSymLink()) {
        layout.root_ = folder.path();
    } else if (parent.fileName() == QLatin1String("releases")) {
        layout.root_ = parent.path();
    } else {
        layout.root_ = layout.programFolder_;
    }
    return layout;
}

QString TUpdateLayout::ReleasesFolder() const {
    return root_ + QStringLiteral("/releases");
}

QString TUpdateLayout::ReleaseFolder(const QString &version) const {
    return ReleasesFolder() + QLatin1Char('/') + version;
}

QString TUpdateLayout::CurrentLink() const {
    return root_ + QStringLiteral("/current");
}

QString TUpdateLayout::CurrentProgram() const {
    return CurrentLink() + QLatin1Char('/') + QLatin1String(UpdateProgramName);
}

bool TUpdateLayout::IsManagedBySystem() const {
    if (programFolder_.startsWith(QLatin1String("/usr/"))) return true;
    const QFileInfo root(root_);
    // A missing or unwritable root also counts as managed by the system, since no release could be
    // installed there.
    return !root.isDir() || !root.isWritable();
}
