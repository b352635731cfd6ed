/*
 * Creates a source database with a Professional table and fills it in one transaction. Null
 * variants are bound as SQL NULL and anything else as text.
 */
#include "tests/support/TTestSource.h"

#include "engine/UDatabase.h"

namespace {

void BindValue(TStatement &statement, int index, const QVariant &value) {
    if (value.isNull()) {
        statement.BindNull(index);
    } else {
        // Non-null values are bound as their string form, so a number in a variant arrives as
        // text.
        statement.Bind(index, value.toString());
    }
}

}  // namespace

void WriteTestSource(const QString &path, const std::vector<TTestSourceRow> &rows) {
    TConnection connection;
    connection.Create(path);
    connection.Execute(
        QStringLiteral("CREATE TABLE Professional (Word1 TEXT, Word2 TEXT, Comment TEXT, "
                       "Article1 TEXT, Article2 TEXT, Key1 TEXT, Key2 TEXT, Profession INTEGER)"));
    TTransaction transaction(connection);
    TStatement &insert = connection.Prepare(QStringLiteral(
        "INSERT INTO Professional (Word1, Word2, Comment, Article1, Article2, Key1, Key2, "
        "Profession) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    for (const TTestSourceRow &row : rows) {
        // Clears the previous row's run before the statement is bound again.
        insert.Reset();
        const QVariant texts[] = {row.word1,    row.word2, row.comment, row.article1,
                                  row.article2, row.key1,  row.key2};
        // The first seven parameters follow the column order, which differs from the struct's
        // field order.
        for (int i = 0; i < 7; ++i) BindValue(insert, i + 1, texts[i]);
        insert.Bind(8, row.profession);
        insert.Run();
    }
    transaction.Commit();
}
