#include "engine/UDeferredIndexes.h"

#include <array>

namespace {

// The fill itself needs none of them: term IDs come from memory, and the keyword rows of a
// phrase met again are replaced before they are written.
constexpr std::array DeferredIndexNames = {"Term1_Term",        "Term2_Term",
                                           "Translation_Term1", "Translation_Term2",
                                           "Keyword1_Term",     "Keyword2_Term"};

}  // namespace

TDeferredIndexes::TDeferredIndexes(TConnection &connection) : connection_(connection) {
    TStatement schema(connection_.Handle(),
                      QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'index' AND "
                                     "name = ?1"));
    for (const char *name : DeferredIndexNames) {
        schema.Reset();
        schema.Bind(1, QString::fromLatin1(name));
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
