#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/UMainThreadHandOver.h"

class TSearchWorkerGroup;

// Waits on the main thread, processing events but no user input, until done() holds (a worker has
// ended, for instance). Events already posted are delivered first: one may be posted behind the
// very event that waits, where a plain nested processEvents would not deliver it.
// With a timeout in milliseconds it gives up then; false when done() still does not hold.
bool ProcessEventsUntil(const std::function<bool()> &done, int timeoutMs = -1);

// One search worker (the term worker, the phrase worker). Each Start runs the body once on the
// worker's own thread, below normal priority; the thread is made at the first start and waits
// between runs, since starting a thread costs more than a small lookup. Announced on the main
// thread: started before the body runs (after the group's start when it is the group's first
// member), updated every 100 ms while it runs, ended after the body has returned (after the group's
// end when it was the last member). The body reaches the main thread only through HandOver and
// Post.
//
// Everything the body shares with the main thread passes a std::mutex or an atomic: calls and
// the end of a run go through one TMainThreadHandOver, in order, so the exchange is visible to
// ThreadSanitizer although Qt's own locks are not.
class TSearchWorker : public QObject {
    Q_OBJECT
public:
    explicit TSearchWorker(TSearchWorkerGroup &group, QObject *parent = nullptr);
    // Stops a running body, waits for it, processing events, and ends the thread.
    ~TSearchWorker() override;

    // The work of one run; exceptions that leave it are dropped.
    void SetBody(std::function<void()> body) { body_ = std::move(body); }

    // Main thread. Starting a running worker does nothing.
    void Start();
    // Any thread.
    void Stop();
    // True from Start until the end has been announced. Main thread.
    bool IsRunning() const { return running_; }
    // Any thread.
    bool StopRequested() const { return stopRequested_.load(); }

    // Body: queues call, which adds finds, for the main thread and returns, so the body reads
    // on while the main thread adds. It waits while MaxWaitingHandOvers hand-overs have not
    // run yet. Hand-overs that have not begun when a stop is requested are dropped, and a
    // hand-over that throws stops the worker and is announced by handOverFailed. Does nothing
    // when a stop was requested.
    void HandOver(std::function<void()> call);
    // Body: queues call for the main thread; it runs also after a stop.
    void Post(std::function<void()> call);
    // Main thread, before the first start: a run's body begins only once ready() holds too (a
    // state of another thread) or a stop is requested; the thread sleeps until then. ready()
    // is asked on the main thread at Start and on the worker's; whoever makes it hold calls
    // Recheck.
    void SetStartCondition(std::function<bool()> ready) { ready_ = std::move(ready); }
    // Any thread: a run waiting for its start condition asks it again.
    void Recheck();

signals:
    void started();
    void updated();
    void ended();
    void handOverFailed(const QString &message);

private:
    // A hand-over's finds wait in memory; a few runs ahead keep both threads busy.
    static constexpr int MaxWaitingHandOvers = 2;

    void RunHandOver(const std::function<void()> &call);
    void BodyReturned();
    void ThreadMain();

    bool MayBegin() const { return !ready_ || StopRequested() || ready_(); }

    TSearchWorkerGroup &group_;
    std::function<void()> body_;
    std::function<bool()> ready_;
    bool running_ = false;
    std::atomic<bool> stopRequested_{false};
    std::thread thread_;
    QTimer updateTimer_;

    std::mutex runLock_;
    std::condition_variable runWake_;
    bool runRequested_ = false;
    bool quit_ = false;

    TMainThreadHandOver mainThread_;
    std::mutex exchange_;
    // The body waits on it for room for a hand-over.
    std::condition_variable bodyWake_;
    int waitingHandOvers_ = 0;
};
