#pragma once
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>

#include "common/UUtility.h"

// One profile in the profiles file (an INI file): the settings values as strings in the group
// "Profiles/<name>", the docking layout in ".../Panels" and the window's property store in
// ".../Storage/params". Reading a value that is missing, or for a number not a decimal
// integer, gives the caller's fallback; an existing empty string stays empty.
class TProfileStore {
public:
    TProfileStore(const QString &filePath, const QString &profileName);

    // Tolvan/Tolvan8.conf in the user's configuration folder ($XDG_CONFIG_HOME or ~/.config).
    static QString DefaultFilePath();

    const QString &ProfileName() const { return profileName_; }
    QString FilePath() const { return settings_.fileName(); }

    // The stored text; nothing when the value does not exist.
    std::optional<QString> Read(const QString &key) const;
    QString ReadString(const QString &key, const QString &fallback) const;
    int ReadInteger(const QString &key, int fallback) const;
    // Any integer other than 0 is true.
    bool ReadBoolean(const QString &key, bool fallback) const;
    // The comma-separated members (see TextToSet).
    TSmallSet ReadSet(const QString &key, TSmallSet fallback) const;
    void Write(const QString &key, const QString &text);

    QByteArray ReadPanels() const;
    void WritePanels(const QByteArray &layout);
    // Nothing when the property was never saved.
    std::optional<QVariant> ReadProperty(const QString &name) const;
    void WriteProperty(const QString &name, const QVariant &value);

    // Writes what is pending to the file; false when the file cannot be written.
    bool Sync();

private:
    QString ValueKey(const QString &key) const;

    QString profileName_;
    QSettings settings_;
};

// The stored text forms of the values: decimal integers, Booleans as "1" and "0".
QString IntegerText(int value);
QString BooleanText(bool value);
