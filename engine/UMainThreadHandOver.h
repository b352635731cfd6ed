#pragma once
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Lets a worker thread have work done on the thread that owns this object (the main thread),
// which must be processing events. Work runs in the order it was queued. The work passes
// through a standard mutex and only a wake-up without data goes through Qt's event queue, so
// every hand-over is visible to the thread sanitizer (the semaphore of a blocking queued call
// is not). Work that processes events lets the work queued after it run meanwhile.
class TMainThreadHandOver : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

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
    void Wake();
    // Runs the first work queued. Invoked by name: no functor object crosses the threads in
    // Qt's event queue.
    Q_INVOKABLE void Serve();

    std::mutex mutex_;
    std::condition_variable served_;
    std::deque<TItem> items_;
};
