#pragma once
#include <QString>
#include <QStringList>
#include <utility>

// The prepared files of one run, found in the folder named by TOLVAN_BENCH_DATA. A
// benchmark whose file is missing is not registered, so the table says "not measured".
namespace BenchData {

QString Folder();
// The full path of a prepared file; empty when it is not there.
QString File(const QString &name);

}  // namespace BenchData

// A dictionary the lookups are measured on, with the texts that give results of the sizes
// worth comparing.
struct TBenchDictionary {
    QString label;  // in benchmark names: freedict, synth
    QString path;
    QStringList prefixes;  // standard lookups
    QStringList patterns;  // pattern lookups
    QString phraseWord;    // phrase lookup
    QString treeText;      // a lookup whose result tree has about 10,000 nodes
    // Standard lookups from the second language: a text typed without its accents, looked up with
    // accents ignored, and the same text typed with them, looked up with accents counted.
    QList<std::pair<QString, QString>> accentPrefixes;
};

// The dictionaries present in the data folder.
QList<TBenchDictionary> BenchDictionaries();
