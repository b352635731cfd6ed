/*
 * Wraps the SQLite C API in three layers. TConnection opens a file with extended result codes on,
 * double-quoted string literals off and the text rules registered, then reads the schema so that a
 * non-database fails at open. TStatement prepares exactly one statement, binds, steps and reads
 * columns, and Prepare caches these by SQL text until Close, which clears the cache and bumps the
 * generation counter. TScopedWrite and its two subclasses bracket a write with begin, finish and
 * undo SQL. Every engine failure is thrown as TDatabaseError with the extended code and the
 * engine's message.
 */
#include "engine/UDatabase.h"

#include <sqlite3.h>
#include <QAnyStringView>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>
#include <utility>

#include "engine/UTextRules.h"

// Extended codes are compared because OpenWithFlags turns them on; only these two constraint kinds
// count, so a CHECK or NOT NULL refusal is not a duplicate.
bool TDatabaseError::IsDuplicate() const {
    return code_ == SQLITE_CONSTRAINT_UNIQUE || code_ == SQLITE_CONSTRAINT_PRIMARYKEY;
}

namespace {

// With a handle, its own last message and extended code are used; with a null handle only the
// generic text for rc is available.
[[noreturn]] void ThrowFrom(sqlite3 *db, int rc) {
    const char *message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    throw TDatabaseError(code, QString::fromUtf8(message));
}

}  // namespace

QString DatabaseUri(const QString &path, TOpenMode mode) {
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    switch (mode) {
        case TOpenMode::ReadWrite:
            return uri + QStringLiteral("?mode=rw");
        case TOpenMode::ReadOnly:
            return uri + QStringLiteral("?mode=ro");
    }
    return uri;
}

TStatement::TStatement(sqlite3 *db, const QString &sql) : db_(db) {
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), static_cast<int>(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt_, &tail);
    if (rc != SQLITE_OK) ThrowFrom(db, rc);
    // SQL that holds only whitespace or comments prepares to no statement without an error, so it
    // is refused here as misuse.
    if (stmt_ == nullptr) throw TDatabaseError(SQLITE_MISUSE, QStringLiteral("Prázdný příkaz."));
    // Any non-blank text after the first statement, as in "SELECT 1; SELECT 2", is refused rather
    // than ignored. The statement is finalized here because a destructor never runs when its
    // constructor throws.
    if (tail != nullptr && QByteArray(tail).trimmed().size() > 0) {
        sqlite3_finalize(stmt_);
        throw TDatabaseError(SQLITE_MISUSE, QStringLiteral("Lze spustit jen jeden příkaz."));
    }
}

TStatement::~TStatement() {
    sqlite3_finalize(stmt_);
}

void TStatement::Fail(int rc) const {
    ThrowFrom(db_, rc);
}

void TStatement::Bind(int index, const QString &text) {
    if (text.contains(QChar(u'\0'))) {
        // Not a constraint code: a refusal of that kind counts as a duplicate in an import.
        throw TDatabaseError(SQLITE_MISMATCH,
                             QStringLiteral("Text nesmí obsahovat znak NUL (U+0000)."));
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this method returns.
    const int rc = sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()),
                                     SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) Fail(rc);
}

void TStatement::Bind(int index, qint64 value) {
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) Fail(rc);
}

void TStatement::BindNull(int index) {
    const int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) Fail(rc);
}

bool TStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Any other code resets the statement first, so it holds no read open, and then throws; Fail
    // never returns.
    sqlite3_reset(stmt_);
    Fail(rc);
}

void TStatement::Run() {
    while (Step()) {
    }
}

void TStatement::Reset() {
    // Rewind keeps the bindings, whereas this also sets every parameter back to NULL, so a
    // parameter that the next run forgets to bind reads as NULL rather than the old value.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void TStatement::Rewind() {
    sqlite3_reset(stmt_);
}

int TStatement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

QString TStatement::ColumnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

int TStatement::ColumnIndex(const QString &name) const {
    // A cached entry counts only while SQLite still returns the same name pointer for its column,
    // since preparing again gives new pointers. Otherwise every column is scanned
    // case-insensitively and the first match is cached, so a repeated column name resolves to its
    // lowest position.
    for (const TNamedColumn &column : namedColumns_) {
        if (column.name == name && sqlite3_column_name(stmt_, column.index) == column.sqliteName) {
            return column.index;
        }
    }
    for (int i = 0; i < ColumnCount(); ++i) {
        const char *sqliteName = sqlite3_column_name(stmt_, i);
        if (QAnyStringView::compare(QUtf8StringView(sqliteName), name, Qt::CaseInsensitive) == 0) {
            namedColumns_.push_back({name, sqliteName, i});
            return i;
        }
    }
    return -1;
}

int TStatement::RequireColumn(const QString &name) const {
    const int column = ColumnIndex(name);
    if (column < 0) {
        throw TDatabaseError(SQLITE_ERROR, QStringLiteral("Sloupec %1 neexistuje.").arg(name));
    }
    return column;
}

bool TStatement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QString TStatement::Text(int column) const {
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    // fromUtf8 drops a leading U+FEFF, and a stored text must read back as it was written.
    if (size >= 3 && QByteArrayView(text, 3) == QByteArrayView("\xEF\xBB\xBF")) {
        // ConvertInitialBom keeps the BOM as a character: the bytes EF BB BF 61 read back as
        // U+FEFF followed by 'a'.
        return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(
            QByteArrayView(text, size));
    }
    return QString::fromUtf8(text, size);
}

qint64 TStatement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

QVariant TStatement::Value(int column) const {
    // NULL gives an invalid QVariant, INTEGER a qint64, FLOAT a double, and BLOB a copy of the
    // bytes; TEXT goes through Text, so a leading U+FEFF survives.
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return Int(column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, column);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt_, column)),
                              sqlite3_column_bytes(stmt_, column));
        default:
            return Text(column);
    }
}

TConnection::~TConnection() {
    Close();
}

void TConnection::OpenWithFlags(const QString &name, int flags, int busyTimeoutMs) {
    // Nobody reads SQLite's memory statistics, and keeping them takes a process-wide lock on
    // every allocation. Possible only before SQLite starts, which the first open does.
    static const int memoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(memoryStatistics);
    Close();
    sqlite3 *db = nullptr;
    // sqlite3_open_v2 may return a handle even when it fails. The handle is read for the message
    // and then closed, and db_ stays null.
    const int rc = sqlite3_open_v2(name.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const TDatabaseError error(sqlite3_extended_errcode(db),
                                   QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close(db);
        throw error;
    }
    db_ = db;
    try {
        sqlite3_extended_result_codes(db_, 1);
        // With these switched off, a misspelled name in double quotes is an error instead of a
        // text constant.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_busy_timeout(db_, busyTimeoutMs);
        TextRules::Register(db_);
        // SQLite reads the file lazily; reading the schema now makes a file that is not a
        // database fail here, at open, as callers expect.
        QueryValue(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
    } catch (const std::exception &) {
        // Any failure after the open, the schema read included, closes the handle, so a
        // half-configured connection is never left open.
        Close();
        throw;
    }
}

void TConnection::Open(const QString &uri, int busyTimeoutMs) {
    OpenWithFlags(uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                  busyTimeoutMs);
}

void TConnection::OpenReadOnly(const QString &path, int busyTimeoutMs) {
    try {
        Open(DatabaseUri(path, TOpenMode::ReadOnly), busyTimeoutMs);
    } catch (const TDatabaseError &error) {
        // Only a READONLY refusal (the primary code sits in the low byte) leads to recovery; any
        // other error propagates. If the writer cannot open either, the first error is rethrown,
        // not the writer's.
        if ((error.Code() & 0xff) != SQLITE_READONLY) throw;
        try {
            // Opening reads the schema, and that read undoes the interrupted write.
            Open(DatabaseUri(path, TOpenMode::ReadWrite), busyTimeoutMs);
            Close();
        } catch (const TDatabaseError &) {
            throw error;
        }
        Open(DatabaseUri(path, TOpenMode::ReadOnly), busyTimeoutMs);
    }
}

void TConnection::Create(const QString &path) {
    OpenWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                  DefaultBusyTimeoutMs);
}

void TConnection::Close() {
    // The generation changes before the cache clears, and the statements are finalized before
    // sqlite3_close, which would otherwise find them still open.
    ++generation_;
    statements_.clear();
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool TConnection::IsReadOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

void TConnection::Execute(const QString &sql) {
    char *error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw TDatabaseError(sqlite3_extended_errcode(db_), message);
    }
}

TStatement &TConnection::Prepare(const QString &sql) {
    // operator[] inserts an empty slot for new text. If preparing throws, that slot is erased, so
    // a later call prepares again instead of finding null.
    auto &slot = statements_[sql];
    if (!slot) {
        try {
            slot = std::make_unique<TStatement>(db_, sql);
        } catch (...) {
            statements_.erase(sql);
            throw;
        }
    } else {
        // On a cache hit, the reset ends any run in progress, so a caller still stepping through
        // this same text loses its place.
        slot->Reset();
    }
    return *slot;
}

void TConnection::ResetStatements() {
    for (auto &entry : statements_) entry.second->Reset();
}

qint64 TConnection::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

QVariant TConnection::QueryValue(const QString &sql) {
    // The statement is fresh and uncached and is finalized on return; a result with no row gives
    // an invalid QVariant.
    TStatement statement(db_, sql);
    return statement.Step() ? statement.Value(0) : QVariant();
}

TScopedWrite::TScopedWrite(TConnection &connection, const QString &begin, QString finish,
                           QStringList undo)
    : connection_(connection), finish_(std::move(finish)), undo_(std::move(undo)) {
    connection_.Execute(begin);
}

TScopedWrite::~TScopedWrite() {
    // The undo statements run in order only while Finish has not succeeded; for a savepoint,
    // ROLLBACK TO undoes its work and RELEASE then removes it.
    if (!open_) return;
    try {
        for (const QString &statement : undo_) connection_.Execute(statement);
    } catch (const TDatabaseError &) {
        // Nothing more can be done; an enclosing rollback or the engine's on close undoes it.
    }
}

void TScopedWrite::Finish() {
    connection_.Execute(finish_);
    // The flag is cleared only after the finish statement succeeds, so a failed COMMIT still leads
    // to ROLLBACK in the destructor.
    open_ = false;
}

TTransaction::TTransaction(TConnection &connection)
    : TScopedWrite(connection, QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("COMMIT"),
                   {QStringLiteral("ROLLBACK")}) {}

TSavepoint::TSavepoint(TConnection &connection)
    : TScopedWrite(connection, QStringLiteral("SAVEPOINT unit"), QStringLiteral("RELEASE unit"),
                   {QStringLiteral("ROLLBACK TO unit"), QStringLiteral("RELEASE unit")}) {}
