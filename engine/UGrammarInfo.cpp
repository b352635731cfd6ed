/*
 * Looks up a grammar note in Grammar1 on the data's connection and keeps it as text, emitting only
 * when it changes.
 */
#include "engine/UGrammarInfo.h"

void TGrammarInfo::ShowGrammarInfo(TLanguageSide side, const QString &text) {
    // Clearing first means that a side-2 call or a missing row leaves the panel empty. Repeating
    // the same note emits twice: first the empty text, then the note.
    Clear();
    if (side == TLanguageSide::Lang2) return;
    TStatement &query = data_.Connection().Prepare(
        QStringLiteral("SELECT Description FROM Grammar1 WHERE Keyword = ?1"));
    query.Bind(1, text);
    const QString description = query.Step() ? query.Text(0) : QString();
    query.Reset();
    SetText(description);
}

void TGrammarInfo::Clear() {
    SetText(QString());
}

void TGrammarInfo::SetText(const QString &text) {
    if (text_ == text) return;
    text_ = text;
    emit textChanged(text_);
}
