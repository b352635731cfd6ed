#pragma once
#include <QAbstractTableModel>
#include <vector>

#include "engine/UStoredPair.h"

// The user dictionary window's rows: language-1 term, language-2 term and comment of each
// listed pair, in the order they were read.
class TUserDictionaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void SetPairs(std::vector<TStoredPair> pairs);
    // The titles of the two term columns: the languages' adverbs.
    void SetLanguageTitles(const QString &lang1, const QString &lang2);
    const TStoredPair &Pair(int row) const { return pairs_[static_cast<size_t>(row)]; }
    // The row of the pair with this ID; -1 when it is not listed.
    int RowOf(qint64 pairId) const;

private:
    std::vector<TStoredPair> pairs_;
    QString titles_[2];
};
