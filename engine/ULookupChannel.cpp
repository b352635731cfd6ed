/*
 * Runs one lookup side on the main thread: Start gives the worker a body that reports through a
 * TSink, whose hand-overs come back as AddFinds calls that add top-level nodes to the tree. The
 * worker's started, updated and ended signals reset the counters, pass progress to the refresh and
 * write the translation-line count, summed from the tree's signal, into the caption.
 */
#include "engine/ULookupChannel.h"

#include <utility>

// The body's way to the main thread. A hand-over may run after the body (and this sink) are
// gone, so it holds the channel, not the sink.
class TLookupChannel::TSink : public TLookupSink {
public:
    explicit TSink(TLookupChannel &channel) : channel_(channel) {}
    bool StopRequested() const override { return channel_.worker_.StopRequested(); }
    void HandOver(std::vector<TFind> finds) override {
        channel_.worker_.HandOver(
            [channel = &channel_, finds = std::move(finds)] { channel->AddFinds(finds); });
    }

private:
    TLookupChannel &channel_;
};

TLookupChannel::TLookupChannel(TResultTreeKind kind, QString captionText, TSearchWorkerGroup &group,
                               TFData &data, const TLanguagePair &languages,
                               const TSettings &settings, QObject *parent)
    : QObject(parent),
      captionText_(std::move(captionText)),
      settings_(settings),
      worker_(group),
      tree_(kind, data, languages, settings),
      caption_(captionText_) {
    connect(&worker_, &TSearchWorker::started, this, &TLookupChannel::WorkerStarted);
    connect(&worker_, &TSearchWorker::updated, this, &TLookupChannel::WorkerUpdated);
    connect(&worker_, &TSearchWorker::ended, this, &TLookupChannel::WorkerEnded);
    connect(&tree_, &TResultTreeModel::translationLinesAdded, this,
            [this](int count) { lines_ += count; });
}

void TLookupChannel::Start(const TSearchParams &request, TBody body) {
    if (worker_.IsRunning()) return;
    request_ = request;
    // The lambda keeps its own copy of the request, so the body never reads request_ from the
    // worker thread.
    worker_.SetBody([this, request, body = std::move(body)] {
        TSink sink(*this);
        body(request, sink);
    });
    worker_.Start();
}

void TLookupChannel::Clear() {
    tree_.Clear();
    refresh_.Repaint();
}

void TLookupChannel::StartLookup() {
    refresh_.StartLookup();
    rootsAdded_ = 0;
    lines_ = 0;
}

void TLookupChannel::WorkerStarted() {
    rootsAdded_ = 0;
    lines_ = 0;
    tree_.SetSelectedDicts(request_.selectedDicts);
    if (started) started();
}

void TLookupChannel::WorkerUpdated() {
    refresh_.Progress(rootsAdded_, HoldBackAllowed());
    // E.g. with lines_ 0 and countFromFirstUpdate false the caption keeps its bare text; with
    // lines_ 12 it becomes captionText_ followed by 12.
    if (countFromFirstUpdate || lines_ > 0) SetCaption(captionText_ + QString::number(lines_));
}

void TLookupChannel::WorkerEnded() {
    SetCaption(captionText_ + QString::number(lines_));
    // Finish is called only when the tree is not updated during the run, the same setting that
    // HoldBackAllowed checks.
    if (!settings_.Results().UpdateTree()) refresh_.Finish();
}

bool TLookupChannel::HoldBackAllowed() const {
    return !settings_.Results().UpdateTree() && request_.searchKind != TSearchKind::Pattern;
}

void TLookupChannel::AddFinds(const std::vector<TFind> &finds) {
    // The find whose hand-over had begun is added; a stop skips the rest of the run.
    for (size_t i = 0; i < finds.size(); ++i) {
        // E.g. three finds with a stop requested while the first is added: only the first is added
        // and rootsAdded_ grows by 1.
        if (i > 0 && worker_.StopRequested()) break;
        ++rootsAdded_;
        TNodeRecord record;
        record.termId = static_cast<std::int32_t>(finds[i].id);
        record.side = SearchedSide(request_.direction);
        const QModelIndex node = tree_.AddResultNode({}, record);
        tree_.EnsureChildren(node, &finds[i].rows);
        if (rootAdded) rootAdded(node, finds[i]);
    }
}

void TLookupChannel::SetCaption(const QString &caption) {
    // Unchanged text emits no captionChanged, so repeated updates with the same count send no
    // signal.
    if (caption_ == caption) return;
    caption_ = caption;
    emit captionChanged();
}
