#pragma once
#include <QString>
#include <QTemporaryDir>

#include "engine/UDatabase.h"
#include "engine/USchema.h"
#include "tests/support/QtPrinters.h"

// One Translation row as the tests write it: term IDs as the reference code reads them.
struct TTestTranslation {
    int reference = 0;
    qint64 term1 = 0;
    qint64 term2 = 0;
    int field = 1;
    QString comment = {};
    QString article1 = {};
    QString article2 = {};
};

// A dictionary file in a temporary folder, made by the engine's own create routine, with
// helpers that write rows directly (no record store involved).
class TTestDictionary {
public:
    explicit TTestDictionary(const TNewDictionary &properties = DefaultProperties(),
                             const QString &fileName = QStringLiteral("test.tvd"));

    static TNewDictionary DefaultProperties();

    const QString &Path() const { return path_; }
    QString Folder() const { return folder_.path(); }
    // A read-write connection of the test's own, opened on first use.
    TConnection &Connection();
    void CloseConnection() { connection_.Close(); }
    // Runs SQL on the file (for breaking it on purpose).
    void Execute(const QString &sql);
    // The bytes of a file, empty when there is none: what a refused change must leave as it was.
    static QByteArray BytesOf(const QString &path);

    qint64 AddTerm(int side, const QString &text);
    // Adds an ordinary pair (reference 0) with new terms; returns the pair's ID.
    qint64 AddPair(const QString &lang1, const QString &lang2, int field = 1);
    // Adds "word i" – "slovo i" for i in 0..count-1, in one transaction.
    void AddNumberedPairs(int count);
    // Adds a Translation row of any reference code; returns its ID.
    qint64 AddTranslation(const TTestTranslation &row);
    // Links a word (keyword) to a phrase in Keyword1 (table 1) or Keyword2 (table 2).
    void AddKeyword(int table, qint64 keywordTermId, qint64 phraseTermId);
    void AddGrammar(const QString &keyword, const QString &description);

private:
    QTemporaryDir folder_;
    QString path_;
    TConnection connection_;
};
