/*
 * Saves the CREATE statement of each named index from sqlite_schema and drops the index, so rows
 * load without index upkeep; Build replays the saved statements and empties the list.
 */
#include "engine/UDeferredIndexes.h"

TDeferredIndexes::TDeferredIndexes(TConnection &connection,
                                   std::initializer_list<const char *> names)
    : connection_(connection) {
    TStatement schema(connection_.Handle(),
                      QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'index' AND "
                                     "name = ?1"));
    for (const char *name : names) {
        schema.Reset();
        schema.Bind(1, QString::fromLatin1(name));
        // An index the file lacks is skipped, so Build recreates only what was dropped.
        if (!schema.Step()) continue;
        createSql_.append(schema.Text(0));
        // A table with a statement still reading it cannot lose an index.
        schema.Reset();
        connection_.Execute(QStringLiteral("DROP INDEX %1").arg(QLatin1String(name)));
    }
}

void TDeferredIndexes::Build() {
    for (const QString &sql : createSql_) connection_.Execute(sql);
    createSql_.clear();
}
