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

}  // namespace

TPhraseLookup::TPhraseLookup(TWorkerCursors &cursors, TLookupSink &sink)
    : cursors_(cursors), sink_(sink), batch_(sink) {}

void TPhraseLookup::Execute(qint64 keywordTermId, TLanguageSide side, TSmallSet selectedDicts) {
    try {
        const TStopInterrupt interrupt(cursors_.connection, sink_);
        ReadPhrases(keywordTermId, side, selectedDicts);
    } catch (const std::exception &) {
        // A missing keyword table or a lost connection ends the phrase lookup silently;
        // phrases handed over stay.
    }
    cursors_.connection.ResetStatements();
}

void TPhraseLookup::ReadPhrases(qint64 keywordTermId, TLanguageSide side, TSmallSet selectedDicts) {
    TStatement &query = cursors_.connection.Prepare(PhraseStatement(side));
    query.Bind(1, keywordTermId);
    TTranslationReader translations = cursors_.Translations();
    for (bool row = query.Step(); row && !sink_.StopRequested(); row = query.Step()) {
        TFind find{query.Int(0), translations.Read(query.Int(0), side)};
        if (TTranslationReader::AnySelected(find.rows, selectedDicts)) {
            batch_.Add(std::move(find));
        }
        batch_.Poll();
    }
    batch_.Flush();
}
