#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include "engine/UDatabase.h"
#include "engine/UDeferredIndexes.h"
#include "engine/UPairValues.h"
#include "engine/URecordStore.h"

// Writes plain pairs (no cross-reference marks) into a new, empty dictionary file, row for row
// as the record store and the keyword index write them, but the way only a fresh file allows:
// the term IDs are kept in memory instead of being looked up, and the secondary indexes and
// the trigram index are built once, after the last row. Until Finish the file has neither, so
// it is no dictionary yet; a caller that fails before then removes it.
class TSynthWriter {
public:
    // lang1Id: the language of Term1, whose keywords are stemmed.
    TSynthWriter(TConnection &connection, int lang1Id);
    ~TSynthWriter();
    TSynthWriter(const TSynthWriter &) = delete;
    TSynthWriter &operator=(const TSynthWriter &) = delete;

    // The pair and, for a term met for the first time, its keywords.
    void AddPair(const TPairValues &pair);
    // Builds the indexes. Call once, after the last pair.
    void Finish();

private:
    struct TTermTableWriter;
    qint64 TermId(TTermTableWriter &table, const QString &text, bool &added);
    void AddKeywords(TTermTableWriter &table, const QString &text, qint64 termId);

    TConnection &connection_;
    int lang1Id_;
    TDeferredIndexes deferredIndexes_;
    std::unique_ptr<TTermTableWriter> term1_;
    std::unique_ptr<TTermTableWriter> term2_;
    std::unique_ptr<TStatement> insertPair_;
};
