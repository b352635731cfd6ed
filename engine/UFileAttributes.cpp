/*
 * Checks the POSIX permissions and, when the folder is writable, gives the owner write permission
 * on the file. It returns true when the file must be opened read-only.
 */
#include "engine/UFileAttributes.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>

bool TPosixFileAttributes::ClearReadOnly(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // A folder that cannot be written leaves the file's mode untouched.
    if (::access(folder.constData(), W_OK) != 0) return true;
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && (status.st_mode & S_IWUSR) == 0) {
        ::chmod(name.constData(), (status.st_mode & 07777) | S_IWUSR);  // failure shows below
    }
    return ::access(name.constData(), W_OK) != 0;
}
