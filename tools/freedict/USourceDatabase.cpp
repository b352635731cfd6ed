#include "tools/freedict/USourceDatabase.h"

#include <QFile>
#include <QTemporaryFile>

#include "engine/UDatabase.h"
#include "tools/freedict/UFreedictError.h"

namespace {

// The lengths are those of the dictionary's columns, so that no row is refused for its length
// at import time.
const QString CreateProfessional = QStringLiteral(
    "CREATE TABLE Professional ("
    " Word1 TEXT NOT NULL CHECK (length(Word1) BETWEEN 1 AND 255),"
    " Word2 TEXT NOT NULL CHECK (length(Word2) BETWEEN 1 AND 255),"
    " Comment TEXT CHECK (length(Comment) <= 50),"
    " Article1 TEXT CHECK (length(Article1) <= 2),"
    " Article2 TEXT CHECK (length(Article2) <= 2),"
    " Key1 TEXT CHECK (length(Key1) <= 50),"
    " Key2 TEXT CHECK (length(Key2) <= 50),"
    " Profession INTEGER NOT NULL CHECK (Profession BETWEEN 0 AND 16))");

const QString InsertRow = QStringLiteral(
    "INSERT INTO Professional (Word1, Word2, Comment, Article1, Article2, Key1, Key2, "
    "Profession) VALUES (?1, ?2, ?3, NULL, NULL, ?4, ?5, ?6)");

void BindOrNull(TStatement &statement, int index, const QString &text) {
    if (text.isEmpty()) {
        statement.BindNull(index);
    } else {
        statement.Bind(index, text);
    }
}

void FillDatabase(const QString &path, const QList<TSourceRow> &rows) {
    TConnection connection;
    connection.Create(path);
    TTransaction transaction(connection);
    connection.Execute(CreateProfessional);
    TStatement &insert = connection.Prepare(InsertRow);
    for (const TSourceRow &row : rows) {
        insert.Reset();
        insert.Bind(1, row.word1);
        insert.Bind(2, row.word2);
        BindOrNull(insert, 3, row.comment);
        BindOrNull(insert, 4, row.key1);
        BindOrNull(insert, 5, row.key2);
        insert.Bind(6, row.profession);
        insert.Run();
    }
    transaction.Commit();
}

[[noreturn]] void ThrowCannotWrite(const QString &path, const QString &reason) {
    throw TFreedictError(QStringLiteral("Soubor %1 nelze zapsat (%2).").arg(path, reason));
}

}  // namespace

void WriteSourceDatabase(const QString &path, const QList<TSourceRow> &rows) {
    // Written beside the target under a temporary name, so a failure or a crash never leaves a
    // half-written database under the name the import is given.
    QTemporaryFile temporary(path + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) ThrowCannotWrite(path, temporary.errorString());
    // A temporary file is private to its owner; the database is an ordinary file.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temporary.close();
    FillDatabase(temporary.fileName(), rows);
    // QFile::rename never replaces an existing file, so one made meanwhile is kept.
    QFile written(temporary.fileName());
    if (!written.rename(path)) ThrowCannotWrite(path, written.errorString());
    temporary.setAutoRemove(false);
}
