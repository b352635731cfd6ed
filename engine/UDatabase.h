#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/UDatabaseError.h"

struct sqlite3;
struct sqlite3_stmt;

enum class TOpenMode { ReadWrite, ReadOnly };

// The SQLite URI of a database file, its path percent-encoded so no character of it can
// change what the URI says.
QString DatabaseUri(const QString &path, TOpenMode mode);

// One prepared statement: bind by position, step forward, read columns by position or name.
// Errors of the engine are thrown as TDatabaseError with the engine's message.
class TStatement {
public:
    TStatement(sqlite3 *db, const QString &sql);
    ~TStatement();
    TStatement(const TStatement &) = delete;
    TStatement &operator=(const TStatement &) = delete;

    // A text with U+0000 is refused: SQLite's length() and LIKE stop at the first NUL, so the
    // length rules would pass it and lookups would never find it.
    void Bind(int index, const QString &text);
    void Bind(int index, qint64 value);
    void Bind(int index, int value) { Bind(index, static_cast<qint64>(value)); }
    void BindNull(int index);

    // Moves to the next row; false once the statement has run to its end.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Makes the statement ready to run again, with its bindings cleared.
    void Reset();
    // Makes the statement ready to run again and keeps the bindings: for a caller that binds
    // every parameter again anyway.
    void Rewind();

    int ColumnCount() const;
    QString ColumnName(int column) const;
    // Position of a column of the result by name (ASCII case ignored), or -1.
    int ColumnIndex(const QString &name) const;
    bool IsNull(int column) const;
    QString Text(int column) const;
    qint64 Int(int column) const;
    QVariant Value(int column) const;
    // Position of a column the result must have; its absence is an error.
    int RequireColumn(const QString &name) const;
    // By name; a column the result does not have is an error.
    QString Text(const QString &name) const { return Text(RequireColumn(name)); }
    qint64 Int(const QString &name) const { return Int(RequireColumn(name)); }

private:
    [[noreturn]] void Fail(int rc) const;

    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
    // Columns already looked up by name: cursors ask for the same few on every row. SQLite's
    // own name pointer tells whether the statement was prepared again since.
    struct TNamedColumn {
        QString name;
        const char *sqliteName;
        int index;
    };
    mutable std::vector<TNamedColumn> namedColumns_;
};

// One SQLite connection with the text rules registered. Prepared statements are cached and
// owned by the connection, so closing it closes every cursor made on it. A connection is used
// by one thread only.
class TConnection {
public:
    TConnection() = default;
    ~TConnection();
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;

    static constexpr int DefaultBusyTimeoutMs = 30000;

    // Opens an existing database by its SQLite URI ("file:...?mode=rw"); throws when the file
    // cannot be opened or is not a database. Its statements, the first read here included,
    // wait up to busyTimeoutMs for a lock that another connection holds; 0 fails at once.
    void Open(const QString &uri, int busyTimeoutMs = DefaultBusyTimeoutMs);
    // Opens an existing database file read-only. A file left with an interrupted write (a hot
    // journal, a log that needs recovery) cannot be read until a writer has undone it: where
    // the file can be written, a writer does so first, which takes the file back to its last
    // committed state and changes nothing else.
    void OpenReadOnly(const QString &path, int busyTimeoutMs = DefaultBusyTimeoutMs);
    // Creates a new database file; throws when it cannot.
    void Create(const QString &path);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    bool IsReadOnly() const;
    // Changes whenever the connection closes, so a holder of one of its statements can tell
    // that the statement is gone.
    quint64 Generation() const { return generation_; }

    // Runs constant SQL that binds nothing (schema, pragmas, transactions).
    void Execute(const QString &sql);
    // The cached statement for this SQL text, reset and ready to bind. A statement is in use
    // until the next Prepare of the same text: callers do not nest the same text.
    TStatement &Prepare(const QString &sql);
    // Ends the current run of every cached statement, so the connection holds no read open.
    void ResetStatements();
    // Identity of the row inserted last on this connection.
    qint64 LastInsertId() const;
    // First column of the first row of a statement that binds nothing.
    QVariant QueryValue(const QString &sql);

    sqlite3 *Handle() const { return db_; }

private:
    void OpenWithFlags(const QString &name, int flags, int busyTimeoutMs);
    sqlite3 *db_ = nullptr;
    quint64 generation_ = 0;
    std::unordered_map<QString, std::unique_ptr<TStatement>> statements_;
};

// A write that ends with its closing statement when finished, and is undone when left
// without it (an exception unwinding, a stop, a refusal).
class TScopedWrite {
public:
    ~TScopedWrite();
    TScopedWrite(const TScopedWrite &) = delete;
    TScopedWrite &operator=(const TScopedWrite &) = delete;

protected:
    TScopedWrite(TConnection &connection, const QString &begin, QString finish, QStringList undo);
    void Finish();

private:
    TConnection &connection_;
    QString finish_;
    QStringList undo_;
    bool open_ = true;
};

// Commits on Commit(); rolls back if left without it.
class TTransaction : public TScopedWrite {
public:
    explicit TTransaction(TConnection &connection);
    void Commit() { Finish(); }
};

// A unit of work inside any transaction or none: released on Release(), rolled back to where
// it began if left without it.
class TSavepoint : public TScopedWrite {
public:
    explicit TSavepoint(TConnection &connection);
    void Release() { Finish(); }
};
