#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Frees what it is given on a thread of its own, so that dropping a large result tree does not
// hold up the next lookup on the main thread. What it frees must not be touched by anyone else.
class TBackgroundDisposal {
public:
    TBackgroundDisposal() = default;
    // Frees what is still waiting and ends the thread.
    ~TBackgroundDisposal();
    TBackgroundDisposal(const TBackgroundDisposal &) = delete;
    TBackgroundDisposal &operator=(const TBackgroundDisposal &) = delete;

    void Dispose(std::shared_ptr<void> garbage);

private:
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<void>> waiting_;
    bool quit_ = false;
    std::thread thread_;
};
