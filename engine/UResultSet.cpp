/*
 * Holds a statement's result in memory: ReadAll copies the column names, then steps the statement
 * and copies each row's values in column order. ColumnIndex finds a column by name, ignoring case.
 * SortBy reorders the rows in place with a stable sort over CompareValues.
 */
#include "engine/UResultSet.h"

#include <algorithm>

#include "engine/UTextRules.h"

namespace {

// Nulls come before any value. When either value is a string, both are compared as text ignoring
// case, else as doubles. So null against 3 gives -1, and "b" against 2 compares the texts "b" and
// "2".
int CompareValues(const QVariant &a, const QVariant &b) {
    if (a.isNull() != b.isNull()) return a.isNull() ? -1 : 1;
    if (a.isNull()) return 0;
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
        return TextRules::CompareIgnoringCase(a.toString(), b.toString());
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

TResultSet TResultSet::ReadAll(TStatement &statement) {
    TResultSet result;
    for (int i = 0; i < statement.ColumnCount(); ++i) result.columns_ << statement.ColumnName(i);
    while (statement.Step()) {
        QVariantList row;
        row.reserve(result.columns_.size());
        for (int i = 0; i < result.columns_.size(); ++i) row.append(statement.Value(i));
        result.rows_.push_back(std::move(row));
    }
    return result;
}

int TResultSet::ColumnIndex(const QString &name) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

void TResultSet::SortBy(int column, bool ascending) {
    // Stable, so rows equal in this column keep their earlier order.
    std::stable_sort(rows_.begin(), rows_.end(), [&](const QVariantList &a, const QVariantList &b) {
        const int order = CompareValues(a[column], b[column]);
        return ascending ? order < 0 : order > 0;
    });
}
