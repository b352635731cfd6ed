/*
 * Builds small dictd dictionaries for tests. WriteDictdFiles lays the entries end to end as UTF-8
 * and writes each one's byte offset and length in an index line with EncodeDictdNumber. Gzip then
 * compresses the data slice by slice, each slice as its own member through GzipMember. Every
 * failed write or zlib call throws std::runtime_error.
 */
#include "tests/freedict/TDictdFiles.h"

#include <zlib.h>
#include <QDir>
#include <QFile>
#include <stdexcept>

void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write test file");
    }
}

namespace {

QByteArray GzipMember(const QByteArray &bytes) {
    z_stream stream{};
    // 16 + MAX_WBITS: gzip framing, as dictzip writes it.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // deflateBound gives the most output this input size can produce, so one deflate call with
    // Z_FINISH can finish the stream; total_out then trims the buffer to the bytes written.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    // Frees zlib's state before the result is checked, so a failed deflate does not leak it.
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

}  // namespace

QString EncodeDictdNumber(qint64 value) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QString text;
    // The do-while writes at least one digit, so 0 gives "A"; for 65, 65 % 64 = 1 and 65 / 64 = 1,
    // giving "BB".
    do {
        text.prepend(QLatin1Char(digits[value % 64]));
        value /= 64;
    } while (value > 0);
    return text;
}

QByteArray Gzip(const QByteArray &bytes, int members) {
    QByteArray out;
    // Adding one makes members × part exceed the size, so every byte lands in a slice: 10 bytes in
    // 3 members give slices of 4, 4 and 2. With more members than bytes, the last slices are empty
    // but still become members.
    const qsizetype part = bytes.size() / members + 1;
    for (int i = 0; i < members; ++i) out += GzipMember(bytes.mid(i * part, part));
    return out;
}

TDictdFiles WriteDictdFiles(const QString &folder, const QString &name,
                            const QList<TDictdEntry> &entries, int gzipMembers) {
    QList<TDictdEntry> all = {
        {QStringLiteral("00databaseinfo"), QStringLiteral("Test dictionary\nnot an entry\n")}};
    all += entries;
    QByteArray data;
    QByteArray index;
    for (const TDictdEntry &entry : all) {
        const QByteArray text = entry.text.toUtf8();
        // The offset is the data's byte size before this entry is appended, so offsets and lengths
        // count UTF-8 bytes of the uncompressed data.
        index += (entry.key + QLatin1Char('\t') + EncodeDictdNumber(data.size()) +
                  QLatin1Char('\t') + EncodeDictdNumber(text.size()) + QLatin1Char('\n'))
                     .toUtf8();
        data += text;
    }
    const QDir dir(folder);
    const TDictdFiles files{dir.filePath(name + QStringLiteral(".index")),
                            dir.filePath(name + QStringLiteral(".dict.dz"))};
    WriteBytes(files.index, index);
    WriteBytes(files.data, Gzip(data, gzipMembers));
    return files;
}
