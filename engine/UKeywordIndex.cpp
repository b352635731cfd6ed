/*
 * Maintains Keyword1 and Keyword2 through the record store's connection. UpdatePairKeywords joins
 * each pair text with its key and passes the result to UpdateKeywords. UpdateKeywords drops the
 * term's old rows and links each word through AddKeyword. AddKeyword finds or inserts each word as
 * a term and writes a link row, into the row buffer when one is set. RebuildAll empties both
 * tables and replays every pair within one transaction.
 */
#include "engine/UKeywordIndex.h"

#include "engine/UImportTermCache.h"
#include "engine/UKeywordRowBuffer.h"
#include "engine/UKeywordText.h"
#include "engine/UPairTexts.h"

namespace {

// Term1 rows are indexed as the first language and Term2 rows as the second.
TLanguageSide SideOf(TTermTable table) {
    return table == TTermTable::Term1 ? TLanguageSide::Lang1 : TLanguageSide::Lang2;
}

}  // namespace

TKeywordIndex::TKeywordIndex(TRecordStore &store, std::function<int()> lang1Id,
                             TUserInterface *events)
    : store_(store), lang1Id_(std::move(lang1Id)), events_(events) {}

void TKeywordIndex::UpdateKeywords(const QString &text, TLanguageSide side, qint64 termId) {
    const KeywordText::TKeywordWords words = KeywordText::WordsToIndex(text);
    // When the words do not call for replacing rows, the existing rows stay and nothing is added.
    if (!words.replaceRows) return;
    TImportTermCache *importTerms = store_.ImportTermCache();
    // With a buffer, the clearing is recorded there. Without one, the DELETE is skipped only when
    // the import cache knows the term got no keyword rows since the clearing.
    if (rowBuffer_) {
        rowBuffer_->Clear(TermTableOf(side), termId);
    } else if (!importTerms || importTerms->MayHaveKeywordRows(TermTableOf(side), termId)) {
        TStatement &remove = store_.Connection().Prepare(
            side == TLanguageSide::Lang1 ? QStringLiteral("DELETE FROM Keyword1 WHERE Term = ?1")
                                         : QStringLiteral("DELETE FROM Keyword2 WHERE Term = ?1"));
        remove.Bind(1, termId);
        remove.Run();
    }
    // Recorded only for a text that has words, so a term without words stays known as having no
    // rows.
    if (importTerms && !words.words.isEmpty()) {
        importTerms->RememberKeywordRows(TermTableOf(side), termId);
    }
    for (const QString &word : words.words) AddKeyword(word, side, termId);
}

void TKeywordIndex::AddKeyword(const QString &word, TLanguageSide side, qint64 termId) {
    // Side 1 links the word together with its stems for the Term1 language; side 2 links the word
    // alone.
    const QStringList words = side == TLanguageSide::Lang1
                                  ? KeywordText::WordWithStems(lang1Id_(), word)
                                  : QStringList{word};
    for (const QString &linked : words) {
        const qint64 wordId = store_.FindOrInsertTerm(TermTableOf(side), linked);
        // An ID that is not positive writes no row.
        if (wordId > 0 && rowBuffer_) {
            rowBuffer_->Add(TermTableOf(side), termId, wordId);
        } else if (wordId > 0) {
            // A word met twice in one text repeats the key; that row is simply there already.
            TStatement &append = store_.Connection().Prepare(
                side == TLanguageSide::Lang1
                    ? QStringLiteral(
                          "INSERT OR IGNORE INTO Keyword1 (Keyword, Term) VALUES (?1, ?2)")
                    : QStringLiteral(
                          "INSERT OR IGNORE INTO Keyword2 (Keyword, Term) VALUES (?1, ?2)"));
            append.Bind(1, wordId);
            append.Bind(2, termId);
            append.Run();
        }
        // After each linked word the window gets to process events, when a user interface was
        // given.
        if (events_) events_->ProcessEvents();
    }
}

void TKeywordIndex::UpdatePairKeywords(const TPairValues &pair, const TPairTerms &terms) {
    const QChar space = QLatin1Char(' ');
    // Text and key are joined by a space, so "run away" with key "v" gives "run away v". The
    // reference decides the side, so a cross-reference indexes both texts on one side.
    UpdateKeywords(pair.lang1 + space + pair.key1, SideOf(FirstTermTable(terms.reference)),
                   terms.term1Id);
    UpdateKeywords(pair.lang2 + space + pair.key2, SideOf(SecondTermTable(terms.reference)),
                   terms.term2Id);
}

void TKeywordIndex::RebuildAll() {
    TConnection &connection = store_.Connection();
    TTransaction transaction(connection);
    connection.Execute(QStringLiteral("DELETE FROM Keyword1"));
    connection.Execute(QStringLiteral("DELETE FROM Keyword2"));
    // Kept as its own statement, stepped while the loop prepares and runs the keyword statements
    // on the same connection.
    TStatement pairs(
        connection.Handle(),
        QStringLiteral("SELECT T.Reference, T.Term1, T.Term2, %1, %2, T.Key1, T.Key2 "
                       "FROM Translation AS T ORDER BY T.ID")
            .arg(QLatin1String(PairTexts::Text1Sql), QLatin1String(PairTexts::Text2Sql)));
    // Column 0 is the reference, 1 and 2 are the term IDs, 3 and 4 the pair texts, and 5 and 6 the
    // keys. Ordering by ID replays the pairs in stored order.
    while (pairs.Step()) {
        TPairValues pair;
        pair.lang1 = pairs.Text(3);
        pair.lang2 = pairs.Text(4);
        pair.key1 = pairs.Text(5);
        pair.key2 = pairs.Text(6);
        // The brace order is term1Id, term2Id, then reference, taken from columns 1, 2 and 0.
        UpdatePairKeywords(pair,
                           {pairs.Int(1), pairs.Int(2), static_cast<TReference>(pairs.Int(0))});
    }
    // The commit comes only after every pair, so both tables change as one unit.
    transaction.Commit();
}
