/*
 * Open reads the single Properties row into a list cached by column, and Value reads that cache.
 * Post writes one column with an UPDATE and then updates the cache.
 */
#include "engine/UPropertiesRecord.h"

#include <sqlite3.h>

#include <array>

namespace {

// Same order as the enum and the SELECT in Open, because the enum's integer indexes values_: Date
// is 5, the sixth column.
constexpr std::array AllColumns = {
    TPropertiesColumn::Version, TPropertiesColumn::LangCombination, TPropertiesColumn::Lang1ID,
    TPropertiesColumn::Lang2ID, TPropertiesColumn::AvailableDicts,  TPropertiesColumn::Date,
    TPropertiesColumn::Name,
};

QString UpdateStatement(TPropertiesColumn column) {
    // No WHERE clause: the statement sets the column in every row of the table.
    return QStringLiteral("UPDATE Properties SET %1 = ?1").arg(PropertiesColumnName(column));
}

}  // namespace

QString PropertiesColumnName(TPropertiesColumn column) {
    switch (column) {
        case TPropertiesColumn::Version:
            return QStringLiteral("Version");
        case TPropertiesColumn::LangCombination:
            return QStringLiteral("LangCombination");
        case TPropertiesColumn::Lang1ID:
            return QStringLiteral("Lang1ID");
        case TPropertiesColumn::Lang2ID:
            return QStringLiteral("Lang2ID");
        case TPropertiesColumn::AvailableDicts:
            return QStringLiteral("AvailableDicts");
        case TPropertiesColumn::Date:
            return QStringLiteral("Date");
        case TPropertiesColumn::Name:
            return QStringLiteral("Name");
    }
    return {};
}

void TPropertiesRecord::Open() {
    TStatement &statement = connection_.Prepare(QStringLiteral(
        "SELECT Version, LangCombination, Lang1ID, Lang2ID, AvailableDicts, Date, Name "
        "FROM Properties LIMIT 1"));
    // Emptied before the step, so a table without a row leaves no old values.
    values_.clear();
    hasRow_ = statement.Step();
    if (hasRow_) {
        for (int i = 0; i < static_cast<int>(AllColumns.size()); ++i) {
            values_.append(statement.Value(i));
        }
    }
    // Reset after one step, so the prepared statement starts over on the next Open.
    statement.Reset();
    open_ = true;
}

QVariant TPropertiesRecord::Value(TPropertiesColumn column) const {
    if (!open_ || !hasRow_) {
        throw TDatabaseError(SQLITE_NOTFOUND,
                             QStringLiteral("Tabulka Properties nemá žádný záznam."));
    }
    return values_.at(static_cast<int>(column));
}

void TPropertiesRecord::Post(TPropertiesColumn column, const QVariant &value) {
    TStatement &statement = connection_.Prepare(UpdateStatement(column));
    if (value.isNull()) {
        statement.BindNull(1);
    } else if (value.typeId() == QMetaType::QString) {
        statement.Bind(1, value.toString());
    } else {
        statement.Bind(1, value.toLongLong());
    }
    statement.Run();
    // Without a read row there is no cached slot to write, so only the database changes.
    if (open_ && hasRow_) values_[static_cast<int>(column)] = value;
}
