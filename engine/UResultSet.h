#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "engine/UDatabase.h"

// A statement's whole result held in memory, so it can be reordered by a column without
// running the statement again.
class TResultSet {
public:
    // Reads every row of a prepared, bound statement.
    static TResultSet ReadAll(TStatement &statement);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnIndex(const QString &name) const;
    const QVariant &Value(int row, int column) const { return rows_[row][column]; }

    // Stable order by one column: texts by UNICODE_CI, numbers numerically, nulls first.
    void SortBy(int column, bool ascending = true);

private:
    QStringList columns_;
    std::vector<QVariantList> rows_;
};
