/*
 * Creates a dictionary file in a temporary folder with the engine's create routine, then writes
 * rows straight through SQL on a read-write connection that opens when first needed. AddPair
 * builds on AddTerm, and AddNumberedPairs builds on AddPair. Each adding helper that makes a row
 * with an ID returns that ID.
 */
#include "tests/support/TTestDictionary.h"

#include <QFile>

#include "engine/UTermTrigrams.h"

TTestDictionary::TTestDictionary(const TNewDictionary &properties, const QString &fileName)
    : path_(folder_.filePath(fileName)) {
    CreateDictionaryFile(path_, properties);
}

TNewDictionary TTestDictionary::DefaultProperties() {
    TNewDictionary properties;
    properties.langCombination = 0;
    properties.lang1Id = 1;
    properties.lang2Id = 0;
    properties.availableDicts = QStringLiteral("0,1");
    properties.date = QDate(2009, 3, 14);
    properties.name = QStringLiteral("Anglicko-český");
    return properties;
}

TConnection &TTestDictionary::Connection() {
    // The connection opens on first use and again after CloseConnection, so callers never open it
    // themselves.
    if (!connection_.IsOpen()) connection_.Open(DatabaseUri(path_, TOpenMode::ReadWrite));
    return connection_;
}

void TTestDictionary::Execute(const QString &sql) {
    Connection().Execute(sql);
}

QByteArray TTestDictionary::BytesOf(const QString &path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 TTestDictionary::AddTerm(int side, const QString &text) {
    TStatement &insert =
        Connection().Prepare(side == 1 ? QStringLiteral("INSERT INTO Term1 (Term) VALUES (?1)")
                                       : QStringLiteral("INSERT INTO Term2 (Term) VALUES (?1)"));
    insert.Bind(1, text);
    insert.Run();
    const qint64 id = Connection().LastInsertId();
    // As every writer of term rows does, so pattern lookups see the term.
    TermTrigrams::AddTerm(Connection(), side == 1 ? TTermTable::Term1 : TTermTable::Term2, id,
                          text);
    return id;
}

qint64 TTestDictionary::AddPair(const QString &lang1, const QString &lang2, int field) {
    const qint64 term1 = AddTerm(1, lang1);
    const qint64 term2 = AddTerm(2, lang2);
    // Reference 0 marks an ordinary pair. Both terms were just added, so each pair gets terms of
    // its own even when texts repeat.
    TStatement &insert = Connection().Prepare(QStringLiteral(
        "INSERT INTO Translation (Reference, Term1, Term2, Profession) VALUES (0, ?1, ?2, ?3)"));
    insert.Bind(1, term1);
    insert.Bind(2, term2);
    insert.Bind(3, field);
    insert.Run();
    return Connection().LastInsertId();
}

void TTestDictionary::AddNumberedPairs(int count) {
    // All pairs go into one transaction, committed after the last one; count 3 writes "word 0" to
    // "word 2".
    TTransaction transaction(Connection());
    for (int i = 0; i < count; ++i) {
        AddPair(QStringLiteral("word %1").arg(i), QStringLiteral("slovo %1").arg(i));
    }
    transaction.Commit();
}

qint64 TTestDictionary::AddTranslation(const TTestTranslation &row) {
    // Unlike AddPair, this takes term IDs as given and writes no term or trigram rows, so a row
    // can point at any IDs.
    TStatement &insert = Connection().Prepare(QStringLiteral(
        "INSERT INTO Translation (Reference, Term1, Term2, Profession, Comment, Article1, "
        "Article2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
    insert.Bind(1, row.reference);
    insert.Bind(2, row.term1);
    insert.Bind(3, row.term2);
    insert.Bind(4, row.field);
    insert.Bind(5, row.comment);
    insert.Bind(6, row.article1);
    insert.Bind(7, row.article2);
    insert.Run();
    return Connection().LastInsertId();
}

void TTestDictionary::AddKeyword(int table, qint64 keywordTermId, qint64 phraseTermId) {
    // Any table number other than 1 writes to Keyword2.
    TStatement &insert = Connection().Prepare(
        table == 1 ? QStringLiteral("INSERT INTO Keyword1 (Keyword, Term) VALUES (?1, ?2)")
                   : QStringLiteral("INSERT INTO Keyword2 (Keyword, Term) VALUES (?1, ?2)"));
    insert.Bind(1, keywordTermId);
    insert.Bind(2, phraseTermId);
    insert.Run();
}

void TTestDictionary::AddGrammar(const QString &keyword, const QString &description) {
    TStatement &insert = Connection().Prepare(
        QStringLiteral("INSERT INTO Grammar1 (Keyword, Description) VALUES (?1, ?2)"));
    insert.Bind(1, keyword);
    insert.Bind(2, description);
    insert.Run();
}
