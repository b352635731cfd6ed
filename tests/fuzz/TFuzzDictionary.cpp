/*
 * Wires a record store and a keyword index to the test dictionary's connection, turns off durable
 * writes, and answers how many pairs are stored and whether a transaction is still open.
 */
#include "tests/fuzz/TFuzzDictionary.h"

#include <sqlite3.h>

// Members initialise in declaration order, so dict_ and ui_ exist before store_ takes them, and
// store_ exists before keywords_.
TFuzzDictionary::TFuzzDictionary()
    : store_(dict_.Connection(), &ui_), keywords_(store_, [] { return 1; }) {
    dict_.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
    dict_.Execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
}

TImportCounts TFuzzDictionary::Import(const std::vector<TUserDictionaryRow> &rows) {
    return ImportUserDictionary(rows, store_, keywords_);
}

void TFuzzDictionary::Clear() {
    // The term tables' triggers empty the trigram index with them.
    dict_.Execute(
        QStringLiteral("DELETE FROM Translation; DELETE FROM Keyword1; DELETE FROM Keyword2; "
                       "DELETE FROM Term1; DELETE FROM Term2;"));
}

qint64 TFuzzDictionary::StoredPairs() {
    return dict_.Connection()
        .QueryValue(QStringLiteral("SELECT count(*) FROM Translation"))
        .toLongLong();
}

// SQLite reports autocommit as zero exactly while a transaction is open.
bool TFuzzDictionary::InTransaction() {
    return sqlite3_get_autocommit(dict_.Connection().Handle()) == 0;
}
