#include "engine/ULookup.h"

#include <utility>

#include "engine/ULanguages.h"
#include "engine/UPhraseLookup.h"
#include "engine/UTermLookup.h"

namespace {

const QString TermCaptionText = QStringLiteral("Výrazy: ");
const QString PhraseCaptionText = QStringLiteral("Spojení a fráze: ");

// A worker's way to the main thread: its stop test, and finds handed to a synchro handler.
template <typename TSinkBase>
class TWorkerSink : public TSinkBase {
public:
    using TSynchro = std::function<void(const std::vector<TFind> &)>;
    TWorkerSink(TLookup &lookup, TSearchWorker &worker, TSynchro synchro)
        : lookup_(lookup), worker_(worker), synchro_(std::move(synchro)) {}
    bool StopRequested() const override { return worker_.StopRequested(); }
    // The hand-over may run after the body (and this sink) are gone, so it holds its own copy
    // of the handler.
    void HandOver(std::vector<TFind> finds) override {
        worker_.HandOver([synchro = synchro_, finds = std::move(finds)] { synchro(finds); });
    }

protected:
    TLookup &lookup_;
    TSearchWorker &worker_;
    TSynchro synchro_;
};

}  // namespace

// The term worker's further requests. Posted calls may run after the body (and this sink)
// are gone, so they hold the lookup, not the sink.
class TLookup::TTermSink : public TWorkerSink<TTermLookupSink> {
public:
    explicit TTermSink(TLookup &lookup)
        : TWorkerSink(lookup, lookup.termThread_, [&lookup](const std::vector<TFind> &finds) {
              lookup.TermThreadSynchro(finds);
          }) {}
    void Tint(const TTreeTint &tint) override {
        worker_.Post([lookup = &lookup_, tint] { lookup->ApplyTint(tint); });
    }
    void SetEffectiveText(const QString &text) override { lookup_.PublishEffectiveText(text); }
    void SetBusy(bool busy) override {
        worker_.Post([lookup = &lookup_, busy] { lookup->busy_.Set(busy); });
    }
    void ReportError(const QString &message) override {
        worker_.Post([lookup = &lookup_, message] { emit lookup->diagnosticLine(message); });
    }
};

TLookup::TLookup(TFData &data, const TLanguagePair &languages, TLookupSettings &settings,
                 TUserInterface &ui, QObject *parent)
    : QObject(parent),
      data_(data),
      languages_(languages),
      settings_(settings),
      ui_(ui),
      termThread_(bothThread_),
      phraseThread_(bothThread_),
      termTree_(TResultTreeKind::Term, data, languages, settings),
      phraseTree_(TResultTreeKind::Phrase, data, languages, settings),
      grammar_(data),
      termCaption_(TermCaptionText),
      phraseCaption_(PhraseCaptionText) {
    connect(&bothThread_, &TSearchWorkerGroup::started, this, &TLookup::BothThreadStart);
    connect(&bothThread_, &TSearchWorkerGroup::ended, this, &TLookup::BothThreadTerminate);
    connect(&termThread_, &TSearchWorker::started, this, &TLookup::TermThreadStart);
    connect(&termThread_, &TSearchWorker::updated, this, &TLookup::TermThreadUpdate);
    connect(&termThread_, &TSearchWorker::ended, this, &TLookup::TermThreadTerminate);
    // The term worker's errors go to the log; the phrase worker's end its lookup silently.
    connect(&termThread_, &TSearchWorker::handOverFailed, this, &TLookup::diagnosticLine);
    connect(&phraseThread_, &TSearchWorker::started, this, &TLookup::PhraseThreadStart);
    connect(&phraseThread_, &TSearchWorker::updated, this, &TLookup::PhraseThreadUpdate);
    connect(&phraseThread_, &TSearchWorker::ended, this, &TLookup::PhraseThreadTerminate);
    termThread_.SetBody([this] { TermThreadExecute(); });
    phraseThread_.SetBody([this] { PhraseThreadExecute(); });
    connect(&termTree_, &TResultTreeModel::translationLinesAdded, this,
            [this](int count) { params_.termLines += count; });
    connect(&phraseTree_, &TResultTreeModel::translationLinesAdded, this,
            [this](int count) { params_.phraseLines += count; });
}

TLookup::~TLookup() {
    StopSearch();
}

void TLookup::StartSearch(const QString &text) {
    if (text.isEmpty()) return;
    if (IsSearching()) StopSearch();
    searchText_ = text;
    ClearResultTree(termTree_);
    ClearResultTree(phraseTree_);
    termThread_.Start();
    emit searchStarted(text, searchKind_);
}

void TLookup::StopSearch() {
    // Waiting runs the workers' queued calls; the end of a phrase lookup may start the next
    // one, so the stop is repeated until nothing runs.
    ProcessEventsUntil([this] {
        pendingPhraseTermId_.reset();
        bothThread_.Stop();
        return !IsSearching();
    });
}

bool TLookup::IsSearching() const {
    return termThread_.IsRunning() || phraseThread_.IsRunning();
}

void TLookup::StartPhraseLookup(qint64 termId) {
    // Usually called inside a term hand-over, where waiting for the running phrase worker
    // would process events, and with them the term worker's later hand-overs, before this one
    // has returned. So the new lookup starts when the running one has ended.
    if (phraseThread_.IsRunning()) {
        pendingPhraseTermId_ = termId;
        phraseThread_.Stop();
        return;
    }
    params_.phraseKeywordSlot = static_cast<std::int32_t>(termId);
    phraseThread_.Start();
}

void TLookup::AddPhraseFromMenu(const QModelIndex &termNode) {
    if (!termNode.isValid()) return;
    phraseHighlightText_ = termTree_.GetNodeText(termNode);
    StartPhraseLookup(termTree_.GetNodeTermId(termNode));
}

void TLookup::SetSearchKind(int kind) {
    searchKind_ = kind;
    emit searchKindChanged(kind);
}

void TLookup::SetWordRoot(int mode) {
    wordRoot_ = mode;
    emit wordRootChanged(mode);
}

void TLookup::SetDirection(int direction) {
    if (IsSearching()) StopSearch();
    direction_ = direction;
    ClearResultTree(termTree_);
    ClearResultTree(phraseTree_);
    emit directionChanged(direction);
}

TTreeRefresh &TLookup::Refresh(const TResultTreeModel &tree) {
    return &tree == &termTree_ ? termRefresh_ : phraseRefresh_;
}

void TLookup::ClearResultTree(TResultTreeModel &tree) {
    if (&tree == &termTree_) grammar_.Clear();
    tree.Clear();
    Refresh(tree).Repaint();
    SetCaptions(TermCaptionText, PhraseCaptionText);
}

QString TLookup::EffectiveSearchText() const {
    const std::lock_guard lock(effectiveTextLock_);
    return effectiveText_;
}

void TLookup::PublishEffectiveText(const QString &text) {
    const std::lock_guard lock(effectiveTextLock_);
    effectiveText_ = text;
}

void TLookup::SetCaptions(const QString &term, const QString &phrase) {
    if (termCaption_ == term && phraseCaption_ == phrase) return;
    termCaption_ = term;
    phraseCaption_ = phrase;
    emit captionsChanged();
}

void TLookup::ApplyTint(const TTreeTint &tint) {
    termTint_ = tint;
    emit termTintChanged(tint);
}

bool TLookup::HoldBackAllowed() const {
    return !settings_.inForce.Results().UpdateTree() && params_.searchKind != SearchKindAny;
}

void TLookup::BothThreadStart() {
    termRefresh_.StartLookup();
    phraseRefresh_.StartLookup();
    emit searchingChanged(true);
    ui_.SetStatusText(QStringLiteral("Probíhá vyhledávání..."));
    params_.searchText = searchText_;
    params_.direction = static_cast<std::uint8_t>(direction_);
    params_.searchKind = static_cast<std::uint8_t>(searchKind_);
    params_.wordRoot = static_cast<std::uint8_t>(wordRoot_);
    params_.termsAdded = params_.phrasesAdded = params_.termLines = params_.phraseLines = 0;
}

void TLookup::BothThreadTerminate() {
    emit searchingChanged(false);
    ui_.SetStatusText(QString());
    busy_.Set(false);
}

void TLookup::TermThreadStart() {
    params_.termsAdded = 0;
    params_.termLines = 0;
    const int language = params_.direction == 1 ? languages_.Lang2Id() : languages_.Lang1Id();
    termLocaleId_ = Languages::LocaleId(language);
    ClearResultTree(termTree_);
}

void TLookup::TermThreadUpdate() {
    termRefresh_.Progress(params_.termsAdded, HoldBackAllowed());
    if (params_.termLines > 0) {
        SetCaptions(TermCaptionText + QString::number(params_.termLines), phraseCaption_);
    }
}

void TLookup::TermThreadTerminate() {
    SetCaptions(TermCaptionText + QString::number(params_.termLines), phraseCaption_);
    if (!settings_.inForce.Results().UpdateTree()) termRefresh_.Finish();
}

void TLookup::PhraseThreadStart() {
    params_.phrasesAdded = 0;
    params_.phraseLines = 0;
    ClearResultTree(phraseTree_);
}

void TLookup::PhraseThreadUpdate() {
    phraseRefresh_.Progress(params_.phrasesAdded, HoldBackAllowed());
    SetCaptions(termCaption_, PhraseCaptionText + QString::number(params_.phraseLines));
}

void TLookup::PhraseThreadTerminate() {
    SetCaptions(termCaption_, PhraseCaptionText + QString::number(params_.phraseLines));
    if (HoldBackAllowed()) phraseRefresh_.Finish();
    if (const std::optional<qint64> next = std::exchange(pendingPhraseTermId_, std::nullopt)) {
        StartPhraseLookup(*next);
    }
}

// Term worker.
void TLookup::TermThreadExecute() {
    TWorkerCursors &cursors = data_.TermWorker();
    if (!cursors.connection.IsOpen()) return;
    TTermSink sink(*this);
    TTermLookup(cursors, settings_, sink).Execute(params_.Snapshot(), termLocaleId_);
}

// Phrase worker.
void TLookup::PhraseThreadExecute() {
    TWorkerCursors &cursors = data_.PhraseWorker();
    if (!cursors.connection.IsOpen()) return;
    TWorkerSink<TLookupSink> sink(*this, phraseThread_, [this](const std::vector<TFind> &finds) {
        PhraseThreadSynchro(finds);
    });
    TPhraseLookup(cursors, settings_, sink).Execute(params_.phraseKeywordSlot, params_.direction);
}

void TLookup::TermThreadSynchro(const std::vector<TFind> &finds) {
    // The find whose hand-over had begun is added; a stop skips the rest of the run.
    for (size_t i = 0; i < finds.size(); ++i) {
        if (i > 0 && termThread_.StopRequested()) break;
        params_.termIdSlot = static_cast<std::int32_t>(finds[i].id);
        AddTermRoot(finds[i]);
    }
}

void TLookup::PhraseThreadSynchro(const std::vector<TFind> &finds) {
    for (size_t i = 0; i < finds.size(); ++i) {
        if (i > 0 && phraseThread_.StopRequested()) break;
        params_.phraseIdSlot = static_cast<std::int32_t>(finds[i].id);
        AddPhraseRoot(finds[i]);
    }
}

void TLookup::AddTermRoot(const TFind &find) {
    ++params_.termsAdded;
    TNodeRecord record;
    record.termId = static_cast<std::int32_t>(find.id);
    record.side = static_cast<std::uint8_t>(direction_);
    const QModelIndex node = termTree_.AddResultNode({}, record);
    termTree_.EnsureChildren(node, &find.rows);
    if (termTree_.rowCount() != 1) return;
    phraseHighlightText_ = termTree_.GetNodeText(node);
    if (params_.searchKind == SearchKindAny) return;
    grammar_.ShowGrammarInfo(record.side, phraseHighlightText_);
    termTree_.SetExpanded(node, true);
    termRefresh_.Repaint();
    if (settings_.inForce.Results().ShowPhrases()) StartPhraseLookup(find.id);
    if (settings_.inForce.Window().MinimizeOnDeactivate()) emit restoreWindowRequested();
}

void TLookup::AddPhraseRoot(const TFind &find) {
    ++params_.phrasesAdded;
    TNodeRecord record;
    record.termId = static_cast<std::int32_t>(find.id);
    record.side = static_cast<std::uint8_t>(direction_);
    phraseTree_.EnsureChildren(phraseTree_.AddResultNode({}, record), &find.rows);
}
