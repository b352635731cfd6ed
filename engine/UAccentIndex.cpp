/*
 * Creates and detects the indexes under NOACCENTS on both term tables.
 */
#include "engine/UAccentIndex.h"

namespace AccentIndex {

void Ensure(TConnection &connection) {
    // IF NOT EXISTS makes a repeated call do nothing once both indexes exist.
    connection.Execute(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS Term1_TermNoAccents ON Term1 (Term COLLATE NOACCENTS);"
        "CREATE INDEX IF NOT EXISTS Term2_TermNoAccents ON Term2 (Term COLLATE NOACCENTS)"));
}

bool HasIndex(TConnection &connection, TTermTable table) {
    TStatement &query = connection.Prepare(
        QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = ?1"));
    query.Bind(1, table == TTermTable::Term1 ? QStringLiteral("Term1_TermNoAccents")
                                             : QStringLiteral("Term2_TermNoAccents"));
    // Step is true only when sqlite_schema has an index of that name; Reset readies the statement
    // for the next call.
    const bool found = query.Step();
    query.Reset();
    return found;
}

}  // namespace AccentIndex
