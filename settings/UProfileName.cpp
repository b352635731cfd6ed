#include "settings/UProfileName.h"

QString DeriveProfileName(const QString &argument) {
    QString name = argument;
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (name.isEmpty()) return QStringLiteral("MyProfile");
    // A "/" would split the name into nested groups of the profiles file.
    name.replace(QLatin1Char('\\'), QLatin1Char('#'));
    name.replace(QLatin1Char('/'), QLatin1Char('#'));
    return name;
}

QString ProfileNameForDisplay(const QString &profileName) {
    return QString(profileName).replace(QLatin1Char('#'), QLatin1Char('/'));
}
