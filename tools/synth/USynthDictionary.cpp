#include "tools/synth/USynthDictionary.h"

#include <QFile>
#include <QList>

#include "common/UUtility.h"
#include "engine/UDatabase.h"
#include "engine/UKeywordIndex.h"
#include "engine/ULanguages.h"
#include "engine/UPropertiesRecord.h"
#include "engine/URecordStore.h"
#include "engine/USchema.h"
#include "tools/freedict/USourceDatabase.h"
#include "tools/synth/USynthPairs.h"

namespace {

constexpr int EnglishCzech = 0;
constexpr int TermsPerTransaction = 100000;

TNewDictionary SynthProperties() {
    TNewDictionary properties;
    properties.langCombination = EnglishCzech;
    properties.lang1Id = EnglishCzech + 1;
    properties.lang2Id = 0;
    properties.name = QStringLiteral("Syntetický anglicko-český slovník");
    return properties;
}

void FillDictionary(TConnection &connection, int terms, std::uint64_t seed,
                    const std::function<void(int)> &progress) {
    // A file made for measuring is rebuilt, not recovered: no journal needed while it fills.
    connection.Execute(QStringLiteral("PRAGMA journal_mode = OFF"));
    connection.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    connection.Execute(QStringLiteral("PRAGMA cache_size = -1000000"));
    TRecordStore store(connection);
    const int lang1Id = SynthProperties().lang1Id;
    TKeywordIndex keywords(store, [lang1Id] { return lang1Id; });
    TSynthPairs pairs(seed);
    TSmallSet fields = SetWith(0, 0);
    for (int done = 0; done < terms;) {
        TTransaction transaction(connection);
        const int end = std::min(terms, done + TermsPerTransaction);
        for (; done < end; ++done) {
            for (const TPairValues &pair : pairs.NextTerm()) {
                TPairTerms written;
                if (store.InsertTranslation(pair, written) > 0) {
                    keywords.UpdatePairKeywords(pair, written);
                    fields = SetWith(fields, pair.field);
                }
            }
        }
        transaction.Commit();
        if (progress) progress(done);
    }
    TPropertiesRecord properties(connection);
    properties.Open();
    properties.Post(TPropertiesColumn::AvailableDicts, SetToText(fields));
}

}  // namespace

void WriteSynthDictionary(const QString &path, int terms, std::uint64_t seed,
                          const std::function<void(int)> &progress) {
    CreateDictionaryFile(path, SynthProperties());
    try {
        TConnection connection;
        connection.Open(DatabaseUri(path, TOpenMode::ReadWrite));
        FillDictionary(connection, terms, seed, progress);
    } catch (...) {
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
            if (sourceRows.size() == rows) break;
            sourceRows.append(
                {pair.lang1, pair.lang2, pair.comment, pair.key1, pair.key2, pair.field});
        }
    }
    WriteSourceDatabase(path, sourceRows);
}
