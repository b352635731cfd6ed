#pragma once
#include <QObject>
#include <QString>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/UBusyHold.h"
#include "engine/UData.h"
#include "engine/UGrammarInfo.h"
#include "engine/ULanguagePair.h"
#include "engine/ULookupSettings.h"
#include "engine/ULookupSink.h"
#include "engine/UResultTreeModel.h"
#include "engine/USearchParams.h"
#include "engine/USearchWorker.h"
#include "engine/USearchWorkerGroup.h"
#include "engine/UTreeRefresh.h"
#include "engine/UUserInterface.h"

// The lookup of the open dictionary: the search state, the two workers (term and phrase) and
// the two result trees. A search runs the term lookup on the term worker; its first find
// starts the phrase lookup on the phrase worker. Finds come to the main thread in queued
// hand-overs, added in order while the worker reads on, and become top-level nodes. Main
// thread; only the bodies run on the workers.
class TLookup : public QObject {
    Q_OBJECT
public:
    TLookup(TFData &data, const TLanguagePair &languages, TLookupSettings &settings,
            TUserInterface &ui, QObject *parent = nullptr);
    // Stops a running search first.
    ~TLookup() override;

    // Stops a running search, clears both trees and starts the term lookup of the text;
    // an empty text does nothing.
    void StartSearch(const QString &text);
    // Stops both workers and returns when they and their end handlers have run, processing
    // events while it waits.
    void StopSearch();
    bool IsSearching() const;
    // (Re)starts the phrase lookup of a term; a running one is stopped first and the new one
    // starts as soon as it has ended.
    void StartPhraseLookup(qint64 termId);
    // The phrases of a term node of the term tree (AddPhraseFromMenu).
    void AddPhraseFromMenu(const QModelIndex &termNode);

    const QString &SearchText() const { return searchText_; }
    int SearchKind() const { return searchKind_; }
    void SetSearchKind(int kind);
    int WordRoot() const { return wordRoot_; }
    void SetWordRoot(int mode);
    int Direction() const { return direction_; }
    // Stops a running search and empties both trees and the grammar note.
    void SetDirection(int direction);

    TResultTreeModel &TermTree() { return termTree_; }
    TResultTreeModel &PhraseTree() { return phraseTree_; }
    TTreeRefresh &Refresh(const TResultTreeModel &tree);
    TGrammarInfo &Grammar() { return grammar_; }
    // Empties a tree (the term tree also clears the grammar note) and resets both captions.
    void ClearResultTree(TResultTreeModel &tree);

    const TSearchParams &Params() const { return params_; }
    // What the last term statement searched for; the term tree highlights it.
    QString EffectiveSearchText() const;
    // What the phrase tree highlights: the text of the term whose phrases it shows.
    const QString &PhraseHighlightText() const { return phraseHighlightText_; }
    const QString &TermCaption() const { return termCaption_; }
    const QString &PhraseCaption() const { return phraseCaption_; }
    const TTreeTint &TermTint() const { return termTint_; }

signals:
    void searchStarted(const QString &text, int searchKind);
    // From the first worker's start to the last one's end: the stop picture, busy status.
    void searchingChanged(bool searching);
    void captionsChanged();
    void termTintChanged(const TTreeTint &tint);
    // An error of the term lookup, one line for the diagnostics log.
    void diagnosticLine(const QString &line);
    void searchKindChanged(int kind);
    void wordRootChanged(int mode);
    void directionChanged(int direction);
    // The first find wants the minimised application window restored.
    void restoreWindowRequested();

private:
    class TTermSink;

    void BothThreadStart();
    void BothThreadTerminate();
    void TermThreadStart();
    void TermThreadUpdate();
    void TermThreadTerminate();
    void PhraseThreadStart();
    void PhraseThreadUpdate();
    void PhraseThreadTerminate();
    void TermThreadExecute();
    void PhraseThreadExecute();
    void TermThreadSynchro(const std::vector<TFind> &finds);
    void PhraseThreadSynchro(const std::vector<TFind> &finds);
    void AddTermRoot(const TFind &find);
    void AddPhraseRoot(const TFind &find);
    void ApplyTint(const TTreeTint &tint);
    void PublishEffectiveText(const QString &text);
    void SetCaptions(const QString &term, const QString &phrase);
    bool HoldBackAllowed() const;

    TFData &data_;
    const TLanguagePair &languages_;
    TLookupSettings &settings_;
    TUserInterface &ui_;
    // The term worker's share of the busy pointer, which the end of a search gives back.
    TBusyHold busy_{ui_, false};

    QString searchText_;
    int searchKind_ = SearchKindBeginning;
    int wordRoot_ = WordRootLeft;
    int direction_ = 0;

    TSearchWorkerGroup bothThread_;
    TSearchWorker termThread_;
    TSearchWorker phraseThread_;
    TSearchParams params_;
    // Taken with the term worker's start: the language of the searched side.
    std::uint32_t termLocaleId_ = 0;
    // A phrase lookup waiting for the running one to end.
    std::optional<qint64> pendingPhraseTermId_;

    TResultTreeModel termTree_;
    TResultTreeModel phraseTree_;
    TTreeRefresh termRefresh_;
    TTreeRefresh phraseRefresh_;
    TGrammarInfo grammar_;

    mutable std::mutex effectiveTextLock_;
    QString effectiveText_;
    QString phraseHighlightText_;
    QString termCaption_;
    QString phraseCaption_;
    TTreeTint termTint_;
};
