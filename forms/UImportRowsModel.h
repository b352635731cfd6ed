#pragma once
#include <QAbstractTableModel>
#include <vector>

#include "engine/UUserDictionaryFile.h"

// The rows of a loaded user dictionary file as the import window's grid shows them: the row's
// number, then the file's eight fields. Read-only.
class TImportRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<TUserDictionaryRow> &Rows() const { return rows_; }
    void SetRows(std::vector<TUserDictionaryRow> rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<TUserDictionaryRow> rows_;
};
