/*
 * Presents a vector of stored pairs as a flat three-column table, one pair per row: its two terms,
 * then its comment. SetPairs replaces the whole list under a model reset, and the two term headers
 * come from SetLanguageTitles.
 */
#include "forms/UUserDictionaryModel.h"

namespace {

// ColumnCount follows the last column, so it equals the number of columns, 3.
enum TColumn { Lang1Column, Lang2Column, CommentColumn, ColumnCount };

}  // namespace

int TUserDictionaryModel::rowCount(const QModelIndex &parent) const {
    // The table has no children: any valid parent has zero rows.
    return parent.isValid() ? 0 : static_cast<int>(pairs_.size());
}

int TUserDictionaryModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TUserDictionaryModel::data(const QModelIndex &index, int role) const {
    // Every role but display text yields an empty value.
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const TPairValues &values = Pair(index.row()).values;
    switch (index.column()) {
        case Lang1Column:
            return values.lang1;
        case Lang2Column:
            return values.lang2;
        // The default branch serves the comment column, the only one left below ColumnCount.
        default:
            return values.comment;
    }
}

QVariant TUserDictionaryModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section == CommentColumn) return QStringLiteral("poznámka");
    // Sections 0 and 1 index the two language titles directly.
    return titles_[section];
}

void TUserDictionaryModel::SetPairs(std::vector<TStoredPair> pairs) {
    // The reset around the swap makes views drop every old row and index before the new list is
    // shown.
    beginResetModel();
    pairs_ = std::move(pairs);
    endResetModel();
}

void TUserDictionaryModel::SetLanguageTitles(const QString &lang1, const QString &lang2) {
    titles_[0] = lang1;
    titles_[1] = lang2;
    emit headerDataChanged(Qt::Horizontal, Lang1Column, Lang2Column);
}

int TUserDictionaryModel::RowOf(qint64 pairId) const {
    // A linear search that returns the first row holding the ID.
    for (size_t row = 0; row < pairs_.size(); ++row) {
        if (pairs_[row].id == pairId) return static_cast<int>(row);
    }
    return -1;
}
