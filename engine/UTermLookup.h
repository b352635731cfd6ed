#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/UData.h"
#include "engine/UFindBatch.h"
#include "engine/ULookupSink.h"
#include "engine/USearchParams.h"
#include "engine/UTermQuery.h"

// The term lookup of one search (the body of the term worker): builds the statement for the
// search kind, reads the matching terms through the worker's own cursors, keeps those with a
// pair in the selected subject fields, orders equally spelt terms by the language's collation
// and hands them to the main thread; in word-root mode it retries with a shorter text.
// An error ends the lookup and goes to the sink as one line; terms handed over stay.
class TTermLookup {
public:
    // A sorted pattern lookup reads its first terms from the term index in order, at most
    // this many index rows, before its statement sorts the rest.
    static constexpr int DefaultPatternWalk = 2000;

    // patternWalk: 0 sorts every match before the first is handed over.
    TTermLookup(TWorkerCursors &cursors, TTermLookupSink &sink,
                int patternWalk = DefaultPatternWalk);

    // TermThreadExecute. localeId orders equally spelt terms (the searched language).
    void Execute(const TSearchParams &request, std::uint32_t localeId);

    // More equally spelt terms than this in one run is an error.
    static constexpr size_t MaxPendingGroup = 101;
    // The terms of a first screen of the tree.
    static constexpr int FirstScreen = 50;

private:
    struct TPendingTerm {
        QString text;
        TFind find;
    };

    void Run();
    void ReadRows(const TTermStatement &statement, const QString &currentText, bool showBusy);
    void ReadSortedPattern(TLanguageSide side, const QString &currentText, bool trigramIndex);
    // Whether the term goes to the tree.
    bool TakeRow(const QString &text, qint64 id, const QString &currentText,
                 TTranslationReader &translations);
    bool StepShowingBusy(TStatement &query, bool showBusy);
    void CollectTerm(const QString &text, TFind find);
    void HandOverPendingGroup();
    void TintFirstMatch(const QString &currentText, const QString &termText);

    TWorkerCursors &cursors_;
    TTermLookupSink &sink_;
    int patternWalk_;
    TFindBatch batch_;
    std::vector<TPendingTerm> pending_;
    TSearchParams request_;
    std::uint32_t localeId_ = 0;
    bool found_ = false;
    bool firstMatchTintPending_ = true;
};
