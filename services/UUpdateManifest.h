#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

#include "services/UUpdateVersion.h"

// One file of a release: where it goes below the release folder, how long it is, its SHA-256
// and its permission bits.
struct TUpdateFileEntry {
    QString path;
    qint64 size = 0;
    QByteArray sha256;  // 32 raw bytes
    int mode = 0644;
};

// The signed control file of a release, parsed. Only a manifest that passed every rule of
// ParseUpdateManifest exists: its paths are safe relative paths of program files, never user
// data, and it carries the program itself.
struct TUpdateManifest {
    TUpdateVersion version;
    QString whatsNew;
    QList<TUpdateFileEntry> files;
};

// The file name of the program inside a release; the restart starts it.
inline constexpr char UpdateProgramName[] = "tolvan";

// Parses the control file's bytes, which the caller has verified already. A refusal says why,
// in Czech.
std::variant<TUpdateManifest, QString> ParseUpdateManifest(const QByteArray &json);

// Whether a release may carry a file at this path: relative, no "..", "." or empty parts, no
// backslash or control characters, and not a kind of file that belongs to the user
// (dictionaries, panel layouts, profiles, the error report).
bool IsAllowedReleasePath(const QString &path);
