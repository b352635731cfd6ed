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
    TTermLookup(TWorkerCursors &cursors, TTermLookupSink &sink);

    // TermThreadExecute. localeId orders equally spelt terms (the searched language).
    void Execute(const TSearchParams &request, std::uint32_t localeId);

    // More equally spelt terms than this in one run is an error.
    static constexpr size_t MaxPendingGroup = 101;

private:
    struct TPendingTerm {
        QString text;
        TFind find;
    };

    void Run();
    void ReadRows(const TTermStatement &statement, const QString &currentText, bool showBusy);
    bool StepShowingBusy(TStatement &query, bool showBusy);
    void CollectTerm(const QString &text, TFind find);
    void HandOverPendingGroup();
    void TintFirstMatch(const QString &currentText, const QString &termText);

    TWorkerCursors &cursors_;
    TTermLookupSink &sink_;
    TFindBatch batch_;
    std::vector<TPendingTerm> pending_;
    TSearchParams request_;
    std::uint32_t localeId_ = 0;
    bool found_ = false;
    bool firstMatchTintPending_ = true;
};
