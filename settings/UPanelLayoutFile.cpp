#include "settings/UPanelLayoutFile.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString LayoutKey = QStringLiteral("Panels/Layout");

}  // namespace

QByteArray ReadPanelLayoutFile(const QString &path) {
    // QSettings would take a missing file for an empty one; a folder is no file either.
    if (!QFileInfo(path).isFile()) return {};
    return QSettings(path, QSettings::IniFormat).value(LayoutKey).toByteArray();
}

bool WritePanelLayoutFile(const QString &path, const QByteArray &layout) {
    QSettings file(path, QSettings::IniFormat);
    file.setValue(LayoutKey, layout);
    file.sync();
    return file.status() == QSettings::NoError;
}
