#pragma once
#include <QString>
#include <QTemporaryDir>

#include "engine/UDatabase.h"
#include "engine/USchema.h"
#include "tests/support/QtPrinters.h"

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

    qint64 AddTerm(int side, const QString &text);
    // Adds an ordinary pair (reference 0) with new terms; returns the pair's ID.
    qint64 AddPair(const QString &lang1, const QString &lang2, int field = 1);
    // Adds "word i" – "slovo i" for i in 0..count-1, in one transaction.
    void AddNumberedPairs(int count);

private:
    QTemporaryDir folder_;
    QString path_;
    TConnection connection_;
};
