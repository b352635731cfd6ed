/*
 * Repeats the write for whatever is left, e.g. 60 of 100 bytes and then 40; a result of 0 or less
 * stops it.
 */
#include "engine/UWholeWrite.h"

bool WriteWhole(QFileDevice &file, const QByteArray &bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}
