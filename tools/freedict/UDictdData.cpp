/*
 * Reads dictd dictionaries. The whole data file is loaded and gunzipped in memory with zlib. Entry
 * texts are then cut out of the uncompressed bytes at the offsets and lengths the index gives. Any
 * failure to open, inflate or find an entry in range is thrown as TFreedictError naming the file.
 */
#include "tools/freedict/UDictdData.h"

#include <zlib.h>
#include <QFile>
#include <algorithm>

#include "tools/freedict/UFreedictError.h"

namespace {

// A null reason, when zlib left no message, falls back to a generic text.
[[noreturn]] void ThrowCorrupt(const QString &path, const char *reason) {
    throw TFreedictError(QStringLiteral("Soubor %1 nelze rozbalit (%2).")
                             .arg(path, QString::fromUtf8(reason ? reason : "poškozená data")));
}

QByteArray Gunzip(const QByteArray &compressed, const QString &path) {
    z_stream stream{};
    // 16 + MAX_WBITS: gzip framing only, so a file of any other kind is refused.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) ThrowCorrupt(path, stream.msg);
    // zlib's next_in is not const, hence the cast; inflate only reads the input.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    QByteArray out;
    // The first buffer is four times the input, at least 64 KiB: 10 KiB of input starts at 64 KiB,
    // 1 MiB starts at 4 MiB.
    out.resize(std::max<qsizetype>(compressed.size() * 4, 64 * 1024));
    int rc = Z_OK;
    for (;;) {
        // The buffer doubles only once an earlier round filled it exactly. next_out is recomputed
        // from total_out every round because resize may move the data.
        if (stream.total_out == static_cast<uLong>(out.size())) out.resize(out.size() * 2);
        stream.next_out = reinterpret_cast<Bytef *>(out.data()) + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - static_cast<qsizetype>(stream.total_out));
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) {
            // gzip allows several members one after another; each is read in turn.
            if (stream.avail_in == 0) break;
            // inflateReset clears total_out, so it is saved and restored. That way the next
            // member's bytes are written after those already produced.
            const uLong total = stream.total_out;
            // If the reset fails, the loop leaves with rc still Z_STREAM_END, and the members read
            // so far are returned.
            if (inflateReset(&stream) != Z_OK) break;
            stream.total_out = total;
            continue;
        }
        // Input that ends mid-stream leaves rc at Z_BUF_ERROR, so the test after the loop throws.
        if (rc == Z_BUF_ERROR && stream.avail_in == 0) break;  // input cut short
        // Data and memory errors stop the loop and reach the same throw.
        if (rc != Z_OK && rc != Z_BUF_ERROR) break;
    }
    // The message is copied while the stream is still initialised; inflateEnd follows.
    const QByteArray reason = stream.msg ? QByteArray(stream.msg) : QByteArray();
    inflateEnd(&stream);
    if (rc != Z_STREAM_END) ThrowCorrupt(path, reason.isEmpty() ? nullptr : reason.constData());
    // Shrinks the buffer to the bytes actually produced.
    out.resize(static_cast<qsizetype>(stream.total_out));
    return out;
}

}  // namespace

namespace {

QByteArray ReadWholeFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw TFreedictError(
            QStringLiteral("Soubor %1 nelze otevřít (%2).").arg(path, file.errorString()));
    }
    return file.readAll();
}

}  // namespace

QByteArray ReadDictdData(const QString &path) {
    return Gunzip(ReadWholeFile(path), path);
}

QStringList ReadDictdEntryTexts(const QString &indexPath, const QString &dataPath) {
    const QList<TDictdIndexEntry> index = ParseDictdIndex(ReadWholeFile(indexPath), indexPath);
    const QByteArray data = ReadDictdData(dataPath);
    QStringList texts;
    texts.reserve(index.size());
    for (const TDictdIndexEntry &entry : index) {
        // Description entries are skipped, so the list holds only dictionary entries, in index
        // order.
        if (!IsDictdInfoKey(entry.key)) texts.append(DictdEntryText(data, entry, dataPath));
    }
    return texts;
}

QString DictdEntryText(const QByteArray &data, const TDictdIndexEntry &entry,
                       const QString &dataFileName) {
    // ParseDictdIndex gives non-negative offsets and lengths. With 100 bytes of data, offset 90
    // and length 10 pass, while length 11 throws.
    if (entry.offset + entry.length > data.size()) {
        throw TFreedictError(
            QStringLiteral("Heslo „%1“ leží mimo data souboru %2.").arg(entry.key, dataFileName));
    }
    // The entry's bytes are decoded as UTF-8.
    return QString::fromUtf8(data.mid(entry.offset, entry.length));
}
