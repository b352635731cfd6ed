/*
 * Finds the benchmark data folder and the dictionary files in it, and lists each dictionary found
 * with the texts its benchmarks look up. A dictionary whose file is missing is left out, so the
 * list can be empty.
 */
#include "bench/TBenchData.h"

#include <QDir>
#include <QFileInfo>

namespace BenchData {

QString Folder() {
    // Taken from TOLVAN_BENCH_DATA, or the working directory when it is unset.
    return qEnvironmentVariable("TOLVAN_BENCH_DATA", QStringLiteral("."));
}

QString File(const QString &name) {
    const QString path = QDir(Folder()).filePath(name);
    // An empty string means the file is absent, which BenchDictionaries tests to leave that
    // dictionary out.
    return QFileInfo::exists(path) ? QFileInfo(path).absoluteFilePath() : QString();
}

}  // namespace BenchData

QList<TBenchDictionary> BenchDictionaries() {
    QList<TBenchDictionary> dictionaries;
    // Shared by both dictionaries: "ous" is one LIKE piece, and "house+door" is split on '+' into
    // two pieces that must both match.
    const QStringList patterns = {QStringLiteral("ous"), QStringLiteral("house+door")};
    const QString freedict = BenchData::File(QStringLiteral("freedict.tvd"));
    if (!freedict.isEmpty()) {
        dictionaries.append({QStringLiteral("freedict"),
                             freedict,
                             {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("house")},
                             patterns,
                             QStringLiteral("house"),
                             QStringLiteral("f"),
                             {{QStringLiteral("dum"), QStringLiteral("dům")},
                              {QStringLiteral("zlu"), QStringLiteral("žlu")}}});
    }
    // "a", "ab" and "house" as on FreeDict, then prefixes whose results are about as large as
    // theirs there (seed 1 makes the same file every time).
    const QString synth = BenchData::File(QStringLiteral("synth.tvd"));
    if (!synth.isEmpty()) {
        // Its accent pairs are empty, so no accent benchmarks are registered for it.
        dictionaries.append(
            {QStringLiteral("synth"),
             synth,
             {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("house"),
              QStringLiteral("gi"), QStringLiteral("kust"), QStringLiteral("brans")},
             patterns,
             QStringLiteral("house"),
             {},
             {}});
    }
    return dictionaries;
}
