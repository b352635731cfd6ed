/*
 * Worker threads queue work under a mutex. Each queued Serve call on the owner's thread runs one
 * item. Run blocks on the condition variable until Serve sets its done flag, which lives on Run's
 * stack.
 */
#include "engine/UMainThreadHandOver.h"

void TMainThreadHandOver::Run(const std::function<void()> &work) {
    bool done = false;
    Queue({work, &done});
    std::unique_lock lock(mutex_);
    served_.wait(lock, [&done] { return done; });
}

void TMainThreadHandOver::Post(std::function<void()> work) {
    Queue({std::move(work), nullptr});
}

void TMainThreadHandOver::Queue(TItem item) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        // Only a push into an empty queue wakes; Serve posts the next wake-up itself while items
        // remain.
        wake = items_.empty();
        items_.push_back(std::move(item));
    }
    if (wake) Wake();
}

void TMainThreadHandOver::Wake() {
    QMetaObject::invokeMethod(this, "Serve", Qt::QueuedConnection);
}

void TMainThreadHandOver::Serve() {
    TItem item;
    {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return;
        item = std::move(items_.front());
        items_.pop_front();
        // While work is queued a wake-up is on its way, also to an event loop the work runs.
        if (!items_.empty()) Wake();
    }
    item.work();
    if (item.done) {
        const std::lock_guard lock(mutex_);
        *item.done = true;
        served_.notify_all();
    }
}
