/*
 * Presents a vector of TUserDictionaryRow as a flat table. Column 0 is a 1-based row number, and
 * each further column is the matching entry of the row's Cells(). SetRows swaps the vector inside
 * a model reset, so attached views drop their old indexes.
 */
#include "forms/UImportRowsModel.h"

#include <array>

namespace {

// The empty first caption heads the number column; the other eight follow the Cells() order, hence
// one entry more than UserColumnCount.
const std::array<QString, UserColumnCount + 1> Captions = {
    QString(),
    QStringLiteral("Jazyk1"),
    QStringLiteral("Jazyk2"),
    QStringLiteral("Poznámka"),
    QStringLiteral("Člen1"),
    QStringLiteral("Člen2"),
    QStringLiteral("K heslu1"),
    QStringLiteral("K heslu2"),
    QStringLiteral("Obor"),
};

}  // namespace

void TImportRowsModel::SetRows(std::vector<TUserDictionaryRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TImportRowsModel::rowCount(const QModelIndex &parent) const {
    // A flat table: no item has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TImportRowsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Captions.size());
}

QVariant TImportRowsModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    if (index.column() == 0) return index.row() + 1;
    // Shifted by one for the number column: column 3 shows Cells()[2].
    return rows_[static_cast<size_t>(index.row())].Cells()[static_cast<size_t>(index.column() - 1)];
}

QVariant TImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        // at() throws for a section outside the captions.
        return Captions.at(static_cast<size_t>(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
