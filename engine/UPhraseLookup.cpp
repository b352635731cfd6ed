/*
 * Reads the phrases linked to one keyword term with a prepared statement and wraps each with its
 * translation rows into a find. Finds with a pair in the selected fields go to a batch that hands
 * them to the main thread. A stop ends the row loop and an exception ends the whole read; either
 * way the statements are reset.
 */
#include "engine/UPhraseLookup.h"

#include "engine/UStopInterrupt.h"

namespace {

QString PhraseStatement(TLanguageSide side) {
    return side == TLanguageSide::Lang2
               ? QStringLiteral(
                     "SELECT Keyword2.Term, Keyword2.Keyword FROM Keyword2 "
                     "INNER JOIN Term2 ON Keyword2.Term = Term2.ID "
                     "WHERE Keyword2.Keyword = ?1 ORDER BY Term2.Term")
               : QStringLiteral(
                     "SELECT Keyword1.Term, Keyword1.Keyword FROM Keyword1 "
                     "INNER JOIN Term1 ON Keyword1.Term = Term1.ID "
                     "WHERE Keyword1.Keyword = ?1 ORDER BY Term1.Term");
}

// With accents ignored a phrase also counts under every keyword spelt like the term but for
// its accents ("dum" for "dům"), each phrase once.
QString AccentBlindPhraseStatement(TLanguageSide side) {
    // The innermost select reads the term's text, the middle one every term of that table equal to
    // it ignoring accents, and IN keeps each phrase once even when it is linked to several of
    // those keywords.
    return QStringLiteral(
               "SELECT ID FROM %1 WHERE ID IN (SELECT Term FROM %2 WHERE Keyword IN "
               "(SELECT ID FROM %1 WHERE Term COLLATE NOACCENTS = "
               "(SELECT Term FROM %1 WHERE ID = ?1))) ORDER BY Term")
        .arg(
            side == TLanguageSide::Lang2 ? QStringLiteral("Term2") : QStringLiteral("Term1"),
            side == TLanguageSide::Lang2 ? QStringLiteral("Keyword2") : QStringLiteral("Keyword1"));
}

}  // namespace

TPhraseLookup::TPhraseLookup(TWorkerCursors &cursors, TLookupSink &sink)
    : cursors_(cursors), sink_(sink), batch_(sink) {}

void TPhraseLookup::Execute(qint64 keywordTermId, TLanguageSide side, TSmallSet selectedDicts,
                            bool ignoreAccents) {
    try {
        const TStopInterrupt interrupt(cursors_.connection, sink_);
        ReadPhrases(keywordTermId, side, selectedDicts, ignoreAccents);
    } catch (const std::exception &) {
        // A missing keyword table or a lost connection ends the phrase lookup silently;
        // phrases handed over stay.
    }
    // Runs after an error too, so the connection's statements are left reset.
    cursors_.connection.ResetStatements();
}

void TPhraseLookup::ReadPhrases(qint64 keywordTermId, TLanguageSide side, TSmallSet selectedDicts,
                                bool ignoreAccents) {
    TStatement &query = cursors_.connection.Prepare(ignoreAccents ? AccentBlindPhraseStatement(side)
                                                                  : PhraseStatement(side));
    query.Bind(1, keywordTermId);
    TTranslationReader translations = cursors_.Translations();
    for (bool row = query.Step(); row && !sink_.StopRequested(); row = query.Step()) {
        TFind find{query.Int(0), translations.Read(query.Int(0), side)};
        // A phrase with no pair in the selected fields is skipped, but Poll still runs for it.
        if (TTranslationReader::AnySelected(find.rows, selectedDicts)) {
            batch_.Add(std::move(find));
        }
        batch_.Poll();
    }
    batch_.Flush();
}
