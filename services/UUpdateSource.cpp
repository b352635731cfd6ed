/*
 * Reads the update source URL from the INI settings file and decides which URL schemes may carry
 * updates.
 */
#include "services/UUpdateSource.h"

#include <QFileInfo>
#include <QSettings>

QUrl ReadUpdateSource(const QString &settingsFile) {
    // QSettings would create the file's folder; a missing file simply means no source.
    if (!QFileInfo(settingsFile).isFile()) return {};
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QUrl url(settings.value(QStringLiteral("Update/Url")).toString().trimmed(),
                   QUrl::StrictMode);
    // This call leaves loopbackHttp at its default, so a settings file can never set up a plain
    // HTTP source.
    return IsAllowedUpdateUrl(url) ? url : QUrl();
}

bool IsAllowedUpdateUrl(const QUrl &url, bool loopbackHttp) {
    if (!url.isValid() || url.isRelative()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return !url.host().isEmpty();
    if (scheme == QLatin1String("file")) return url.isLocalFile() && url.host().isEmpty();
    return loopbackHttp && scheme == QLatin1String("http") &&
           url.host() == QLatin1String("127.0.0.1");
}
