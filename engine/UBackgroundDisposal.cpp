#include "engine/UBackgroundDisposal.h"

#include <utility>

#include "engine/UThreadPriority.h"

TBackgroundDisposal::~TBackgroundDisposal() {
    {
        const std::lock_guard lock(lock_);
        quit_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void TBackgroundDisposal::Dispose(std::shared_ptr<void> garbage) {
    bool many = false;
    {
        const std::lock_guard lock(lock_);
        waiting_.push_back(std::move(garbage));
        if (!thread_.joinable()) thread_ = std::thread(&TBackgroundDisposal::Run, this);
        many = waiting_.size() >= MaxWaiting;
    }
    if (many) return Wake();
    // Waking the thread costs the caller several microseconds, and a tree is mostly cleared
    // just before a lookup starts its worker: the wake-up comes after that.
    if (std::exchange(wakeQueued_, true)) return;
    QMetaObject::invokeMethod(
        &wakeContext_,
        [this] {
            wakeQueued_ = false;
            Wake();
        },
        Qt::QueuedConnection);
}

void TBackgroundDisposal::Wake() {
    wake_.notify_one();
}

void TBackgroundDisposal::Run() {
    // Freeing can wait; the lookup that follows a clear cannot.
    LowerThisThreadsPriority(10);
    std::unique_lock lock(lock_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !waiting_.empty(); });
        std::vector<std::shared_ptr<void>> batch;
        batch.swap(waiting_);
        const bool quit = quit_;
        lock.unlock();
        batch.clear();
        lock.lock();
        if (quit && waiting_.empty()) return;
    }
}
