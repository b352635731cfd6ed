/*
 * Turns the verified control file's JSON into a manifest, refusing the whole file at the first bad
 * field. ParseUpdateManifest checks the product, the version and the file list, and hands each
 * entry to ParseFileEntry for its path, size, hash and mode. It then rejects paths that repeat or
 * that collide with another file's folder. A refusal comes back as a message instead of a
 * manifest.
 */
#include "services/UUpdateManifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// Caps on what one manifest may ask for: 1 GiB per file, 10000 files and 1024 characters per path.
constexpr qint64 MaxFileSize = qint64(1) << 30;
constexpr int MaxFiles = 10000;
constexpr int MaxPathLength = 1024;
// Permission bits a release may ask for: nothing set-id, nothing writable by others.
constexpr int AllowedModeBits = 0755;

QString Refused(const QString &why) {
    return QStringLiteral("Řídicí soubor aktualizace je neplatný: %1").arg(why);
}

bool IsUserDataName(const QString &name) {
    static const char *const suffixes[] = {".tvd", ".ini", ".conf"};
    for (const char *suffix : suffixes) {
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return true;
    }
    return name.compare(QLatin1String("chyby.txt"), Qt::CaseInsensitive) == 0;
}

std::variant<TUpdateFileEntry, QString> ParseFileEntry(const QJsonValue &value) {
    const QJsonObject object = value.toObject();
    TUpdateFileEntry entry;
    entry.path = object.value(QLatin1String("path")).toString();
    if (!IsAllowedReleasePath(entry.path)) {
        return Refused(QStringLiteral("nepřípustná cesta „%1“").arg(entry.path));
    }
    const QJsonValue size = object.value(QLatin1String("size"));
    // JSON numbers are doubles: a fraction or a value beyond the limit is no size.
    if (!size.isDouble() || size.toDouble() < 0 || size.toDouble() > double(MaxFileSize) ||
        size.toDouble() != double(qint64(size.toDouble()))) {
        return Refused(QStringLiteral("chybná velikost souboru „%1“").arg(entry.path));
    }
    entry.size = qint64(size.toDouble());
    const QString hex = object.value(QLatin1String("sha256")).toString();
    entry.sha256 = QByteArray::fromHex(hex.toLatin1());
    // fromHex skips characters that are not hex digits, so the bytes are turned back into hex and
    // compared with the lowercased text; "zz" followed by 62 digits therefore fails, while
    // uppercase digits pass.
    if (hex.size() != 64 || entry.sha256.toHex() != hex.toLower().toLatin1()) {
        return Refused(QStringLiteral("chybný otisk SHA-256 souboru „%1“").arg(entry.path));
    }
    bool octal = false;
    const QString modeText = object.value(QLatin1String("mode")).toString();
    entry.mode = modeText.toInt(&octal, 8);
    // The mode must be exactly four octal digits: "0755" passes, "755" is too short, "4755" asks
    // for set-user-id and "0355" lacks the owner's read bit.
    if (!octal || modeText.size() != 4 || (entry.mode & ~AllowedModeBits) != 0 ||
        (entry.mode & 0400) == 0) {
        return Refused(QStringLiteral("nepřípustná práva souboru „%1“").arg(entry.path));
    }
    return entry;
}

}  // namespace

bool IsAllowedReleasePath(const QString &path) {
    if (path.isEmpty() || path.size() > MaxPathLength) return false;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c == QChar(0x7f) || c == QLatin1Char('\\')) return false;
    }
    if (path.startsWith(QLatin1Char('/'))) return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
            return false;
        }
    }
    // Only the last part is matched against user data names, so a folder name may carry such a
    // suffix.
    return !IsUserDataName(parts.last());
}

std::variant<TUpdateManifest, QString> ParseUpdateManifest(const QByteArray &json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return Refused(QStringLiteral("není to objekt JSON"));
    }
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("product")).toString() != QLatin1String("tolvan")) {
        return Refused(QStringLiteral("patří jinému programu"));
    }
    const auto version = TUpdateVersion::Parse(root.value(QLatin1String("version")).toString());
    if (!version) return Refused(QStringLiteral("chybné číslo verze"));
    TUpdateManifest manifest{*version, root.value(QLatin1String("whatsNew")).toString(), {}};

    const QJsonArray files = root.value(QLatin1String("files")).toArray();
    // An empty list is refused as well as an over-long one, since a release without files cannot
    // carry the program.
    if (files.isEmpty() || files.size() > MaxFiles) {
        return Refused(QStringLiteral("chybný seznam souborů"));
    }
    QSet<QString> paths;
    bool hasProgram = false;
    for (const QJsonValue &value : files) {
        auto entry = ParseFileEntry(value);
        if (auto *why = std::get_if<QString>(&entry)) return *why;
        const TUpdateFileEntry &file = std::get<TUpdateFileEntry>(entry);
        // A file listed twice, or both as a file and as a folder of others, cannot be laid out.
        if (paths.contains(file.path) || paths.contains(file.path + QLatin1Char('/'))) {
            return Refused(QStringLiteral("soubor „%1“ je uveden dvakrát").arg(file.path));
        }
        paths.insert(file.path);
        const QStringList parts = file.path.split(QLatin1Char('/'));
        // Each folder above the file is recorded with a trailing slash. After "a/b/c", a later
        // file "a" or "a/b" hits its folder marker above, and a later "a/b/c/d" finds "a/b/c"
        // recorded as a file here.
        for (int i = 1; i < parts.size(); ++i) {
            const QString folder = QStringList(parts.mid(0, i)).join(QLatin1Char('/'));
            if (paths.contains(folder)) {
                return Refused(QStringLiteral("soubor „%1“ je uveden dvakrát").arg(folder));
            }
            paths.insert(folder + QLatin1Char('/'));
        }
        // The program entry must also carry the owner's execute bit: mode "0755" counts, but
        // "0644" does not.
        hasProgram = hasProgram ||
                     (file.path == QLatin1String(UpdateProgramName) && (file.mode & 0100) != 0);
        manifest.files.append(file);
    }
    if (!hasProgram) return Refused(QStringLiteral("chybí spustitelný program"));
    return manifest;
}
