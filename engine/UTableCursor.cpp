#include "engine/UTableCursor.h"

namespace {

// INDEXED BY makes opening fail when the named index is missing, as a keyed cursor would.
QString SeekStatement(TTableIndex index) {
    switch (index) {
        case TTableIndex::Term1PrimaryKey:
            return QStringLiteral("SELECT ID, Term, Gender FROM Term1 WHERE ID = ?1");
        case TTableIndex::Term2PrimaryKey:
            return QStringLiteral("SELECT ID, Term, Gender FROM Term2 WHERE ID = ?1");
        case TTableIndex::Term1Term:
            return QStringLiteral(
                "SELECT ID, Term, Gender FROM Term1 INDEXED BY Term1_Term WHERE Term = ?1 "
                "ORDER BY Term, ID");
        case TTableIndex::Term2Term:
            return QStringLiteral(
                "SELECT ID, Term, Gender FROM Term2 INDEXED BY Term2_Term WHERE Term = ?1 "
                "ORDER BY Term, ID");
        // With the text of the term each row leads to: of the other language, or of the same
        // one on a cross-reference of this language. Subqueries, so only that one term is read.
        case TTableIndex::TranslationTerm1:
            return QStringLiteral(
                "SELECT ID, Reference, Term1, Term2, Comment, Profession, Article1, Article2, "
                "CASE Reference WHEN 0 THEN (SELECT Term FROM Term2 WHERE ID = Translation.Term2) "
                "WHEN 1 THEN (SELECT Term FROM Term1 WHERE ID = Translation.Term2) END AS LeadsTo "
                "FROM Translation INDEXED BY Translation_Term1 WHERE Term1 = ?1 "
                "ORDER BY Term1, ID");
        case TTableIndex::TranslationTerm2:
            return QStringLiteral(
                "SELECT ID, Reference, Term1, Term2, Comment, Profession, Article1, Article2, "
                "CASE Reference WHEN 0 THEN (SELECT Term FROM Term1 WHERE ID = Translation.Term1) "
                "WHEN 2 THEN (SELECT Term FROM Term2 WHERE ID = Translation.Term1) END AS LeadsTo "
                "FROM Translation INDEXED BY Translation_Term2 WHERE Term2 = ?1 "
                "ORDER BY Term2, ID");
        case TTableIndex::Keyword1PrimaryKey:
            return QStringLiteral(
                "SELECT Keyword, Term FROM Keyword1 WHERE Keyword = ?1 ORDER BY Keyword, Term");
        case TTableIndex::Keyword2PrimaryKey:
            return QStringLiteral(
                "SELECT Keyword, Term FROM Keyword2 WHERE Keyword = ?1 ORDER BY Keyword, Term");
    }
    return {};
}

}  // namespace

TTableCursor::TTableCursor(TConnection &connection, TTableIndex index)
    : connection_(connection), index_(index) {}

void TTableCursor::Open() {
    statement_ = &connection_.Prepare(SeekStatement(index_));
    generation_ = connection_.Generation();
}

bool TTableCursor::Seek(const QVariant &key) {
    // The statement is kept while its connection keeps it: finding it again by its text
    // costs more than the seek itself.
    if (IsOpen()) {
        statement_->Rewind();
    } else {
        Open();
    }
    TStatement &statement = *statement_;
    if (key.typeId() == QMetaType::QString) {
        statement.Bind(1, key.toString());
    } else {
        statement.Bind(1, key.toLongLong());
    }
    return statement.Step();
}

bool TTableCursor::Next() {
    return statement_->Step();
}

void TTableCursor::EndRead() {
    if (IsOpen()) statement_->Reset();
}
