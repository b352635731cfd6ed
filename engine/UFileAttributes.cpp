#include "engine/UFileAttributes.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

bool TPosixFileAttributes::ClearReadOnly(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && (status.st_mode & S_IWUSR) == 0) {
        ::chmod(name.constData(), (status.st_mode & 07777) | S_IWUSR);  // failure shows below
    }
    return ::access(name.constData(), W_OK) != 0;
}
