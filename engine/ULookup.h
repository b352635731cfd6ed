#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/UBusyHold.h"
#include "engine/UGrammarInfo.h"
#include "engine/ULookupChannel.h"
#include "engine/USearchWorkerGroup.h"
#include "engine/UUserInterface.h"

// The lookup of the open dictionary: two channels, the term side and the phrase side, each a
// worker with its result tree. A search runs the term lookup on the term worker; its first
// find starts the phrase lookup on the phrase worker. Both get the search's request by value.
// Finds come to the main thread in queued hand-overs, added in order while the worker reads
// on, and become top-level nodes. The phrase worker reads once the term worker has read its
// terms: on two cores the main thread and one worker keep both busy, and the terms are what
// the user waits for. Main thread; only the bodies run on the workers.
//
// Nothing here waits for a stop but StopSearch: a start that arrives while a lookup runs
// becomes the one pending start, which runs when the workers have ended.
class TLookup : public QObject {
    Q_OBJECT
public:
    TLookup(TFData &data, const TLanguagePair &languages, const TSettings &settings,
            TUserInterface &ui, QObject *parent = nullptr);
    // Stops a running search first.
    ~TLookup() override;

    // Looks the text up with the settings in force; an empty text does nothing. While a
    // lookup runs, it is stopped and this one starts when the workers have ended; a later
    // start before then takes its place.
    void StartSearch(const QString &text);
    // Stops both workers and returns when they and their end handlers have run, processing
    // events but no user input while it waits. A pending start is dropped, and so is every
    // start asked for during the wait.
    void StopSearch();
    // Asks both workers to stop and drops a pending start; returns at once. searchingChanged
    // follows when they have ended.
    void RequestStop();
    // A lookup runs, waits to start, or its stop has still to be finished.
    bool IsSearching() const;
    // (Re)starts the phrase lookup of a term; a running one is stopped first and the new one
    // starts as soon as it has ended.
    void StartPhraseLookup(qint64 termId);
    // The phrases of a term node of the term tree (AddPhraseFromMenu).
    void AddPhraseFromMenu(const QModelIndex &termNode);
    // The direction in force changed: a running lookup stops, a pending start is dropped, and
    // both trees and the grammar note are emptied, again once the workers have ended.
    void DirectionChanged();

    // The request of the last lookup started.
    const TSearchParams &Request() const { return termChannel_.Request(); }
    const TLookupChannel &TermChannel() const { return termChannel_; }
    const TLookupChannel &PhraseChannel() const { return phraseChannel_; }
    TResultTreeModel &TermTree() { return termChannel_.Tree(); }
    TResultTreeModel &PhraseTree() { return phraseChannel_.Tree(); }
    TTreeRefresh &Refresh(const TResultTreeModel &tree) { return ChannelOf(tree).Refresh(); }
    TGrammarInfo &Grammar() { return grammar_; }
    // Empties a tree (the term tree also clears the grammar note and its tint) and resets both
    // captions.
    void ClearResultTree(TResultTreeModel &tree);

    // What the last term statement searched for; the term tree highlights it.
    QString EffectiveSearchText() const;
    // What the phrase tree highlights: the text of the term whose phrases it shows.
    const QString &PhraseHighlightText() const { return phraseHighlightText_; }
    const QString &TermCaption() const { return termChannel_.Caption(); }
    const QString &PhraseCaption() const { return phraseChannel_.Caption(); }
    const TTreeTint &TermTint() const { return termTint_; }

signals:
    void searchStarted(const QString &text, TSearchKind searchKind);
    // From the first worker's start to the last one's end: the stop picture, busy status.
    void searchingChanged(bool searching);
    void captionsChanged();
    void termTintChanged(const TTreeTint &tint);
    // An error of the term lookup, one line for the diagnostics log.
    void diagnosticLine(const QString &line);
    // The first find wants the minimised application window restored.
    void restoreWindowRequested();

private:
    class TTermSink;

    TLookupChannel &ChannelOf(const TResultTreeModel &tree);
    bool IsRunning() const;
    TSearchParams RequestFor(const QString &text) const;
    bool ScansForAccents(const TSearchParams &request);
    void Begin(const TSearchParams &request);
    void AfterLastEnd();
    void BothThreadStart();
    void BothThreadTerminate();
    void SearchEnded();
    void TermThreadExecute(const TSearchParams &request, TLookupSink &sink, std::uint32_t localeId);
    void PhraseThreadExecute(const TSearchParams &request, TLookupSink &sink, qint64 termId);
    void PhraseThreadTerminate();
    void TermRootAdded(const QModelIndex &node, const TFind &find);
    void ApplyTint(const TTreeTint &tint);
    void PublishEffectiveText(const QString &text);

    TFData &data_;
    const TLanguagePair &languages_;
    const TSettings &settings_;
    TUserInterface &ui_;
    // The term worker's share of the busy pointer, which the end of a search gives back.
    TBusyHold busy_{ui_, false};

    TSearchWorkerGroup bothThread_;
    TLookupChannel termChannel_;
    TLookupChannel phraseChannel_;
    TGrammarInfo grammar_;

    // The start that waits for the running lookup to end.
    std::optional<TSearchParams> pendingStart_;
    // A phrase lookup waiting for the running one to end.
    std::optional<qint64> pendingPhraseTermId_;
    // The trees are emptied again when the workers stopped for a new direction have ended.
    bool clearWhenEnded_ = false;
    // StopSearch is waiting: starts are dropped.
    bool stopping_ = false;
    // The running lookup ignores accents in a file without their index, so it scans.
    bool scansForAccents_ = false;
    // Whether the file open in a generation of the main connection has the accent index of a
    // term table (Term1, Term2).
    struct TAccentIndexAnswer {
        std::optional<quint64> generation;
        bool hasIndex = false;
    };
    std::array<TAccentIndexAnswer, 2> accentIndex_;

    // The term worker's body runs; the phrase worker reads only once it has returned.
    std::atomic<bool> termReading_{false};
    mutable std::mutex effectiveTextLock_;
    QString effectiveText_;
    QString phraseHighlightText_;
    TTreeTint termTint_;
};
