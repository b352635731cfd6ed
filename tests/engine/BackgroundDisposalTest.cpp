#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

#include "engine/UBackgroundDisposal.h"
#include "tests/support/TestWait.h"

namespace {

// Counts its destructions and tells whether one ran on the thread that made it.
struct TTracked {
    explicit TTracked(std::atomic<int> &freed, std::atomic<int> &freedHere)
        : freed_(freed), freedHere_(freedHere) {}
    ~TTracked() {
        ++freed_;
        if (std::this_thread::get_id() == owner_) ++freedHere_;
    }
    std::atomic<int> &freed_;
    std::atomic<int> &freedHere_;
    std::thread::id owner_ = std::this_thread::get_id();
};

TEST(BackgroundDisposalTest, FreesEverythingOffTheCallersThreadAndBeforeItEnds) {
    std::atomic<int> freed{0};
    std::atomic<int> freedHere{0};
    {
        TBackgroundDisposal disposal;
        for (int i = 0; i < 100; ++i) {
            disposal.Dispose(std::make_shared<TTracked>(freed, freedHere));
        }
    }
    EXPECT_EQ(freed, 100);
    EXPECT_EQ(freedHere, 0);
}

// The thread is woken only after the event that disposed, and must be woken then: a tree
// cleared while the program waits for input would otherwise stay in memory.
TEST(BackgroundDisposalTest, FreesOnceTheCallerHasHandledItsEvent) {
    std::atomic<int> freed{0};
    std::atomic<int> freedHere{0};
    TBackgroundDisposal disposal;
    // The first disposal also starts the thread, which then finds it without being woken.
    disposal.Dispose(std::make_shared<TTracked>(freed, freedHere));
    ASSERT_TRUE(QTest::qWaitFor([&freed] { return freed == 1; }, TestWaitMs));
    disposal.Dispose(std::make_shared<TTracked>(freed, freedHere));
    EXPECT_TRUE(QTest::qWaitFor([&freed] { return freed == 2; }, TestWaitMs));
    EXPECT_EQ(freedHere, 0);
}

}  // namespace
