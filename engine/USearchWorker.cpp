#include "engine/USearchWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <exception>
#include <utility>

#include "engine/USearchWorkerGroup.h"
#include "engine/UThreadPriority.h"

namespace {

constexpr int UpdateIntervalMs = 100;

}  // namespace

bool ProcessEventsUntil(const std::function<bool()> &done, int timeoutMs) {
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    // Wakes the wait below when the time is up.
    QTimer wake;
    wake.setSingleShot(true);
    if (timeoutMs >= 0) wake.start(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::sendPostedEvents();
        if (done()) return true;
        // A click or a key now would act on a state that is about to change.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

TSearchWorker::TSearchWorker(TSearchWorkerGroup &group, QObject *parent)
    : QObject(parent), group_(group) {
    group_.Add(*this);
    updateTimer_.setInterval(UpdateIntervalMs);
    connect(&updateTimer_, &QTimer::timeout, this, &TSearchWorker::updated);
}

TSearchWorker::~TSearchWorker() {
    ProcessEventsUntil([this] {
        Stop();
        return !running_;
    });
    {
        const std::lock_guard lock(runLock_);
        quit_ = true;
    }
    runWake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void TSearchWorker::Start() {
    if (running_) return;
    group_.MemberStarting();
    running_ = true;
    stopRequested_ = false;
    emit started();
    updateTimer_.start();
    if (!thread_.joinable()) thread_ = std::thread(&TSearchWorker::ThreadMain, this);
    {
        const std::lock_guard lock(runLock_);
        runRequested_ = true;
    }
    // Asked after the request, so that a Recheck in between is not lost. A thread woken to
    // find its run may not begin yet would only take a core from the thread it waits for.
    if (MayBegin()) runWake_.notify_one();
}

void TSearchWorker::ThreadMain() {
    // Typing stays fluent while a lookup reads: the worker yields to the main thread.
    LowerThisThreadsPriority(1);
    for (;;) {
        {
            std::unique_lock lock(runLock_);
            runWake_.wait(lock, [this] { return (runRequested_ && MayBegin()) || quit_; });
            if (quit_) return;
            runRequested_ = false;
        }
        try {
            if (body_) body_();
        } catch (...) {
            // An error that leaves the body ends the run silently.
        }
        // Behind every call the body queued.
        mainThread_.Post([this] { BodyReturned(); });
    }
}

void TSearchWorker::BodyReturned() {
    updateTimer_.stop();
    running_ = false;
    group_.MemberEnded();
    emit ended();
}

void TSearchWorker::Stop() {
    {
        // Under the lock, so that a hand-over waiting for room cannot miss it.
        const std::lock_guard lock(exchange_);
        stopRequested_ = true;
    }
    bodyWake_.notify_all();
    // A run waiting for its start condition begins, and finds the stop.
    if (ready_) Recheck();
}

void TSearchWorker::HandOver(std::function<void()> call) {
    std::unique_lock lock(exchange_);
    bodyWake_.wait(lock,
                   [this] { return waitingHandOvers_ < MaxWaitingHandOvers || StopRequested(); });
    if (StopRequested()) return;
    ++waitingHandOvers_;
    lock.unlock();
    // No waiting for the main thread to add the first finds: that wait and the wake-up after it
    // cost more than a small lookup reads meanwhile, and the main thread, of higher priority,
    // does not wait for this one's time slice.
    mainThread_.Post([this, call = std::move(call)] { RunHandOver(call); });
}

void TSearchWorker::Post(std::function<void()> call) {
    mainThread_.Post(std::move(call));
}

void TSearchWorker::Recheck() {
    bool waiting = false;
    {
        // Under the lock, so that a thread between its check and its sleep cannot miss it.
        const std::lock_guard lock(runLock_);
        waiting = runRequested_;
    }
    if (waiting) runWake_.notify_one();
}

void TSearchWorker::RunHandOver(const std::function<void()> &call) {
    if (!StopRequested()) {
        try {
            call();
        } catch (const std::exception &error) {
            Stop();
            emit handOverFailed(QString::fromUtf8(error.what()));
        } catch (...) {
            Stop();
            emit handOverFailed(QStringLiteral("Neznámá chyba."));
        }
    }
    {
        const std::lock_guard lock(exchange_);
        --waitingHandOvers_;
    }
    bodyWake_.notify_one();
}
