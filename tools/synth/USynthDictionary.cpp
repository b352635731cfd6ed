/*
 * Builds a synthetic English–Czech dictionary, or a source database in the form the FreeDict
 * converter writes, from pairs that TSynthPairs yields from a seed. WriteSynthDictionary creates
 * the dictionary file, reopens it read-write and fills it through TSynthWriter in one transaction,
 * and deletes the file if opening or filling throws. WriteSynthSource collects exactly the
 * requested number of rows and hands them to WriteSourceDatabase.
 */
#include "tools/synth/USynthDictionary.h"

#include <QFile>
#include <QList>

#include "common/UUtility.h"
#include "engine/UDatabase.h"
#include "engine/ULanguages.h"
#include "engine/UPropertiesRecord.h"
#include "engine/USchema.h"
#include "tools/freedict/USourceDatabase.h"
#include "tools/synth/USynthPairs.h"
#include "tools/synth/USynthWriter.h"

namespace {

constexpr int EnglishCzech = 0;

TNewDictionary SynthProperties() {
    TNewDictionary properties;
    properties.langCombination = EnglishCzech;
    properties.lang1Id = EnglishCzech + 1;
    properties.lang2Id = 0;
    properties.name = QStringLiteral("Syntetický anglicko-český slovník");
    return properties;
}

void FillDictionary(TConnection &connection, int terms, std::uint64_t seed) {
    // A file made for measuring is made again, not recovered: no journal while it fills.
    connection.Execute(QStringLiteral("PRAGMA journal_mode = OFF"));
    connection.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    // A negative cache_size counts in kibibytes, so this asks SQLite for about a gigabyte of page
    // cache.
    connection.Execute(QStringLiteral("PRAGMA cache_size = -1000000"));
    TTransaction transaction(connection);
    TSynthWriter writer(connection, SynthProperties().lang1Id);
    TSynthPairs pairs(seed);
    TSmallSet fields = SetWith(0, 0);
    for (int done = 0; done < terms; ++done) {
        for (const TPairValues &pair : pairs.NextTerm()) {
            writer.AddPair(pair);
            fields = SetWith(fields, pair.field);
        }
    }
    // Finish runs before the properties are posted and the transaction is committed, so all of it
    // lands in the same commit.
    writer.Finish();
    TPropertiesRecord properties(connection);
    properties.Open();
    // AvailableDicts lists the set of fields gathered from every pair written.
    properties.Post(TPropertiesColumn::AvailableDicts, SetToText(fields));
    transaction.Commit();
}

}  // namespace

void WriteSynthDictionary(const QString &path, int terms, std::uint64_t seed) {
    CreateDictionaryFile(path, SynthProperties());
    try {
        TConnection connection;
        connection.Open(DatabaseUri(path, TOpenMode::ReadWrite));
        FillDictionary(connection, terms, seed);
    } catch (...) {
        // This removes the file created above on any exception from opening or filling, then
        // rethrows. A throw from CreateDictionaryFile itself happens before this block.
        QFile::remove(path);
        throw;
    }
}

void WriteSynthSource(const QString &path, int rows, std::uint64_t seed) {
    TSynthPairs pairs(seed);
    QList<TSourceRow> sourceRows;
    sourceRows.reserve(rows);
    while (sourceRows.size() < rows) {
        for (const TPairValues &pair : pairs.NextTerm()) {
            // A term can give several pairs, and the last term is cut off once the count is
            // reached. For example, with rows 5 and three pairs per term, three rows come from the
            // first term and two from the second.
            if (sourceRows.size() == rows) break;
            sourceRows.append(
                {pair.lang1, pair.lang2, pair.comment, pair.key1, pair.key2, pair.field});
        }
    }
    WriteSourceDatabase(path, sourceRows);
}
