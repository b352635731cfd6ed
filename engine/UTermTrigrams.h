#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "engine/UDatabase.h"
#include "engine/URecordStore.h"

// The trigram index of each term table (Term1Trigram, Term2Trigram): an FTS5 table of every
// term's case-folded text under the term's ID. Whoever inserts a term row adds it with AddTerm;
// triggers follow changes and deletions of term rows. A pattern lookup reads its candidates from it
// and still checks each one with LIKE, so results equal those of a scan of the whole table.
// Files made before it existed have no such tables and are scanned.
namespace TermTrigrams {

// The tables and triggers; part of every new dictionary's schema.
QString SchemaSql();

// Whether the file has the trigram index of this term table.
bool HasIndex(TConnection &connection, TTermTable table);
// Indexes a term row just inserted; nothing on a file without the index.
void AddTerm(TConnection &connection, TTermTable table, qint64 id, const QString &text);
// Indexes every term row from this ID on, all inserted since and not yet indexed: one
// statement for a whole batch of new terms.
void AddTermsFrom(TConnection &connection, TTermTable table, qint64 firstId);

// The FTS5 query whose matches include every term that matches all LIKE patterns: each
// trigram of each run of at least three literal characters, all required. Nothing when no
// pattern has such a run; then the index cannot narrow the search.
std::optional<QString> MatchExpression(const QStringList &likePatterns);

// Fills the trigram tables again from the term tables, when the case folding may have
// changed. Files without the index are left as they are.
void Refill(TConnection &connection);

}  // namespace TermTrigrams
