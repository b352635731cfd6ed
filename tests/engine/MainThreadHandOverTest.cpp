#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <thread>
#include <vector>

#include "engine/UMainThreadHandOver.h"
#include "engine/USearchWorker.h"
#include "tests/support/TestWait.h"
#include "tests/support/Utf8.h"

using testing::ElementsAre;

namespace {

// Work that waits on the main thread, processing events, must not hold back the work queued
// behind it: what it waits for may be that work. Both are queued before the main thread
// serves either, so the second finds the queue already busy.
TEST(MainThreadHandOver, WorkThatWaitsProcessingEventsLetsTheLaterWorkRun) {
    TMainThreadHandOver handOver;
    std::vector<QString> calls;
    bool laterRan = false;
    std::thread worker([&] {
        handOver.Post([&] {
            calls.push_back(U("waiting"));
            QElapsedTimer waited;
            waited.start();
            // Bounded, so that a fault fails the test instead of hanging it.
            while (!laterRan && waited.elapsed() < 10'000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            }
            calls.push_back(U("waited"));
        });
        handOver.Post([&] {
            calls.push_back(U("later"));
            laterRan = true;
        });
    });
    worker.join();
    ASSERT_TRUE(ProcessEventsUntil([&] { return calls.size() == 3; }, TestWaitMs));
    EXPECT_THAT(calls, ElementsAre(U("waiting"), U("later"), U("waited")));
}

}  // namespace
