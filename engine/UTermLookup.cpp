#include "engine/UTermLookup.h"

#include <cmath>
#include <stdexcept>

#include "engine/UAccentFolding.h"
#include "engine/UCollation.h"
#include "engine/UStopInterrupt.h"
#include "engine/UTermTrigrams.h"
#include "engine/UTextRules.h"

namespace {

// The index range also holds neighbours that differ in an accent ("cart" for "ča").
bool Passes(TTermCheck check, const QString &term, const QString &text) {
    switch (check) {
        case TTermCheck::BeginsIgnoringCase:
            return TermQuery::BeginsWithIgnoringCase(term, text);
        case TTermCheck::BeginsIgnoringAccents:
            return AccentFolding::PrefixLength(term, text) >= 0;
        case TTermCheck::None:
            break;
    }
    return true;
}

// Rounds to the nearest integer, halves to the even neighbour.
int RoundedShare(int part, int whole) {
    return static_cast<int>(std::nearbyint(255.0 * part / whole));
}

}  // namespace

TTermLookup::TTermLookup(TWorkerCursors &cursors, TTermLookupSink &sink, int patternWalk)
    : cursors_(cursors), sink_(sink), patternWalk_(patternWalk), batch_(sink) {}

void TTermLookup::Execute(const TSearchParams &request, std::uint32_t localeId) {
    request_ = request;
    localeId_ = localeId;
    pending_.clear();
    found_ = false;
    firstMatchTintPending_ = true;
    sink_.Tint(TTreeTint::Window());

    QString error;
    try {
        const TStopInterrupt interrupt(cursors_.connection, sink_);
        Run();
    } catch (const TDatabaseError &failure) {
        if (!TStopInterrupt::IsInterruption(failure)) error = failure.Message();
    } catch (const std::exception &failure) {
        error = QString::fromUtf8(failure.what());
    }
    // Terms that left the pending group before the error still reach the tree.
    batch_.Flush();
    cursors_.connection.ResetStatements();
    if (!error.isEmpty()) sink_.ReportError(error);
}

void TTermLookup::Run() {
    const TLanguageSide side = SearchedSide(request_.direction);
    QString current = request_.text;
    const int initialLength = TermQuery::CharacterCount(current);
    int cuts = 0;
    while (!found_ && !current.isEmpty() && !sink_.StopRequested()) {
        if (request_.searchKind == TSearchKind::Beginning) {
            const TTermStatement statement = TermQuery::BeginningStatement(
                side, current, request_.sort, request_.ignoreDiacritics);
            sink_.SetEffectiveText(statement.effectiveText);
            ReadRows(statement, current, false);
        } else if (request_.searchKind == TSearchKind::Pattern) {
            const bool trigramIndex =
                TermTrigrams::HasIndex(cursors_.connection, TermTableOf(side));
            const TTermStatement statement = TermQuery::PatternStatement(
                side, current, request_.sort, trigramIndex, request_.ignoreDiacritics);
            sink_.SetEffectiveText(statement.effectiveText);
            found_ = true;
            // A pattern without pieces finds nothing rather than everything or an error.
            if (!statement.sql.isEmpty() && request_.sort && patternWalk_ > 0) {
                ReadSortedPattern(side, current, trigramIndex);
            } else if (!statement.sql.isEmpty()) {
                ReadRows(statement, current, true);
            }
        }
        HandOverPendingGroup();
        batch_.Flush();
        if (found_ || sink_.StopRequested() || request_.wordRoot == TWordRoot::Off) break;
        const int t = RoundedShare(cuts, initialLength);
        sink_.Tint(TTreeTint::Rgb(255, 255 - t, 255 - t));
        ++cuts;
        current = request_.wordRoot == TWordRoot::Left ? TermQuery::WithoutLastCharacter(current)
                                                       : TermQuery::WithoutFirstCharacter(current);
    }
}

void TTermLookup::ReadRows(const TTermStatement &statement, const QString &currentText,
                           bool showBusy) {
    TStatement &query = cursors_.connection.Prepare(statement.sql);
    for (int i = 0; i < statement.values.size(); ++i) query.Bind(i + 1, statement.values[i]);
    TTranslationReader translations = cursors_.Translations();
    for (bool row = StepShowingBusy(query, showBusy); row && !sink_.StopRequested();
         row = query.Step()) {
        const QString text = query.Text(0);
        if (!Passes(statement.check, text, currentText)) {
            batch_.Poll();
            continue;
        }
        TakeRow(text, query.Int(1), currentText, translations);
    }
}

void TTermLookup::ReadSortedPattern(TLanguageSide side, const QString &currentText,
                                    bool trigramIndex) {
    // The sorted statement sorts every match before its first row: on a large dictionary a
    // common piece keeps the first screen waiting. The term index has the same order, and its
    // first rows hold the first matches of a common piece; a rare one gets the statement.
    const TTermStatement walk =
        TermQuery::PatternWalkStatement(side, currentText, request_.ignoreDiacritics);
    TStatement &query = cursors_.connection.Prepare(walk.sql);
    for (int i = 0; i < walk.values.size(); ++i) query.Bind(i + 1, walk.values[i]);
    TTranslationReader translations = cursors_.Translations();
    TTermPosition last;
    int walked = 0;
    int shown = 0;
    bool rest = true;
    // One term past the screen closes the group of equal spellings of its last term.
    while (walked < patternWalk_ && shown <= FirstScreen && !sink_.StopRequested()) {
        if (!(walked == 0 ? StepShowingBusy(query, true) : query.Step())) {
            rest = false;
            break;
        }
        ++walked;
        last = {query.Text(0), query.Int(1)};
        if (query.Int(2) == 0) {
            batch_.Poll();
            continue;
        }
        if (TakeRow(last.term, last.id, currentText, translations)) ++shown;
    }
    query.Reset();
    if (!rest || walked == 0 || sink_.StopRequested()) return;
    // The screen goes now, not after the sort; a group of equal spellings may go on in the rest.
    batch_.Flush();
    ReadRows(TermQuery::PatternStatementAfter(side, currentText, trigramIndex,
                                              request_.ignoreDiacritics, last),
             currentText, true);
}

bool TTermLookup::TakeRow(const QString &text, qint64 id, const QString &currentText,
                          TTranslationReader &translations) {
    // The rows that decide whether the term is shown are its children, read here once.
    TFind find{id, translations.Read(id, SearchedSide(request_.direction))};
    const bool shown = TTranslationReader::AnySelected(find.rows, request_.selectedDicts);
    if (shown) {
        found_ = true;
        CollectTerm(text, std::move(find));
        if (request_.searchKind == TSearchKind::Beginning) TintFirstMatch(currentText, text);
    }
    batch_.Poll();
    return shown;
}

bool TTermLookup::StepShowingBusy(TStatement &query, bool showBusy) {
    if (!showBusy) return query.Step();
    sink_.SetBusy(true);
    try {
        const bool row = query.Step();
        sink_.SetBusy(false);
        return row;
    } catch (...) {
        sink_.SetBusy(false);
        throw;
    }
}

void TTermLookup::TintFirstMatch(const QString &currentText, const QString &termText) {
    if (!firstMatchTintPending_) return;
    firstMatchTintPending_ = false;
    const int searched = TermQuery::CharacterCount(currentText);
    const int term = TermQuery::CharacterCount(termText);
    if (searched < term) sink_.Tint(TTreeTint::Rgb(255, 255, RoundedShare(searched, term)));
}

void TTermLookup::CollectTerm(const QString &text, TFind find) {
    if (!pending_.empty() && TextRules::CompareIgnoringCase(text, pending_.front().text) != 0) {
        HandOverPendingGroup();
    }
    if (pending_.size() >= MaxPendingGroup) {
        throw std::length_error(
            QStringLiteral("Příliš mnoho stejně psaných výrazů „%1“ (nejvýše %2).")
                .arg(text)
                .arg(MaxPendingGroup)
                .toStdString());
    }
    pending_.push_back({text, std::move(find)});
}

void TTermLookup::HandOverPendingGroup() {
    // Exchange sort: each position takes the smallest of the rest, by the language's collation.
    for (size_t i = 0; i + 1 < pending_.size(); ++i) {
        for (size_t j = i + 1; j < pending_.size(); ++j) {
            if (CompareInLanguage(localeId_, pending_[i].text, pending_[j].text) == 1) {
                std::swap(pending_[i], pending_[j]);
            }
        }
    }
    for (TPendingTerm &term : pending_) {
        if (sink_.StopRequested()) break;
        if (term.find.id > 0) batch_.Add(std::move(term.find));
    }
    pending_.clear();
}
