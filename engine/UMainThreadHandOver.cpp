#include "engine/UMainThreadHandOver.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

TMainThreadHandOver::TMainThreadHandOver(QObject *parent) : QObject(parent) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("Nelze vytvořit rouru pro předávání mezi vlákny.");
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TMainThreadHandOver::Serve);
}

TMainThreadHandOver::~TMainThreadHandOver() {
    notifier_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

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
    {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipe_[1], &wake, 1);
}

void TMainThreadHandOver::Serve() {
    char wakes[64];
    while (::read(pipe_[0], wakes, sizeof wakes) > 0) {
    }
    for (;;) {
        TItem item;
        {
            const std::lock_guard lock(mutex_);
            if (items_.empty()) return;
            item = std::move(items_.front());
            items_.pop_front();
        }
        item.work();
        if (item.done) {
            const std::lock_guard lock(mutex_);
            *item.done = true;
            served_.notify_all();
        }
    }
}
