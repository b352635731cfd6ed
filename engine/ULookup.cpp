#include "engine/ULookup.h"

#include <QScopeGuard>
#include <utility>

#include "engine/UAccentIndex.h"
#include "engine/ULanguages.h"
#include "engine/UPhraseLookup.h"
#include "engine/UTermLookup.h"

// The term worker's way to the main thread: the channel's hand-overs plus the term lookup's
// further requests. Posted calls may run after the body (and this sink) are gone, so they
// hold the lookup, not the sink.
class TLookup::TTermSink : public TTermLookupSink {
public:
    TTermSink(TLookup &lookup, TLookupSink &channel)
        : lookup_(lookup), channel_(channel), worker_(lookup.termChannel_.Worker()) {}
    bool StopRequested() const override { return channel_.StopRequested(); }
    void HandOver(std::vector<TFind> finds) override { channel_.HandOver(std::move(finds)); }
    void Tint(const TTreeTint &tint) override {
        // Every call wakes the main thread; a tint the tree already has is not worth it.
        if (tint == shownTint_) return;
        shownTint_ = tint;
        worker_.Post([lookup = &lookup_, tint] { lookup->ApplyTint(tint); });
    }
    void SetEffectiveText(const QString &text) override { lookup_.PublishEffectiveText(text); }
    void SetBusy(bool busy) override {
        worker_.Post([lookup = &lookup_, busy] { lookup->busy_.Set(busy); });
    }
    void ReportError(const QString &message) override {
        worker_.Post([lookup = &lookup_, message] { emit lookup->diagnosticLine(message); });
    }

private:
    TLookup &lookup_;
    TLookupSink &channel_;
    TSearchWorker &worker_;
    // A lookup starts on a cleared tree, which has the window colour.
    TTreeTint shownTint_ = TTreeTint::Window();
};

TLookup::TLookup(TFData &data, const TLanguagePair &languages, const TSettings &settings,
                 TUserInterface &ui, QObject *parent)
    : QObject(parent),
      data_(data),
      languages_(languages),
      settings_(settings),
      ui_(ui),
      termChannel_(TResultTreeKind::Term, QStringLiteral("Výrazy: "), bothThread_, data, languages,
                   settings),
      phraseChannel_(TResultTreeKind::Phrase, QStringLiteral("Spojení a fráze: "), bothThread_,
                     data, languages, settings),
      grammar_(data) {
    phraseChannel_.countFromFirstUpdate = true;
    phraseChannel_.Worker().SetStartCondition([this] { return !termReading_; });
    termChannel_.started = [this] { ClearResultTree(TermTree()); };
    phraseChannel_.started = [this] { ClearResultTree(PhraseTree()); };
    termChannel_.rootAdded = [this](const QModelIndex &node, const TFind &find) {
        TermRootAdded(node, find);
    };
    connect(&phraseChannel_.Worker(), &TSearchWorker::ended, this, &TLookup::PhraseThreadTerminate);
    for (TLookupChannel *channel : {&termChannel_, &phraseChannel_}) {
        connect(channel, &TLookupChannel::captionChanged, this, &TLookup::captionsChanged);
    }
    connect(&bothThread_, &TSearchWorkerGroup::started, this, &TLookup::BothThreadStart);
    connect(&bothThread_, &TSearchWorkerGroup::ended, this, &TLookup::BothThreadTerminate);
    // The term worker's errors go to the log; the phrase worker's end its lookup silently.
    connect(&termChannel_.Worker(), &TSearchWorker::handOverFailed, this, &TLookup::diagnosticLine);
}

TLookup::~TLookup() {
    StopSearch();
}

void TLookup::StartSearch(const QString &text) {
    if (text.isEmpty() || stopping_) return;
    const TSearchParams request = RequestFor(text);
    if (IsRunning()) {
        RequestStop();
        pendingStart_ = request;
        return;
    }
    // Between the end and the start that was waiting for it, the newer text wins.
    pendingStart_.reset();
    Begin(request);
}

void TLookup::StopSearch() {
    const bool wasStopping = std::exchange(stopping_, true);
    pendingStart_.reset();
    // Waiting runs the workers' queued calls; the end of a phrase lookup may start the next
    // one, so the stop is repeated until nothing runs.
    ProcessEventsUntil([this] {
        pendingPhraseTermId_.reset();
        bothThread_.Stop();
        return !IsRunning();
    });
    stopping_ = wasStopping;
}

void TLookup::RequestStop() {
    pendingStart_.reset();
    pendingPhraseTermId_.reset();
    bothThread_.Stop();
}

bool TLookup::IsSearching() const {
    return IsRunning() || pendingStart_.has_value() || clearWhenEnded_;
}

bool TLookup::IsRunning() const {
    return termChannel_.IsRunning() || phraseChannel_.IsRunning();
}

void TLookup::StartPhraseLookup(qint64 termId) {
    // Usually called inside a term hand-over, where waiting for the running phrase worker
    // would process events, and with them the term worker's later hand-overs, before this one
    // has returned. So the new lookup starts when the running one has ended.
    if (phraseChannel_.IsRunning()) {
        pendingPhraseTermId_ = termId;
        phraseChannel_.Stop();
        return;
    }
    phraseChannel_.Start(termChannel_.Request(),
                         [this, termId](const TSearchParams &request, TLookupSink &sink) {
                             PhraseThreadExecute(request, sink, termId);
                         });
}

void TLookup::AddPhraseFromMenu(const QModelIndex &termNode) {
    if (!termNode.isValid()) return;
    phraseHighlightText_ = TermTree().GetNodeText(termNode);
    StartPhraseLookup(TermTree().GetNodeTermId(termNode));
}

void TLookup::DirectionChanged() {
    if (IsRunning()) clearWhenEnded_ = true;
    RequestStop();
    ClearResultTree(TermTree());
    ClearResultTree(PhraseTree());
}

TLookupChannel &TLookup::ChannelOf(const TResultTreeModel &tree) {
    return &tree == &termChannel_.Tree() ? termChannel_ : phraseChannel_;
}

void TLookup::ClearResultTree(TResultTreeModel &tree) {
    if (&tree == &TermTree()) {
        grammar_.Clear();
        // An empty tree says nothing about a match, so it keeps no tint.
        if (!(termTint_ == TTreeTint::Window())) ApplyTint(TTreeTint::Window());
    }
    ChannelOf(tree).Clear();
    termChannel_.ResetCaption();
    phraseChannel_.ResetCaption();
}

QString TLookup::EffectiveSearchText() const {
    const std::lock_guard lock(effectiveTextLock_);
    return effectiveText_;
}

void TLookup::PublishEffectiveText(const QString &text) {
    const std::lock_guard lock(effectiveTextLock_);
    effectiveText_ = text;
}

void TLookup::ApplyTint(const TTreeTint &tint) {
    termTint_ = tint;
    emit termTintChanged(tint);
}

TSearchParams TLookup::RequestFor(const QString &text) const {
    const TSearchSettings &search = settings_.Search();
    return {text,
            search.Direction(),
            search.SearchKind(),
            search.WordRoot(),
            search.Sort(),
            settings_.SubjectFields().SelectedDicts(),
            search.IgnoreDiacritics()};
}

void TLookup::Begin(const TSearchParams &request) {
    ClearResultTree(TermTree());
    ClearResultTree(PhraseTree());
    scansForAccents_ = ScansForAccents(request);
    const std::uint32_t localeId =
        Languages::LocaleId(languages_.LangId(SearchedSide(request.direction)));
    termChannel_.Start(request, [this, localeId](const TSearchParams &params, TLookupSink &sink) {
        TermThreadExecute(params, sink, localeId);
    });
    emit searchStarted(request.text, request.searchKind);
}

bool TLookup::ScansForAccents(const TSearchParams &request) {
    TConnection &connection = data_.Connection();
    if (!request.ignoreDiacritics || request.searchKind != TSearchKind::Beginning ||
        !connection.IsOpen()) {
        return false;
    }
    // Asked once per open file: a file gets its index when it is opened writable, and a query
    // at every lookup would hold up its start.
    const TTermTable table = TermTableOf(SearchedSide(request.direction));
    TAccentIndexAnswer &answer = accentIndex_[table == TTermTable::Term1 ? 0 : 1];
    if (!answer.generation || *answer.generation != connection.Generation()) {
        answer = {connection.Generation(), AccentIndex::HasIndex(connection, table)};
    }
    return !answer.hasIndex;
}

void TLookup::AfterLastEnd() {
    // A lookup started in between comes back here when it ends.
    if (IsRunning()) return;
    if (std::exchange(clearWhenEnded_, false)) {
        ClearResultTree(TermTree());
        ClearResultTree(PhraseTree());
    }
    if (std::optional<TSearchParams> next = std::exchange(pendingStart_, std::nullopt)) {
        Begin(*next);
        return;
    }
    SearchEnded();
}

void TLookup::BothThreadStart() {
    termChannel_.StartLookup();
    phraseChannel_.StartLookup();
    emit searchingChanged(true);
    ui_.SetStatusText(scansForAccents_
                          ? QStringLiteral("Probíhá vyhledávání bez diakritiky, pomalejší: "
                                           "slovník jen pro čtení nemá jeho rejstřík...")
                          : QStringLiteral("Probíhá vyhledávání..."));
}

void TLookup::BothThreadTerminate() {
    if (pendingStart_ || clearWhenEnded_) {
        // After the last worker's own end handler, which still runs after this one.
        QMetaObject::invokeMethod(this, &TLookup::AfterLastEnd, Qt::QueuedConnection);
        return;
    }
    SearchEnded();
}

void TLookup::SearchEnded() {
    emit searchingChanged(false);
    // The user should know why such lookups are slow in this file.
    ui_.SetStatusText(scansForAccents_
                          ? QStringLiteral("Slovník jen pro čtení nemá rejstřík pro hledání bez "
                                           "diakritiky, hledá se pomaleji.")
                          : QString());
    busy_.Set(false);
}

void TLookup::PhraseThreadTerminate() {
    if (const std::optional<qint64> next = std::exchange(pendingPhraseTermId_, std::nullopt)) {
        StartPhraseLookup(*next);
    }
}

// Term worker.
void TLookup::TermThreadExecute(const TSearchParams &request, TLookupSink &sink,
                                std::uint32_t localeId) {
    TWorkerCursors &cursors = data_.TermWorker();
    if (!cursors.connection.IsOpen()) return;
    termReading_ = true;
    const auto done = qScopeGuard([this] {
        termReading_ = false;
        phraseChannel_.Worker().Recheck();
    });
    TTermSink termSink(*this, sink);
    TTermLookup(cursors, termSink).Execute(request, localeId);
}

// Phrase worker.
void TLookup::PhraseThreadExecute(const TSearchParams &request, TLookupSink &sink, qint64 termId) {
    TWorkerCursors &cursors = data_.PhraseWorker();
    if (!cursors.connection.IsOpen()) return;
    TPhraseLookup(cursors, sink)
        .Execute(termId, SearchedSide(request.direction), request.selectedDicts,
                 request.ignoreDiacritics);
}

void TLookup::TermRootAdded(const QModelIndex &node, const TFind &find) {
    TResultTreeModel &terms = TermTree();
    if (terms.rowCount() != 1) return;
    phraseHighlightText_ = terms.GetNodeText(node);
    const TSearchParams &request = termChannel_.Request();
    if (request.searchKind == TSearchKind::Pattern) return;
    grammar_.ShowGrammarInfo(SearchedSide(request.direction), phraseHighlightText_);
    terms.SetExpanded(node, true);
    termChannel_.Refresh().Repaint();
    if (settings_.Results().ShowPhrases()) StartPhraseLookup(find.id);
    if (settings_.Window().MinimizeOnDeactivate()) emit restoreWindowRequested();
}
