/*
 * Writes translation pairs into the Translation table, first finding or inserting the term rows
 * their texts name, through an optional import cache or the Term tables. A ">>" in a text turns
 * the pair into a cross-reference whose two terms live in one term table. Constraint failures are
 * caught as refusals and recorded in lastWriteFailed_ and lastRefusal_, which callers clear
 * beforehand; other database errors propagate.
 */
#include "engine/URecordStore.h"

#include <sqlite3.h>

#include "engine/UImportTermCache.h"
#include "engine/UTermTrigrams.h"

namespace {

const QString Mark = QStringLiteral(">>");
const QString MarkAndSpace = QStringLiteral(">> ");

QString SelectTermSql(TTermTable table) {
    return table == TTermTable::Term1
               ? QStringLiteral("SELECT ID, Term FROM Term1 WHERE Term = ?1")
               : QStringLiteral("SELECT ID, Term FROM Term2 WHERE Term = ?1");
}

QString InsertTermSql(TTermTable table) {
    return table == TTermTable::Term1 ? QStringLiteral("INSERT INTO Term1 (Term) VALUES (?1)")
                                      : QStringLiteral("INSERT INTO Term2 (Term) VALUES (?1)");
}

}  // namespace

// Parameters 1 to 8 are shared by insert and update; the caller binds 9, the reference on insert
// and the pair ID on update.
void BindPair(TStatement &statement, const TPairTerms &terms, const TPairValues &pair) {
    statement.Bind(1, terms.term1Id);
    statement.Bind(2, terms.term2Id);
    statement.Bind(3, pair.comment);
    statement.Bind(4, pair.field);
    statement.Bind(5, pair.article1);
    statement.Bind(6, pair.article2);
    statement.Bind(7, pair.key1);
    statement.Bind(8, pair.key2);
}

// Pair reads Term1 then Term2, Lang1 reads both in Term1, and Lang2 reads both in Term2.
TTermTable FirstTermTable(TReference reference) {
    return reference == TReference::Lang2 ? TTermTable::Term2 : TTermTable::Term1;
}

TTermTable SecondTermTable(TReference reference) {
    return reference == TReference::Lang1 ? TTermTable::Term1 : TTermTable::Term2;
}

bool IsRefusal(const TDatabaseError &error) {
    // The low byte is the primary result code, so an extended code such as a unique-constraint
    // failure also counts.
    return (error.Code() & 0xff) == SQLITE_CONSTRAINT;
}

TRecordStore::TRecordStore(TConnection &connection, TUserInterface *ui)
    : connection_(connection), ui_(ui) {}

void TRecordStore::ClearLastWriteFailed() {
    lastWriteFailed_ = false;
    lastRefusal_.reset();
}

void TRecordStore::Refuse(const TDatabaseError &error) {
    lastWriteFailed_ = true;
    lastRefusal_ = error;
}

qint64 TRecordStore::FindTerm(TTermTable table, const QString &text) {
    // The database finds every spelling that differs in case only; the written form decides.
    TStatement &select = connection_.Prepare(SelectTermSql(table));
    select.Bind(1, text);
    qint64 found = 0;
    // Stops at the first exact match: looking up "Bank" skips a stored "bank" and returns 0 when
    // only that exists.
    while (found == 0 && select.Step()) {
        if (select.Text(1) == text) found = select.Int(0);
    }
    // Reset also after an early match, so the statement can be bound and stepped again.
    select.Reset();
    return found;
}

qint64 TRecordStore::FindOrInsertTerm(TTermTable table, const QString &text) {
    if (text.isEmpty()) return 0;
    if (importTerms_) {
        if (const qint64 known = importTerms_->Find(table, text)) return known;
    }
    // When the cache knows every row of the table, a cache miss means the term is new and the
    // database is not asked.
    if (!importTerms_ || !importTerms_->KnowsEveryRow(table)) {
        if (const qint64 found = FindTerm(table, text)) {
            if (importTerms_) importTerms_->Remember(table, text, found);
            return found;
        }
    }

    TStatement &insert = connection_.Prepare(InsertTermSql(table));
    insert.Bind(1, text);
    insert.Run();
    const qint64 id = connection_.LastInsertId();
    if (importTerms_) {
        importTerms_->RememberInserted(table, text, id);
    } else {
        // Trigrams are added here only without an import cache; with one, the inserted row is only
        // remembered.
        TermTrigrams::AddTerm(connection_, table, id, text);
    }
    return id;
}

TPairTerms TRecordStore::FindOrInsertTerms(TReference reference, const QString &text1,
                                           const QString &text2) {
    // The first lookup runs before the second, so new term rows are numbered in that order.
    const qint64 term1Id = FindOrInsertTerm(FirstTermTable(reference), text1);
    const qint64 term2Id = FindOrInsertTerm(SecondTermTable(reference), text2);
    return {term1Id, term2Id, reference};
}

qint64 TRecordStore::InsertTranslation(const TPairValues &pair, TPairTerms &terms) {
    if (pair.lang1.isEmpty() || pair.lang2.isEmpty()) return 0;
    QString text1 = pair.lang1;
    QString text2 = pair.lang2;
    TReference reference = TReference::Pair;
    if (text2.contains(Mark)) {
        reference = TReference::Lang1;
        text2.remove(MarkAndSpace);
    }
    // Checked after the second text, so when both carry the mark the reference is Lang2; e.g.
    // lang2 ">> dům" alone gives Lang1 and the text "dům".
    if (text1.contains(Mark)) {
        reference = TReference::Lang2;
        text1.remove(MarkAndSpace);
    }
    // A text that was only the mark names no term; a pair pointing at row 0 would be broken.
    if (text1.isEmpty() || text2.isEmpty()) return 0;

    // terms is filled before the insert, so it names the term rows even when the insert is then
    // refused.
    terms = FindOrInsertTerms(reference, text1, text2);
    try {
        TStatement &insert = connection_.Prepare(QStringLiteral(
            "INSERT INTO Translation (Term1, Term2, Comment, Profession, Article1, Article2, "
            "Key1, Key2, Modified, Reference) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 1, ?9)"));
        BindPair(insert, terms, pair);
        insert.Bind(9, static_cast<int>(reference));
        insert.Run();
        return connection_.LastInsertId();
    } catch (const TDatabaseError &error) {
        // Only constraint failures are refusals; any other error reaches the caller.
        if (!IsRefusal(error)) throw;
        Refuse(error);
        return 0;
    }
}

void TRecordStore::UpdateTranslation(qint64 pairId, const TPairValues &pair, TPairTerms &terms) {
    const QString caption = QStringLiteral("Uložit");
    if (pair.lang1.isEmpty() || pair.lang2.isEmpty()) {
        // Term ID 0 would leave the pair pointing at no term row.
        lastWriteFailed_ = true;
        if (ui_) {
            ui_->ShowMessage(QStringLiteral("Prázdný výraz nelze uložit!"), caption,
                             TMessageIcon::Error);
        }
        return;
    }
    // No pair with that ID leaves terms untouched and no failure recorded.
    const std::optional<TReference> reference = ReferenceOf(pairId);
    if (!reference) return;

    // The stored reference is kept, and the texts are used as given, without removing a mark.
    terms = FindOrInsertTerms(*reference, pair.lang1, pair.lang2);
    try {
        TStatement &update = connection_.Prepare(QStringLiteral(
            "UPDATE Translation SET Term1 = ?1, Term2 = ?2, Comment = ?3, Profession = ?4, "
            "Article1 = ?5, Article2 = ?6, Key1 = ?7, Key2 = ?8, Modified = 1 WHERE ID = ?9"));
        BindPair(update, terms, pair);
        update.Bind(9, pairId);
        update.Run();
    } catch (const TDatabaseError &error) {
        if (!IsRefusal(error)) throw;
        Refuse(error);
        if (ui_) {
            ui_->ShowMessage(QStringLiteral("Duplicitní hodnoty! Záznam již existuje! \n\n\r (") +
                                 error.Message() + QLatin1Char(')'),
                             caption, TMessageIcon::Error);
        }
    }
}

bool TRecordStore::DeleteTranslation(qint64 pairId) {
    try {
        TStatement &remove =
            connection_.Prepare(QStringLiteral("DELETE FROM Translation WHERE ID = ?1"));
        remove.Bind(1, pairId);
        remove.Run();
        return true;
    } catch (const TDatabaseError &error) {
        // Here every database error is recorded as a refusal, not only constraint failures.
        Refuse(error);
        return false;
    }
}

void TRecordStore::DeleteUserDictionary() {
    // Errors from this delete propagate to the caller.
    connection_.Prepare(QStringLiteral("DELETE FROM Translation WHERE Profession = 0")).Run();
}

std::optional<TReference> TRecordStore::ReferenceOf(qint64 pairId) {
    TStatement &select =
        connection_.Prepare(QStringLiteral("SELECT Reference FROM Translation WHERE ID = ?1"));
    select.Bind(1, pairId);
    std::optional<TReference> reference;
    // The stored integer is cast to the enum as it is.
    if (select.Step()) reference = static_cast<TReference>(select.Int(0));
    select.Reset();
    return reference;
}
