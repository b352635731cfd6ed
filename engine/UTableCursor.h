#pragma once
#include <QString>
#include <QVariant>

#include "engine/UDatabase.h"

// The keyed walks the system makes over whole tables: each names a table and one of its
// indexes, from this fixed list only. The walks over Translation also give, as LeadsTo, the
// text of the term each row leads to.
enum class TTableIndex {
    Term1PrimaryKey,
    Term2PrimaryKey,
    Term1Term,
    Term2Term,
    TranslationTerm1,
    TranslationTerm2,
    Keyword1PrimaryKey,
    Keyword2PrimaryKey,
};

// Seeks the first row whose index key equals a value and steps forward in index order while
// the key stays equal. Opening fails when the table or the index is missing.
class TTableCursor {
public:
    TTableCursor(TConnection &connection, TTableIndex index);

    void Open();
    void Close() { statement_ = nullptr; }
    // False once the connection has closed, even if it was opened again: the statement held
    // went with it.
    bool IsOpen() const {
        return statement_ != nullptr && connection_.IsOpen() &&
               generation_ == connection_.Generation();
    }

    // True when a row with this key exists; the cursor then stands on the first one.
    bool Seek(const QVariant &key);
    // Steps to the next row with the same key; false past the last one.
    bool Next();
    // Ends the walk, so the connection keeps no read open between seeks.
    void EndRead();

    QString Text(const QString &column) const { return statement_->Text(column); }
    qint64 Int(const QString &column) const { return statement_->Int(column); }
    // By position, for walks over many rows: Column tells it once, on a row.
    int Column(const QString &name) const { return statement_->RequireColumn(name); }
    QString Text(int column) const { return statement_->Text(column); }
    qint64 Int(int column) const { return statement_->Int(column); }

private:
    TConnection &connection_;
    TTableIndex index_;
    TStatement *statement_ = nullptr;
    quint64 generation_ = 0;
};

// Ends a cursor's walk when it goes out of scope, also when reading failed.
class TEndReadGuard {
public:
    explicit TEndReadGuard(TTableCursor &cursor) : cursor_(cursor) {}
    ~TEndReadGuard() { cursor_.EndRead(); }
    TEndReadGuard(const TEndReadGuard &) = delete;
    TEndReadGuard &operator=(const TEndReadGuard &) = delete;

private:
    TTableCursor &cursor_;
};
