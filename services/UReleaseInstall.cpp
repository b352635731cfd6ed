/*
 * Installs an update release. Staged files are copied into a hidden .partial folder, each checked
 * against the manifest's size, SHA-256 and mode; the folder is then renamed into place and the
 * current link is replaced by renaming a new link over it. Each step fsyncs what it made, and a
 * failure removes this attempt's folders and returns a message, while an empty string means
 * success. Afterwards only the new, the previous current and the running release are kept.
 */
#include "services/UReleaseInstall.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 CopyChunk = 1 << 16;

QString Failed(const QString &what) {
    return QStringLiteral("Aktualizaci nelze nainstalovat: %1").arg(what);
}

void SyncFolder(const QString &folder) {
    // Syncing the folder makes its new entries and renames durable; a folder that cannot be opened
    // is skipped.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Copies one staged file and checks it once more: the staging folder is the user's own, and
// only what matches the signed manifest may become part of a release.
bool CopyChecked(const QString &from, const QString &to, const TUpdateFileEntry &entry) {
    QFile source(from);
    QFile target(to);
    // NewOnly refuses an existing target, so nothing already in the partial folder is overwritten.
    if (!source.open(QIODevice::ReadOnly) ||
        !target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 copied = 0;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(CopyChunk);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) return false;
        hash.addData(chunk);
        copied += chunk.size();
        // Stops as soon as the source grows past the expected size, without copying the rest.
        if (copied > entry.size) return false;
    }
    // The flush comes before fchmod and fsync, which act on the descriptor and need Qt's buffered
    // data written first.
    if (copied != entry.size || hash.result() != entry.sha256 || !target.flush()) return false;
    return ::fchmod(target.handle(), mode_t(entry.mode)) == 0 && ::fsync(target.handle()) == 0;
}

bool Rename(const QString &from, const QString &to, unsigned flags = 0) {
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), flags) == 0;
}

QString Canonical(const QString &path) {
    return QFileInfo(path).canonicalFilePath();
}

// Keeps the new release, the one in use before it and the one running now.
void RemoveOlderReleases(const TUpdateLayout &layout, const QStringList &kept) {
    QDir releases(layout.ReleasesFolder());
    const auto entries =
        releases.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        // Only folders named like a version are candidates; anything else in the releases folder
        // stays.
        if (!TUpdateVersion::Parse(entry.fileName())) continue;
        if (kept.contains(entry.canonicalFilePath())) continue;
        QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

}  // namespace

void RemoveFolderTree(const QString &path) {
    // Following a link would empty whatever folder it names.
    if (QFileInfo(path).isSymLink()) {
        QFile::remove(path);
    } else {
        QDir(path).removeRecursively();
    }
}

QString InstallRelease(const TUpdateLayout &layout, const TUpdateManifest &manifest,
                       const QString &stagingFolder) {
    const QString version = manifest.version.ToString();
    const QString release = layout.ReleaseFolder(version);
    const QString partial =
        layout.ReleasesFolder() + QStringLiteral("/.") + version + QStringLiteral(".partial");
    // Refuses to replace the running program's own folder; the empty check keeps two missing paths
    // from counting as equal.
    if (Canonical(release) == Canonical(layout.ProgramFolder()) && !Canonical(release).isEmpty()) {
        return Failed(QStringLiteral("tato verze právě běží."));
    }
    if (!QDir().mkpath(layout.ReleasesFolder())) {
        return Failed(QStringLiteral("složku %1 nelze vytvořit.").arg(layout.ReleasesFolder()));
    }
    RemoveFolderTree(partial);
    if (!QDir().mkpath(partial))
        return Failed(QStringLiteral("složku %1 nelze vytvořit.").arg(partial));

    for (const TUpdateFileEntry &entry : manifest.files) {
        const QString to = partial + QLatin1Char('/') + entry.path;
        if (!QDir().mkpath(QFileInfo(to).path()) ||
            !CopyChecked(stagingFolder + QLatin1Char('/') + entry.path, to, entry)) {
            RemoveFolderTree(partial);
            return Failed(
                QStringLiteral("soubor %1 neodpovídá podepsanému seznamu.").arg(entry.path));
        }
    }
    SyncFolder(partial);

    const QString previous = Canonical(layout.CurrentLink());
    // A release of this version left by an earlier update is swapped out in one step, so the
    // folder that "current" may name never goes missing.
    const QFileInfo existing(release);
    const bool swapped = existing.exists() && !existing.isSymLink();
    // If release 1.2 is already installed, the new and old folders trade places and the old one
    // now sits at the partial path; otherwise NOREPLACE fails if something has appeared there in
    // the meantime.
    if (!Rename(partial, release, swapped ? RENAME_EXCHANGE : RENAME_NOREPLACE)) {
        RemoveFolderTree(partial);
        return Failed(QStringLiteral("složku %1 nelze vytvořit.").arg(release));
    }
    SyncFolder(layout.ReleasesFolder());

    const QString newLink = layout.CurrentLink() + QStringLiteral(".new");
    QFile::remove(newLink);
    // A relative target, resolved from the folder the link is in.
    const QByteArray target = QFile::encodeName(QStringLiteral("releases/") + version);
    if (::symlink(target.constData(), QFile::encodeName(newLink).constData()) != 0 ||
        !Rename(newLink, layout.CurrentLink())) {
        QFile::remove(newLink);
        // The folder this attempt made goes; one that was there before comes back.
        if (swapped) {
            Rename(partial, release, RENAME_EXCHANGE);
            RemoveFolderTree(partial);
        } else {
            RemoveFolderTree(release);
        }
        return Failed(QStringLiteral("odkaz %1 nelze přepnout.").arg(layout.CurrentLink()));
    }
    SyncFolder(layout.Root());
    // Only now is the replaced release, waiting at the partial path, removed.
    if (swapped) RemoveFolderTree(partial);

    RemoveOlderReleases(layout, {Canonical(release), previous, Canonical(layout.ProgramFolder())});
    return {};
}
