/*
 * Reads Translation rows into TStoredPair. A single select template takes the two text expressions
 * from PairTexts plus a row condition and an order. StoredPairOf maps each result row by fixed
 * positions. The inner query computes the texts, and the outer WHERE drops any row where either
 * text is null, so a pair with a missing term row is never returned.
 */
#include "engine/UStoredPair.h"

#include "engine/UPairTexts.h"

namespace {

QString SelectPairsSql(const QString &condition, const QString &order) {
    return QStringLiteral(
               "SELECT ID, Reference, Text1, Text2, Comment, Profession, Article1, Article2, "
               "Key1, Key2 FROM (SELECT T.ID, T.Reference, %1 AS Text1, %2 AS Text2, "
               "T.Comment, T.Profession, T.Article1, T.Article2, T.Key1, T.Key2 "
               "FROM Translation AS T WHERE %3) "
               "WHERE Text1 IS NOT NULL AND Text2 IS NOT NULL ORDER BY %4")
        .arg(QLatin1String(PairTexts::Text1Sql), QLatin1String(PairTexts::Text2Sql), condition,
             order);
}

// Positions follow the outer SELECT list of SelectPairsSql, from ID at 0 to Key2 at 9. Changing
// that list means changing these indexes.
TStoredPair StoredPairOf(const TStatement &select) {
    TStoredPair pair;
    pair.id = select.Int(0);
    pair.reference = static_cast<TReference>(select.Int(1));
    pair.values.lang1 = select.Text(2);
    pair.values.lang2 = select.Text(3);
    pair.values.comment = select.Text(4);
    pair.values.field = static_cast<int>(select.Int(5));
    pair.values.article1 = select.Text(6);
    pair.values.article2 = select.Text(7);
    pair.values.key1 = select.Text(8);
    pair.values.key2 = select.Text(9);
    return pair;
}

}  // namespace

QString MissingPairMessage() {
    return QStringLiteral("Záznam již ve slovníku není, mezitím byl odstraněn.");
}

std::optional<TStoredPair> ReadStoredPair(TConnection &connection, qint64 pairId) {
    TStatement select(connection.Handle(),
                      SelectPairsSql(QStringLiteral("T.ID = ?1"), QStringLiteral("ID")));
    select.Bind(1, pairId);
    // No row means the ID no longer exists or one of its texts came out null.
    if (!select.Step()) return std::nullopt;
    return StoredPairOf(select);
}

std::vector<TStoredPair> ReadUserDictionaryPairs(TConnection &connection, TExportSort sort) {
    TStatement select(connection.Handle(),
                      SelectPairsSql(QStringLiteral("T.Reference = 0 AND T.Profession = 0"),
                                     UserDictionaryOrderSql(sort)));
    std::vector<TStoredPair> pairs;
    while (select.Step()) pairs.push_back(StoredPairOf(select));
    return pairs;
}
