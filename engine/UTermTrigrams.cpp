#include "engine/UTermTrigrams.h"

#include <sqlite3.h>
#include <QSet>

#include "engine/UTextRules.h"

namespace TermTrigrams {

// detail=none keeps the index small; it answers only "which rows hold this trigram", which is
// all a candidate list needs. The text is folded by the same rule as LIKE, so a trigram of a
// folded pattern is found exactly where LIKE could match. New rows are added by AddTerm, not by
// a trigger: a trigger makes every insert a statement that FTS5 must flush to disk on its own
// (an insert then costs three times as much); changes and deletions are rare and use triggers.
namespace {

// For one term table; %1 is Term1 or Term2, from this file only.
const char *const TableSchemaSql = R"sql(
CREATE VIRTUAL TABLE %1Trigram USING fts5(
    Term, tokenize = 'trigram case_sensitive 1', detail = none, columnsize = 0);
CREATE TRIGGER %1_TrigramUpdate AFTER UPDATE OF ID, Term ON %1 BEGIN
    DELETE FROM %1Trigram WHERE rowid = old.ID;
    INSERT INTO %1Trigram (rowid, Term) VALUES (new.ID, FoldCase(new.Term));
END;
CREATE TRIGGER %1_TrigramDelete AFTER DELETE ON %1 BEGIN
    DELETE FROM %1Trigram WHERE rowid = old.ID;
END;
)sql";

}  // namespace

QString SchemaSql() {
    const QString table = QString::fromUtf8(TableSchemaSql);
    return table.arg(QStringLiteral("Term1")) + table.arg(QStringLiteral("Term2"));
}

bool HasIndex(TConnection &connection, TTermTable table) {
    // Asks the schema SQLite already holds in memory: every term insert asks this.
    return sqlite3_table_column_metadata(
               connection.Handle(), "main",
               table == TTermTable::Term1 ? "Term1Trigram" : "Term2Trigram", nullptr, nullptr,
               nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void AddTerm(TConnection &connection, TTermTable table, qint64 id, const QString &text) {
    if (!HasIndex(connection, table)) return;
    TStatement &insert = connection.Prepare(
        table == TTermTable::Term1
            ? QStringLiteral("INSERT INTO Term1Trigram (rowid, Term) VALUES (?1, FoldCase(?2))")
            : QStringLiteral("INSERT INTO Term2Trigram (rowid, Term) VALUES (?1, FoldCase(?2))"));
    insert.Bind(1, id);
    insert.Bind(2, text);
    insert.Run();
}

void AddTermsFrom(TConnection &connection, TTermTable table, qint64 firstId) {
    if (!HasIndex(connection, table)) return;
    // In rowid order: FTS5 writes its pending rows out whenever a rowid goes down, and without
    // the ORDER BY SQLite reads the smaller term index, in text order.
    TStatement &insert = connection.Prepare(
        table == TTermTable::Term1
            ? QStringLiteral("INSERT INTO Term1Trigram (rowid, Term) SELECT ID, FoldCase(Term) "
                             "FROM Term1 WHERE ID >= ?1 ORDER BY ID")
            : QStringLiteral("INSERT INTO Term2Trigram (rowid, Term) SELECT ID, FoldCase(Term) "
                             "FROM Term2 WHERE ID >= ?1 ORDER BY ID"));
    insert.Bind(1, firstId);
    insert.Run();
}

std::optional<QString> MatchExpression(const QStringList &likePatterns) {
    QStringList trigrams;
    QSet<QString> seen;
    for (const QString &pattern : likePatterns) {
        // Code points, not UTF-16 units: the tokenizer counts characters.
        const QList<uint> folded = TextRules::FoldCase(pattern).toUcs4();
        qsizetype runStart = 0;
        for (qsizetype i = 0; i <= folded.size(); ++i) {
            const bool wildcard = i == folded.size() || folded[i] == '%' || folded[i] == '_';
            if (!wildcard) continue;
            for (qsizetype t = runStart; t + 3 <= i; ++t) {
                const QString trigram = TextRules::TextOfCodePoints(
                    reinterpret_cast<const char32_t *>(folded.constData() + t), 3);
                if (seen.contains(trigram)) continue;
                seen.insert(trigram);
                // An FTS5 string: quotes doubled, so no text can become query syntax.
                QString quoted = trigram;
                quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
                trigrams.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
            }
            runStart = i + 1;
        }
    }
    if (trigrams.isEmpty()) return std::nullopt;
    return trigrams.join(QStringLiteral(" AND "));
}

void Refill(TConnection &connection) {
    for (const TTermTable table : {TTermTable::Term1, TTermTable::Term2}) {
        if (!HasIndex(connection, table)) continue;
        connection.Execute(table == TTermTable::Term1 ? QStringLiteral("DELETE FROM Term1Trigram")
                                                      : QStringLiteral("DELETE FROM Term2Trigram"));
        AddTermsFrom(connection, table, 0);
    }
}

}  // namespace TermTrigrams
