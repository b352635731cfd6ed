#include "engine/UCompaction.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/UDatabase.h"
#include "engine/UDatabaseError.h"

namespace {

[[noreturn]] void ThrowSystemError(const QString &what) {
    throw TDatabaseError(
        SQLITE_IOERR, QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(errno))));
}

void FlushToDisk(const QString &path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) ThrowSystemError(path);
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) ThrowSystemError(path);
}

}  // namespace

QString CompactionTemporaryPath(const QString &path) {
    return path + QStringLiteral(".tmp");
}

void CompactDatabaseFile(const QString &path) {
    const QString temporary = CompactionTemporaryPath(path);
    QFile::remove(temporary);
    try {
        {
            TConnection connection;
            connection.Open(DatabaseUri(path, TOpenMode::ReadWrite));
            TStatement &vacuum = connection.Prepare(QStringLiteral("VACUUM INTO ?1"));
            vacuum.Bind(1, temporary);
            vacuum.Run();
        }
        FlushToDisk(temporary, O_RDONLY);
        if (::rename(QFile::encodeName(temporary).constData(),
                     QFile::encodeName(path).constData()) != 0) {
            ThrowSystemError(path);
        }
        FlushToDisk(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

bool CompactDictionaryFile(const QString &path, TUserInterface &ui) {
    try {
        CompactDatabaseFile(path);
        return true;
    } catch (const TDatabaseError &) {
        ui.ShowMessage(QStringLiteral("Chyba!"), QString(), TMessageIcon::Error);
        return false;
    }
}
