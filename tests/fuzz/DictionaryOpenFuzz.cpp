// Any file named *.tvd, opened as the program opens a dictionary, then its properties report.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "engine/UDatabaseError.h"
#include "engine/UDictionary.h"
#include "engine/UFileError.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/TQuietUserInterface.h"

namespace {

// One file for the whole run, written anew for every input. The journal files an input left
// behind would otherwise be read as part of the next one.
QString FreshDictionaryFile(const QByteArray &bytes) {
    static const QTemporaryDir folder;
    const QString path = QFileInfo(folder.filePath(QStringLiteral("fuzz.tvd"))).absoluteFilePath();
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        QFile::remove(path + QLatin1String(suffix));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString path = FreshDictionaryFile(FuzzBytes(data, size));
    TQuietUserInterface ui;
    TDictionary dictionary(ui);
    dictionary.SetDataSource(path);
    dictionary.OpenDictionary(false);
    if (!dictionary.IsDictionaryOpen()) return 0;
    // What the command line reports as a failed command, not a fault.
    try {
        dictionary.PropertiesReport();
    } catch (const TDatabaseError &) {
    } catch (const TFileError &) {
    }
    dictionary.CloseDictionary();
    return 0;
}
