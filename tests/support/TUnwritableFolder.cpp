/*
 * Makes a folder refuse new files for its lifetime and undoes that in the destructor. Root gets
 * the immutable flag through ioctl; other users lose write permission.
 */
#include "tests/support/TUnwritableFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QFile>

TUnwritableFolder::TUnwritableFolder(const QString &folder) : folder_(folder) {
    if (::geteuid() == 0) {
        immutable_ = SetImmutable(true);
    } else {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Whatever was done, the proof is that a new file is refused.
    QFile probe(folder_ + QStringLiteral("/probe"));
    // A successful open means the folder still takes files. The probe is then removed, and Works
    // reports false.
    works_ = !probe.open(QIODevice::WriteOnly);
    if (!works_) probe.remove();
}

TUnwritableFolder::~TUnwritableFolder() {
    if (immutable_) {
        SetImmutable(false);
    } else {
        // Permissions come back as owner read, write and execute, whatever they were before.
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

bool TUnwritableFolder::SetImmutable(bool on) {
    const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only the immutable bit changes; the other flags read from the folder are kept.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
