#include "engine/USearchWorker.h"

#include <QCoreApplication>

#include <utility>

#include "engine/USearchWorkerGroup.h"
#include "engine/UThreadPriority.h"

namespace {

constexpr int UpdateIntervalMs = 100;

}  // namespace

void ProcessEventsUntil(const std::function<bool()> &done) {
    while (!done()) {
        QCoreApplication::sendPostedEvents();
        if (done()) return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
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
        try {
            if (body_) body_();
        } catch (...) {
            // An error that leaves the body ends the run silently.
        }
        // Releasing the lock publishes what the body wrote; BodyReturned takes it.
        { const std::lock_guard lock(runLock_); }
        QMetaObject::invokeMethod(this, "BodyReturned", Qt::QueuedConnection);
    }
}

void TSearchWorker::BodyReturned() {
    { const std::lock_guard lock(runLock_); }
    RunPosted();
    updateTimer_.stop();
    running_ = false;
    group_.MemberEnded();
    emit ended();
}

void TSearchWorker::HandOver(const std::function<void()> &call) {
    if (StopRequested()) return;
    {
        const std::lock_guard lock(exchange_);
        handOverCall_ = &call;
        handOverError_ = nullptr;
    }
    QMetaObject::invokeMethod(this, "RunHandOver", Qt::BlockingQueuedConnection);
    std::exception_ptr error;
    {
        const std::lock_guard lock(exchange_);
        handOverCall_ = nullptr;
        error = std::exchange(handOverError_, nullptr);
    }
    if (error) std::rethrow_exception(error);
}

void TSearchWorker::RunHandOver() {
    RunPosted();
    const std::function<void()> *call = nullptr;
    {
        const std::lock_guard lock(exchange_);
        call = handOverCall_;
    }
    std::exception_ptr error;
    try {
        if (call != nullptr) (*call)();
    } catch (...) {
        error = std::current_exception();
    }
    // Publishes what the call wrote before the worker reads on.
    const std::lock_guard lock(exchange_);
    handOverError_ = error;
}

void TSearchWorker::Post(std::function<void()> call) {
    bool wake = false;
    {
        const std::lock_guard lock(exchange_);
        wake = posted_.empty();
        posted_.push_back(std::move(call));
    }
    if (wake) QMetaObject::invokeMethod(this, "RunPosted", Qt::QueuedConnection);
}

void TSearchWorker::RunPosted() {
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(exchange_);
        calls.swap(posted_);
    }
    for (const auto &call : calls) call();
}
