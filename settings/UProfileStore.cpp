/*
 * Maps each setting of one profile to a key under "Profiles/<name>/" in an INI file kept by
 * QSettings, and turns the stored text back into strings, integers, Booleans and small sets. Every
 * typed reader goes through Read, so a missing value and text that is not a decimal integer fall
 * back to the caller's value in the same way. Writes stay pending in QSettings until Sync, which
 * reports whether the file could be written.
 */
#include "settings/UProfileStore.h"

#include <QStandardPaths>
#include <QStringList>

namespace {

const QString ProfilesGroup = QStringLiteral("Profiles/");

// Parses the text as a base-10 integer, and gives nothing when there is no text or parsing fails:
// "12" gives 12, while "abc" or "0x1F" give nothing.
std::optional<int> IntegerOf(const std::optional<QString> &text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const int value = text->toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

TProfileStore::TProfileStore(const QString &filePath, const QString &profileName)
    : profileName_(profileName), settings_(filePath, QSettings::IniFormat) {}

QString TProfileStore::DefaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tolvan/Tolvan8.conf");
}

// The profile name is one path segment, so profile "MyProfile" with key "Font" gives
// "Profiles/MyProfile/Font"; a key with its own "/", such as "Panels/Layout", lands in a subgroup.
QString TProfileStore::ValueKey(const QString &key) const {
    return ProfilesGroup + profileName_ + QLatin1Char('/') + key;
}

std::optional<QString> TProfileStore::Read(const QString &key) const {
    const QVariant value = settings_.value(ValueKey(key));
    if (!value.isValid()) return std::nullopt;
    // An unquoted comma in a hand-edited file makes the INI reader split the text.
    if (value.typeId() == QMetaType::QStringList) {
        // Rejoining with "," restores text like a,b that the reader returned as a two-item list.
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

QString TProfileStore::ReadString(const QString &key, const QString &fallback) const {
    return Read(key).value_or(fallback);
}

int TProfileStore::ReadInteger(const QString &key, int fallback) const {
    return IntegerOf(Read(key)).value_or(fallback);
}

bool TProfileStore::ReadBoolean(const QString &key, bool fallback) const {
    const std::optional<int> value = IntegerOf(Read(key));
    // Text such as "true" is not an integer, so it gives the fallback and not true.
    return value ? *value != 0 : fallback;
}

TSmallSet TProfileStore::ReadSet(const QString &key, TSmallSet fallback) const {
    const std::optional<QString> text = Read(key);
    // Only a missing value gives the fallback; any stored text, empty included, is handed to
    // TextToSet.
    return text ? TextToSet(*text) : fallback;
}

void TProfileStore::Write(const QString &key, const QString &text) {
    settings_.setValue(ValueKey(key), text);
}

QByteArray TProfileStore::ReadPanels() const {
    // Kept as a byte-array value rather than as text; a missing layout gives an empty QByteArray.
    return settings_.value(ValueKey(QStringLiteral("Panels/Layout"))).toByteArray();
}

void TProfileStore::WritePanels(const QByteArray &layout) {
    settings_.setValue(ValueKey(QStringLiteral("Panels/Layout")), layout);
}

std::optional<QVariant> TProfileStore::ReadProperty(const QString &name) const {
    const QString key = ValueKey(QStringLiteral("Storage/params/") + name);
    // contains separates a never-saved property from one saved with any value, so the caller can
    // keep its designed default only in the first case.
    if (!settings_.contains(key)) return std::nullopt;
    return settings_.value(key);
}

void TProfileStore::WriteProperty(const QString &name, const QVariant &value) {
    settings_.setValue(ValueKey(QStringLiteral("Storage/params/") + name), value);
}

bool TProfileStore::Sync() {
    // sync writes the pending values and rereads the file, after which status tells the outcome.
    settings_.sync();
    // A format error belongs to reading a damaged file; the file has been rewritten anyway.
    return settings_.status() != QSettings::AccessError;
}

QString IntegerText(int value) {
    return QString::number(value);
}

QString BooleanText(bool value) {
    // ReadBoolean accepts any nonzero integer, but only these two texts are ever written.
    return value ? QStringLiteral("1") : QStringLiteral("0");
}
