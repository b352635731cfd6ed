#pragma once
#include <QString>
#include <QVariant>

#include "engine/UDatabase.h"

// The columns of the one-row Properties table.
enum class TPropertiesColumn {
    Version,
    LangCombination,
    Lang1ID,
    Lang2ID,
    AvailableDicts,
    Date,
    Name
};

QString PropertiesColumnName(TPropertiesColumn column);

// The single row of Properties: read its columns, edit and post one column at a time.
class TPropertiesRecord {
public:
    explicit TPropertiesRecord(TConnection &connection) : connection_(connection) {}

    // Fails when the table or one of its columns is missing.
    void Open();
    void Close() { open_ = false; }
    // Whether the table holds its row.
    bool HasRow() const { return hasRow_; }
    // The stored value; reading a record without its row is an error.
    QVariant Value(TPropertiesColumn column) const;
    void Post(TPropertiesColumn column, const QVariant &value);

private:
    TConnection &connection_;
    bool open_ = false;
    bool hasRow_ = false;
    QVariantList values_;
};
