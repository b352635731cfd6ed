#pragma once
#include <QString>
#include <optional>

#include "engine/UDatabase.h"
#include "engine/ULanguageSide.h"
#include "engine/UPairValues.h"
#include "engine/UUserInterface.h"

class TImportTermCache;

// The two term tables; statements name a table only from this list.
enum class TTermTable { Term1, Term2 };

constexpr TTermTable TermTableOf(TLanguageSide side) {
    return side == TLanguageSide::Lang1 ? TTermTable::Term1 : TTermTable::Term2;
}

// Writes translation pairs and their terms. Not re-entrant: one operation at a time per
// connection, so a worker thread owns a store and a connection of its own.
class TRecordStore {
public:
    // ui: where a refused change is told; null on a worker thread, which changes no pairs.
    explicit TRecordStore(TConnection &connection, TUserInterface *ui = nullptr);

    TConnection &Connection() { return connection_; }
    // Lets an import find its terms in memory and index new ones in batches; null stops it
    // (after the terms' IndexNewTerms, or their trigram rows are never written).
    void UseImportTermCache(TImportTermCache *terms) { importTerms_ = terms; }
    TImportTermCache *ImportTermCache() const { return importTerms_; }

    // The row with exactly this text (case counts); 0 when there is none.
    qint64 FindTerm(TTermTable table, const QString &text);
    // The row with exactly this text (case counts), inserted when there is none; 0 for "".
    qint64 FindOrInsertTerm(TTermTable table, const QString &text);
    // The new pair's ID. 0 when a text is empty (nothing written, terms left as they were) or
    // when the database refused the pair, which sets LastWriteFailed and tells nobody.
    qint64 InsertTranslation(const TPairValues &pair, TPairTerms &terms);
    // Rewrites a pair; its Reference stays and chooses the term tables. An empty text or a
    // refusal sets LastWriteFailed and is told to the user.
    void UpdateTranslation(qint64 pairId, const TPairValues &pair, TPairTerms &terms);
    // Leaves the pair's terms and keywords. False when the database refused, which sets
    // LastWriteFailed and LastRefusal and tells nobody.
    bool DeleteTranslation(qint64 pairId);
    // Deletes every pair of subject field 0, cross-references too; terms and keywords stay.
    // Throws TDatabaseError.
    void DeleteUserDictionary();
    // The Reference of a stored pair; nothing when there is no such pair.
    std::optional<TReference> ReferenceOf(qint64 pairId);

    // Set by a refused write and cleared only by the caller, before its next write.
    bool LastWriteFailed() const { return lastWriteFailed_; }
    void ClearLastWriteFailed();
    // The database's reason for the last refusal (empty after an empty text).
    const std::optional<TDatabaseError> &LastRefusal() const { return lastRefusal_; }

private:
    TPairTerms FindOrInsertTerms(TReference reference, const QString &text1, const QString &text2);
    void Refuse(const TDatabaseError &error);

    TConnection &connection_;
    TUserInterface *ui_;
    TImportTermCache *importTerms_ = nullptr;
    bool lastWriteFailed_ = false;
    std::optional<TDatabaseError> lastRefusal_;
};

// Binds the term IDs, comment, profession, articles and keys as ?1 to ?8, the order every
// write of a Translation row uses.
void BindPair(TStatement &statement, const TPairTerms &terms, const TPairValues &pair);

// Where the first and the second term of a pair with this Reference are kept.
TTermTable FirstTermTable(TReference reference);
TTermTable SecondTermTable(TReference reference);

// A refusal of the database's rules (a repeated key, an over-long text), as opposed to a
// failure of the file or the disk.
bool IsRefusal(const TDatabaseError &error);
