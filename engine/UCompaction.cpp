#include "engine/UCompaction.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "engine/UDatabase.h"
#include "engine/UDatabaseError.h"

namespace {

[[noreturn]] void ThrowSystemError(const QString &what, int error) {
    throw TDatabaseError(
        SQLITE_IOERR, QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(error))));
}

// Closes the descriptor, then throws with the error of the call that failed before.
void CloseAndCheck(int fd, bool ok, const QString &path) {
    const int error = errno;
    ::close(fd);
    if (!ok) ThrowSystemError(path, error);
}

struct stat StatusOf(const QString &path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) ThrowSystemError(path, errno);
    return status;
}

// Opens the file on the connection and keeps it to that connection until it closes. Every
// other connection to a file in WAL mode holds a shared lock on it from its first read until
// it closes, and one in the middle of a read or a write holds one in any mode, so the
// exclusive lock is refused while another connection is open; once granted, it keeps every
// other one out. A connection that holds no lock (one that has not read since the file went
// into WAL, or an idle one in rollback mode) cannot be seen by anybody. Nothing waits for a
// lock: a file in use is refused at once.
void OpenExclusively(TConnection &connection, const QString &path, const struct stat &status) {
    try {
        connection.Open(DatabaseUri(path, TOpenMode::ReadWrite), /*busyTimeoutMs=*/0);
        // Root may write any file, so the owner's write bit counts too: a file its owner made
        // read-only stays as it is, like one this process may not write.
        if (connection.IsReadOnly() || (status.st_mode & S_IWUSR) == 0) {
            throw TDatabaseError(SQLITE_READONLY,
                                 QStringLiteral("Soubor je jen pro čtení: ") + path);
        }
        connection.Execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // A write transaction takes the lock, and the locking mode keeps it after the commit.
        connection.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
        connection.Execute(QStringLiteral("COMMIT"));
    } catch (const TDatabaseError &error) {
        const int primary = error.Code() & 0xff;
        if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) throw;
        throw TDatabaseError(error.Code(),
                             QStringLiteral("Soubor má otevřený jiný program nebo okno: ") + path);
    }
}

// The log and the shared-memory file are found by the file's name, which the copy is about to
// take: left behind, they would be applied to the copy, and SQLite removes them by name when
// the connection closes, after the rename, when they may be the copy's own. So the original
// leaves WAL while it is still held, which writes the log into it and removes both. In the
// exclusive locking mode a truncating journal, unlike a deleting one, is not removed by name
// on close; the empty one that leaving WAL leaves behind is removed here.
void LeaveWriteAheadLog(TConnection &connection, const QString &path) {
    const QString mode =
        connection.QueryValue(QStringLiteral("PRAGMA journal_mode = TRUNCATE")).toString();
    if (mode != QLatin1String("truncate")) {
        throw TDatabaseError(SQLITE_ERROR,
                             QStringLiteral("Soubor nelze převést z režimu WAL: ") + path);
    }
    QFile::remove(path + QStringLiteral("-journal"));
}

// The copy takes the original's place, so it takes its owner and permission bits too, and
// it is on the disk before the rename makes it the file.
void FinishCopy(const QString &copy, const struct stat &original) {
    const int fd = ::open(QFile::encodeName(copy).constData(), O_RDONLY);
    if (fd < 0) ThrowSystemError(copy, errno);
    struct stat status {};
    const bool ok = ::fstat(fd, &status) == 0 &&
                    ((status.st_uid == original.st_uid && status.st_gid == original.st_gid) ||
                     ::fchown(fd, original.st_uid, original.st_gid) == 0) &&
                    ::fchmod(fd, original.st_mode & 07777) == 0 && ::fsync(fd) == 0;
    CloseAndCheck(fd, ok, copy);
}

void FlushFolder(const QString &folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) ThrowSystemError(folder, errno);
    CloseAndCheck(fd, ::fsync(fd) == 0, folder);
}

}  // namespace

QString CompactionTemporaryPath(const QString &path) {
    return path + QStringLiteral(".tmp");
}

void CompactDatabaseFile(const QString &path) {
    // A link stays a link: the file it points to is compacted, with the copy beside it.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString target = canonical.isEmpty() ? path : canonical;
    const QString temporary = CompactionTemporaryPath(target);

    const struct stat original = StatusOf(target);
    TConnection connection;
    OpenExclusively(connection, target, original);
    // Left by a crash: while the file is held, no other compaction is writing it.
    QFile::remove(temporary);
    try {
        TStatement &vacuum = connection.Prepare(QStringLiteral("VACUUM INTO ?1"));
        vacuum.Bind(1, temporary);
        vacuum.Run();
        FinishCopy(temporary, original);
        LeaveWriteAheadLog(connection, target);
        if (::rename(QFile::encodeName(temporary).constData(),
                     QFile::encodeName(target).constData()) != 0) {
            ThrowSystemError(target, errno);
        }
        FlushFolder(QFileInfo(target).absolutePath());
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

bool ReportCompactionFailure(TUserInterface &ui, const QString &why, QString *reason) {
    ui.ShowMessage(QStringLiteral("Chyba!"), QString(), TMessageIcon::Error);
    if (reason != nullptr) *reason = why;
    return false;
}

bool CompactDictionaryFile(const QString &path, TUserInterface &ui, QString *reason) {
    try {
        CompactDatabaseFile(path);
        return true;
    } catch (const TDatabaseError &error) {
        return ReportCompactionFailure(ui, error.Message(), reason);
    }
}
