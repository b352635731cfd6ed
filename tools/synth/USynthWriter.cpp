/*
 * Fills a fresh dictionary file straight from pairs. Each pair becomes a Translation row whose
 * term IDs come from the in-memory maps. A term's text is inserted into Term1 or Term2 only the
 * first time it is met. That first time its keywords are written too: each indexed word (with
 * stems on the Term1 side) gets a row in the same term table through TermId and is linked to the
 * term in Keyword1 or Keyword2. Finish must come after the last pair; it builds the deferred
 * indexes and then refills the trigrams.
 */
#include "tools/synth/USynthWriter.h"

#include "engine/UKeywordText.h"
#include "engine/UTermTrigrams.h"

// Holds the prepared statements of one side, reused for every row after Reset.
struct TSynthWriter::TTermTableWriter {
    TTermTableWriter(TConnection &connection, TTermTable table, bool stemmed)
        : stemmed(stemmed),
          insertTerm(connection.Handle(),
                     table == TTermTable::Term1
                         ? QStringLiteral("INSERT INTO Term1 (Term) VALUES (?1)")
                         : QStringLiteral("INSERT INTO Term2 (Term) VALUES (?1)")),
          insertKeyword(connection.Handle(),
                        table == TTermTable::Term1
                            ? QStringLiteral("INSERT OR IGNORE INTO Keyword1 (Keyword, Term) "
                                             "VALUES (?1, ?2)")
                            : QStringLiteral("INSERT OR IGNORE INTO Keyword2 (Keyword, Term) "
                                             "VALUES (?1, ?2)")) {}

    // True only for the Term1 side, as the constructor below sets it.
    bool stemmed;
    TStatement insertTerm;
    // OR IGNORE drops a link that breaks a constraint of the keyword table instead of failing the
    // pair.
    TStatement insertKeyword;
    // Exact text (case counts, as in the record store) to row ID.
    QHash<QString, qint64> ids;
};

TSynthWriter::TSynthWriter(TConnection &connection, int lang1Id)
    : connection_(connection), lang1Id_(lang1Id), deferredIndexes_(connection) {
    term1_ = std::make_unique<TTermTableWriter>(connection_, TTermTable::Term1, true);
    term2_ = std::make_unique<TTermTableWriter>(connection_, TTermTable::Term2, false);
    insertPair_ = std::make_unique<TStatement>(
        connection_.Handle(),
        QStringLiteral("INSERT INTO Translation (Term1, Term2, Comment, Profession, Article1, "
                       "Article2, Key1, Key2, Modified, Reference) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 1, 0)"));
}

TSynthWriter::~TSynthWriter() = default;

qint64 TSynthWriter::TermId(TTermTableWriter &table, const QString &text, bool &added) {
    added = false;
    // An empty text gets ID 0 and no row.
    if (text.isEmpty()) return 0;
    // Keywords share the map with terms, so a keyword spelled like an existing term reuses that
    // row.
    const auto found = table.ids.constFind(text);
    if (found != table.ids.constEnd()) return *found;
    table.insertTerm.Reset();
    table.insertTerm.Bind(1, text);
    table.insertTerm.Run();
    added = true;
    // Read straight after Run, before any other insert on the connection can change the last row
    // ID.
    return table.ids[text] = connection_.LastInsertId();
}

void TSynthWriter::AddKeywords(TTermTableWriter &table, const QString &text, qint64 termId) {
    for (const QString &word : KeywordText::WordsToIndex(text).words) {
        const QStringList linked =
            table.stemmed ? KeywordText::WordWithStems(lang1Id_, word) : QStringList{word};
        for (const QString &keyword : linked) {
            bool added = false;
            const qint64 keywordId = TermId(table, keyword, added);
            // Skips the ID 0 that an empty keyword gets.
            if (keywordId == 0) continue;
            table.insertKeyword.Reset();
            table.insertKeyword.Bind(1, keywordId);
            table.insertKeyword.Bind(2, termId);
            table.insertKeyword.Run();
        }
    }
}

void TSynthWriter::AddPair(const TPairValues &pair) {
    // A term's keywords come from its text alone while pairs carry no keys, so a term met
    // again already has them.
    Q_ASSERT(pair.key1.isEmpty() && pair.key2.isEmpty());
    // A pair missing either side is dropped without a row.
    if (pair.lang1.isEmpty() || pair.lang2.isEmpty()) return;
    bool added1 = false;
    bool added2 = false;
    const qint64 term1Id = TermId(*term1_, pair.lang1, added1);
    const qint64 term2Id = TermId(*term2_, pair.lang2, added2);
    TStatement &insert = *insertPair_;
    insert.Reset();
    BindPair(insert, {term1Id, term2Id, TReference::Pair}, pair);
    insert.Run();
    // The added flags limit keywords to a term's first appearance; they are written after the
    // Translation row.
    if (added1) AddKeywords(*term1_, pair.lang1, term1Id);
    if (added2) AddKeywords(*term2_, pair.lang2, term2Id);
}

void TSynthWriter::Finish() {
    deferredIndexes_.Build();
    TermTrigrams::Refill(connection_);
}
