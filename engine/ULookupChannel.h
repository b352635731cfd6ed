#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "engine/ULookupSink.h"
#include "engine/UResultTreeModel.h"
#include "engine/USearchParams.h"
#include "engine/USearchWorker.h"
#include "engine/UTreeRefresh.h"

class TSearchWorkerGroup;

// One half of a lookup (the term side or the phrase side): its worker, the result tree the
// worker's finds become top-level nodes of, the tree's refresh, and the panel caption with the
// tree's translation lines. Main thread; only the body runs on the worker.
class TLookupChannel : public QObject {
    Q_OBJECT
public:
    // What a body gets: the request it runs, by value, and its way to the main thread.
    using TBody = std::function<void(const TSearchParams &request, TLookupSink &sink)>;

    TLookupChannel(TResultTreeKind kind, QString captionText, TSearchWorkerGroup &group,
                   TFData &data, const TLanguagePair &languages, const TSettings &settings,
                   QObject *parent = nullptr);

    // Runs the body once on the worker for the request; does nothing while the worker runs.
    void Start(const TSearchParams &request, TBody body);
    void Stop() { worker_.Stop(); }
    bool IsRunning() const { return worker_.IsRunning(); }
    // The request of the last start.
    const TSearchParams &Request() const { return request_; }

    TSearchWorker &Worker() { return worker_; }
    TResultTreeModel &Tree() { return tree_; }
    TTreeRefresh &Refresh() { return refresh_; }
    // Empties the tree and repaints it; the caption stays.
    void Clear();
    // The caption without a count.
    void ResetCaption() { SetCaption(captionText_); }
    // The group's start: the first screen and the counters of a new lookup.
    void StartLookup();

    // "Výrazy: " or "Spojení a fráze: ", followed by the translation lines once counted.
    const QString &Caption() const { return caption_; }
    int RootsAdded() const { return rootsAdded_; }
    int Lines() const { return lines_; }

    // Called when the worker starts, after the counters are reset (the lookup clears the tree).
    std::function<void()> started;
    // Called for every top-level node as it is added.
    std::function<void(const QModelIndex &node, const TFind &find)> rootAdded;
    // The caption shows the count from the first update on, also while it is 0.
    bool countFromFirstUpdate = false;

signals:
    void captionChanged();

private:
    class TSink;

    void AddFinds(const std::vector<TFind> &finds);
    void WorkerStarted();
    void WorkerUpdated();
    void WorkerEnded();
    bool HoldBackAllowed() const;
    void SetCaption(const QString &caption);

    const QString captionText_;
    const TSettings &settings_;
    TSearchWorker worker_;
    TResultTreeModel tree_;
    TTreeRefresh refresh_;
    TSearchParams request_;
    int rootsAdded_ = 0;
    int lines_ = 0;
    QString caption_;
};
