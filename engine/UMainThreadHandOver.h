#pragma once
#include <QObject>
#include <QSocketNotifier>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// Lets a worker thread have work done on the thread that owns this object (the main thread),
// which must be processing events. The work passes through a standard mutex and a pipe wakes
// the owner's event loop, so every hand-over is visible to the thread sanitizer (the
// semaphore of a blocking queued call is not).
class TMainThreadHandOver : public QObject {
    Q_OBJECT
public:
    explicit TMainThreadHandOver(QObject *parent = nullptr);
    ~TMainThreadHandOver() override;

    // Worker side: runs the work on the owner's thread and returns when it is done.
    void Run(const std::function<void()> &work);
    // Worker side: queues the work and returns at once.
    void Post(std::function<void()> work);

private:
    struct TItem {
        std::function<void()> work;
        bool *done;  // null when nobody waits
    };

    void Queue(TItem item);
    void Serve();

    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::mutex mutex_;
    std::condition_variable served_;
    std::deque<TItem> items_;
};
