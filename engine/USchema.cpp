/*
 * Creates dictionary files and keeps their collation-dependent indexes in step with the collator
 * in use. CreateDictionaryFile sets the application id and the collator version, then creates the
 * tables, the trigram schema, the accent index and the one Properties row in a single transaction.
 * Any database error removes the partial file and is thrown again. EnsureCollatorVersion compares
 * the version stored in user_version with the current collator's version. When they differ, it
 * rebuilds the indexes and trigrams before it stores the new version.
 */
#include "engine/USchema.h"

#include <sqlite3.h>
#include <QFile>

#include "engine/UAccentIndex.h"
#include "engine/UTermTrigrams.h"
#include "engine/UTextRules.h"

namespace {

// Column lengths are checked, so an over-long text is refused like any refused write.
const char *const SchemaSql = R"sql(
CREATE TABLE Term1 (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Term TEXT NOT NULL COLLATE UNICODE_CI CHECK (length(Term) <= 255),
    Gender TEXT CHECK (length(Gender) <= 2)
);
CREATE INDEX Term1_Term ON Term1 (Term);
CREATE TABLE Term2 (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Term TEXT NOT NULL COLLATE UNICODE_CI CHECK (length(Term) <= 255),
    Gender TEXT CHECK (length(Gender) <= 2)
);
CREATE INDEX Term2_Term ON Term2 (Term);
CREATE TABLE Translation (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Reference INTEGER NOT NULL DEFAULT 0 CHECK (Reference BETWEEN 0 AND 255),
    Term1 INTEGER NOT NULL,
    Term2 INTEGER NOT NULL,
    Comment TEXT CHECK (length(Comment) <= 50),
    Profession INTEGER NOT NULL DEFAULT 0 CHECK (Profession BETWEEN 0 AND 255),
    Article1 TEXT CHECK (length(Article1) <= 2),
    Article2 TEXT CHECK (length(Article2) <= 2),
    Key1 TEXT CHECK (length(Key1) <= 50),
    Key2 TEXT CHECK (length(Key2) <= 50),
    Modified INTEGER NOT NULL DEFAULT 0,
    UNIQUE (Reference, Term1, Term2, Profession)
);
CREATE INDEX Translation_Term1 ON Translation (Term1);
CREATE INDEX Translation_Term2 ON Translation (Term2);
CREATE TABLE Keyword1 (
    Keyword INTEGER NOT NULL,
    Term INTEGER NOT NULL,
    PRIMARY KEY (Keyword, Term)
) WITHOUT ROWID;
CREATE TABLE Keyword2 (
    Keyword INTEGER NOT NULL,
    Term INTEGER NOT NULL,
    PRIMARY KEY (Keyword, Term)
) WITHOUT ROWID;
-- Rewriting a phrase's keywords deletes its rows by Term.
CREATE INDEX Keyword1_Term ON Keyword1 (Term);
CREATE INDEX Keyword2_Term ON Keyword2 (Term);
CREATE TABLE Grammar1 (
    Keyword TEXT COLLATE UNICODE_CI,
    Description TEXT
);
CREATE INDEX Grammar1_Keyword ON Grammar1 (Keyword);
CREATE TABLE Properties (
    Version TEXT CHECK (length(Version) <= 50),
    LangCombination INTEGER,
    Lang1ID INTEGER CHECK (Lang1ID BETWEEN 0 AND 255),
    Lang2ID INTEGER CHECK (Lang2ID BETWEEN 0 AND 255),
    AvailableDicts TEXT CHECK (length(AvailableDicts) <= 50),
    Date TEXT,
    Name TEXT CHECK (length(Name) <= 100)
);
CREATE VIEW TranslationRecord AS
    SELECT Translation.ID, Term1.Term, Term2.Term, Translation.Reference,
           Translation.Profession, Translation.Article1, Translation.Article2,
           Translation.Key1, Translation.Key2, Translation.Comment
    FROM (Translation INNER JOIN Term1 ON Translation.Term1 = Term1.ID)
         INNER JOIN Term2 ON Translation.Term2 = Term2.ID;
)sql";

void StoreCollatorVersion(TConnection &connection) {
    // SQLite's user_version is a signed 32-bit integer, so the version is stored through int32.
    // EnsureCollatorVersion reads it back through uint32, and a version at or above 2^31, stored
    // as a negative number, then compares equal again.
    connection.Execute(QStringLiteral("PRAGMA user_version = %1")
                           .arg(static_cast<std::int32_t>(TextRules::CollatorVersion())));
}

}  // namespace

void CreateDictionaryFile(const QString &path, const TNewDictionary &properties) {
    // An existing file is never overwritten. The refusal is thrown as a database error, so callers
    // handle it like any other creation failure.
    if (QFile::exists(path)) {
        throw TDatabaseError(SQLITE_CANTOPEN, QStringLiteral("Soubor %1 již existuje.").arg(path));
    }
    try {
        TConnection connection;
        connection.Create(path);
        connection.Execute(QStringLiteral("PRAGMA application_id = %1").arg(Schema::ApplicationId));
        StoreCollatorVersion(connection);
        // The schema and the Properties row are committed together.
        TTransaction transaction(connection);
        connection.Execute(QString::fromUtf8(SchemaSql));
        connection.Execute(TermTrigrams::SchemaSql());
        AccentIndex::Ensure(connection);
        TStatement &insert = connection.Prepare(
            QStringLiteral("INSERT INTO Properties (Version, LangCombination, Lang1ID, Lang2ID, "
                           "AvailableDicts, Date, Name) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
        // The values are bound as ?1 to ?7 in the order of the column list. The date is stored as
        // ISO text.
        insert.Bind(1, QString::fromLatin1(Schema::CurrentVersion));
        insert.Bind(2, properties.langCombination);
        insert.Bind(3, properties.lang1Id);
        insert.Bind(4, properties.lang2Id);
        insert.Bind(5, properties.availableDicts);
        insert.Bind(6, properties.date.toString(Qt::ISODate));
        insert.Bind(7, properties.name);
        insert.Run();
        transaction.Commit();
    } catch (const TDatabaseError &) {
        // Removes the half-built file, so a failed creation leaves no file behind.
        QFile::remove(path);
        throw;
    }
}

void EnsureCollatorVersion(TConnection &connection) {
    // A matching version means the stored index orders are still valid, and nothing is done.
    const auto stored = connection.QueryValue(QStringLiteral("PRAGMA user_version")).toLongLong();
    if (static_cast<std::uint32_t>(stored) == TextRules::CollatorVersion()) return;
    // Indexes built under another collator version may hold rows in a different order, so both
    // collations are rebuilt.
    connection.Execute(QStringLiteral("REINDEX UNICODE_CI"));
    connection.Execute(QStringLiteral("REINDEX NOACCENTS"));
    // The folding comes from the same ICU as the collator.
    TermTrigrams::Refill(connection);
    // Stored only after the rebuild. A failure before this point keeps the old version, so the
    // rebuild runs again at the next call.
    StoreCollatorVersion(connection);
}
