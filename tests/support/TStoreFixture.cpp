/*
 * Builds a dictionary with a chosen first language and puts a record store and a keyword index on
 * its connection. Add writes a pair through both, and the readers query the file with SQL to show
 * what was stored. StoredPairs resolves each Translation row's two term IDs in the tables its
 * Reference picks, and Pair builds input values for Add.
 */
#include "tests/support/TStoreFixture.h"

namespace {

TNewDictionary PropertiesWithLang1(int lang1Id) {
    TNewDictionary properties = TTestDictionary::DefaultProperties();
    properties.lang1Id = lang1Id;
    // The combination follows the first language's ID: lang1Id 1 gives combination 0, as in the
    // default properties.
    properties.langCombination = lang1Id - 1;
    return properties;
}

}  // namespace

// Members initialize in declaration order (lang1Id, dict, ui, store, keywords), so the store gets
// a built connection and interface. The index reads the first language through a lambda on
// lang1Id.
TStoreFixture::TStoreFixture(int lang1Id)
    : lang1Id(lang1Id),
      dict(PropertiesWithLang1(lang1Id)),
      store(dict.Connection(), &ui),
      keywords(store, [this] { return this->lang1Id; }) {}

qint64 TStoreFixture::Add(const TPairValues &pair) {
    TPairTerms terms;
    const qint64 id = store.InsertTranslation(pair, terms);
    // Only a positive ID counts as an insert. Otherwise nothing is indexed and the ID is returned
    // as it came.
    if (id > 0) keywords.UpdatePairKeywords(pair, terms);
    return id;
}

QStringList TStoreFixture::KeywordsOf(TLanguageSide side, qint64 termId) {
    TStatement &select = dict.Connection().Prepare(
        side == TLanguageSide::Lang1
            ? QStringLiteral("SELECT W.Term FROM Keyword1 AS K JOIN Term1 AS W ON W.ID = K.Keyword "
                             "WHERE K.Term = ?1 ORDER BY W.ID")
            : QStringLiteral("SELECT W.Term FROM Keyword2 AS K JOIN Term2 AS W ON W.ID = K.Keyword "
                             "WHERE K.Term = ?1 ORDER BY W.ID"));
    select.Bind(1, termId);
    QStringList words;
    while (select.Step()) words.append(select.Text(0));
    select.Reset();
    return words;
}

QString TStoredPair::ToString() const {
    return QStringList{QString::number(reference),
                       text1,
                       text2,
                       comment,
                       article1,
                       article2,
                       key1,
                       key2,
                       QString::number(field),
                       QString::number(modified)}
        .join(QStringLiteral(" | "));
}

std::vector<TStoredPair> TStoreFixture::StoredPairs(qint64 onlyId) {
    // Reference 2 reads the first text from Term2, and reference 1 reads the second text from
    // Term1. Every other reference reads Term1, then Term2. Left joins keep rows whose term ID
    // matches no term.
    TStatement &select = dict.Connection().Prepare(QStringLiteral(
        "SELECT T.Reference, CASE WHEN T.Reference = 2 THEN B.Term ELSE A.Term END, "
        "CASE WHEN T.Reference = 1 THEN C.Term ELSE D.Term END, T.Comment, T.Article1, "
        "T.Article2, T.Key1, T.Key2, T.Profession, T.Modified FROM Translation AS T "
        "LEFT JOIN Term1 AS A ON A.ID = T.Term1 LEFT JOIN Term2 AS B ON B.ID = T.Term1 "
        "LEFT JOIN Term1 AS C ON C.ID = T.Term2 LEFT JOIN Term2 AS D ON D.ID = T.Term2 "
        "WHERE ?1 = 0 OR T.ID = ?1 ORDER BY T.ID"));
    // With onlyId 0 the condition ?1 = 0 holds for every row; any other value selects just that
    // row.
    select.Bind(1, onlyId);
    std::vector<TStoredPair> pairs;
    while (select.Step()) {
        // Columns are read by position in SELECT order, which matches the field order of
        // TStoredPair; Profession goes into field.
        pairs.push_back({static_cast<int>(select.Int(0)), select.Text(1), select.Text(2),
                         select.Text(3), select.Text(4), select.Text(5), select.Text(6),
                         select.Text(7), static_cast<int>(select.Int(8)),
                         static_cast<int>(select.Int(9))});
    }
    return pairs;
}

QStringList TStoreFixture::StoredPairTexts() {
    QStringList texts;
    for (const TStoredPair &pair : StoredPairs()) texts << pair.ToString();
    return texts;
}

QList<qint64> TStoreFixture::TermIds(TTermTable table, const QString &text) {
    // COLLATE BINARY overrides any collation on the column, so only byte-identical texts match.
    TStatement &select = dict.Connection().Prepare(
        table == TTermTable::Term1
            ? QStringLiteral("SELECT ID FROM Term1 WHERE Term = ?1 COLLATE BINARY ORDER BY ID")
            : QStringLiteral("SELECT ID FROM Term2 WHERE Term = ?1 COLLATE BINARY ORDER BY ID"));
    select.Bind(1, text);
    QList<qint64> ids;
    while (select.Step()) ids.append(select.Int(0));
    select.Reset();
    return ids;
}

TPairValues Pair(const QString &lang1, const QString &lang2, const QString &key1,
                 const QString &key2) {
    TPairValues pair;
    pair.lang1 = lang1;
    pair.lang2 = lang2;
    pair.key1 = key1;
    pair.key2 = key2;
    return pair;
}
