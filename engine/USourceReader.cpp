/*
 * Reads an import source, the SQLite file opened read-only. One connection prepares the row count,
 * the two word lists and the ordered pair statement. PairOfRow turns the current row of the pair
 * statement into a TPairValues, using column positions that the constructor finds once and checks.
 * PairOfRow relies on pairs_ and columns_, which only the constructor fills.
 */
#include "engine/USourceReader.h"

#include <sqlite3.h>

#include <array>

namespace {

const QString Module = TSourceReader::ModuleName();
const QString CountSql = QStringLiteral("SELECT count(*) FROM ") + Module;
const QString Words1Sql =
    QStringLiteral("SELECT Word1 FROM ") + Module + QStringLiteral(" ORDER BY Word1");
const QString Words2Sql =
    QStringLiteral("SELECT Word2 FROM ") + Module + QStringLiteral(" ORDER BY Word2");
// Comment DESC means that rows equal in profession and both words come with the greater comment
// first.
const QString PairsSql = QStringLiteral("SELECT * FROM ") + Module +
                         QStringLiteral(" ORDER BY Profession, Word1, Word2, Comment DESC;");

// In the order of TPairValues, which PairOfRow fills.
constexpr std::array<const char *, 8> PairColumns = {"Profession", "Word1",    "Word2", "Comment",
                                                     "Article1",   "Article2", "Key1",  "Key2"};

}  // namespace

TSourceReader::TSourceReader(const QString &path) {
    connection_.Open(DatabaseUri(path, TOpenMode::ReadOnly));
    // Preparing the statements checks the module and the columns they sort by.
    Words(TTermTable::Term1);
    Words(TTermTable::Term2);
    // The statement is kept by address, so PairOfRow reads the current row without preparing it
    // again.
    pairs_ = &Pairs();
    for (size_t i = 0; i < PairColumns.size(); ++i) {
        const QString name = QString::fromLatin1(PairColumns[i]);
        columns_[i] = pairs_->ColumnIndex(name);
        // ColumnIndex gives a negative position for a missing column. For example, a module
        // without Key2 leaves columns_[7] below zero, and the constructor throws naming Key2.
        if (columns_[i] < 0) {
            throw TDatabaseError(
                SQLITE_ERROR,
                QStringLiteral("Tabulka %1 nemá sloupec %2.").arg(ModuleName(), name));
        }
    }
}

qint64 TSourceReader::RowCount() {
    TStatement &count = connection_.Prepare(CountSql);
    // With no result row the count is 0. Reset lets the same statement run again on the next call.
    const qint64 rows = count.Step() ? count.Int(0) : 0;
    count.Reset();
    return rows;
}

TStatement &TSourceReader::Words(TTermTable table) {
    return connection_.Prepare(table == TTermTable::Term1 ? Words1Sql : Words2Sql);
}

TStatement &TSourceReader::Pairs() {
    return connection_.Prepare(PairsSql);
}

TPairValues TSourceReader::PairOfRow() {
    const TStatement &row = *pairs_;
    TPairValues pair;
    pair.field = static_cast<int>(row.Int(columns_[0]));
    pair.lang1 = row.Text(columns_[1]);
    pair.lang2 = row.Text(columns_[2]);
    pair.comment = row.Text(columns_[3]);
    pair.article1 = row.Text(columns_[4]);
    pair.article2 = row.Text(columns_[5]);
    pair.key1 = row.Text(columns_[6]);
    pair.key2 = row.Text(columns_[7]);
    return pair;
}
