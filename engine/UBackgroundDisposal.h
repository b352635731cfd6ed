#pragma once
#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Frees what it is given on a thread of its own, so that dropping a large result tree does not
// hold up the next lookup on the main thread. What it frees must not be touched by anyone else.
// Used on one thread, which processes events: the freeing thread is woken once the event that
// gave it something has been handled.
class TBackgroundDisposal {
public:
    TBackgroundDisposal() = default;
    // Frees what is still waiting and ends the thread.
    ~TBackgroundDisposal();
    TBackgroundDisposal(const TBackgroundDisposal &) = delete;
    TBackgroundDisposal &operator=(const TBackgroundDisposal &) = delete;

    void Dispose(std::shared_ptr<void> garbage);

private:
    // Past this many, the thread is woken at once: the caller may not process events soon.
    static constexpr size_t MaxWaiting = 16;

    void Wake();
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<void>> waiting_;
    bool quit_ = false;
    std::thread thread_;
    // The caller's thread only.
    QObject wakeContext_;
    bool wakeQueued_ = false;
};
