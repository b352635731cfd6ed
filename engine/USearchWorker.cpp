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
    runWake_.notify_one();
}

void TSearchWorker::ThreadMain() {
    // Typing stays fluent while a lookup reads: the worker yields to the main thread.
    LowerThisThreadsPriority(1);
    for (;;) {
        {
            std::unique_lock lock(runLock_);
            runWake_.wait(lock, [this] { return runRequested_ || quit_; });
            if (quit_) return;
            runRequested_ = false;
        }
        handedOverInRun_ = false;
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
}

void TSearchWorker::HandOver(std::function<void()> call) {
    std::unique_lock lock(exchange_);
    bodyWake_.wait(lock,
                   [this] { return waitingHandOvers_ < MaxWaitingHandOvers || StopRequested(); });
    if (StopRequested()) return;
    ++waitingHandOvers_;
    const bool first = !handedOverInRun_;
    handedOverInRun_ = true;
    lock.unlock();
    mainThread_.Post([this, call = std::move(call)] { RunHandOver(call); });
    if (!first) return;
    // The user waits for the first find. And the scheduler may wake the main thread on this
    // core, where it would wait for this thread's time slice if this thread read on.
    lock.lock();
    bodyWake_.wait(lock, [this] { return waitingHandOvers_ == 0 || StopRequested(); });
}

void TSearchWorker::Post(std::function<void()> call) {
    mainThread_.Post(std::move(call));
}

bool TSearchWorker::WaitUntil(const std::function<bool()> &ready) {
    std::unique_lock lock(exchange_);
    bodyWake_.wait(lock, [this, &ready] { return StopRequested() || ready(); });
    return !StopRequested();
}

void TSearchWorker::Recheck() {
    {
        // Under the lock, so that a wait between its check and its sleep cannot miss it.
        const std::lock_guard lock(exchange_);
    }
    bodyWake_.notify_all();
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
