/*
 * Tests TBusyHold, which shows the busy pointer while at least one holder holds it. Each holder
 * counts once, so a repeated start, a repeated end or an end without a start never hides the
 * pointer while the other holder still holds. Destroying a holder releases it.
 */
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "engine/UBusyHold.h"
#include "tests/support/TRecordingUserInterface.h"

namespace {

TEST(BusyHold, PointerShowsWhileAnyHolderHoldsIt) {
    struct Step {
        int holder;
        bool held;
        bool shownAfter;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"nested", {{0, true, true}, {1, true, true}, {1, false, true}, {0, false, false}}},
        {"crossed", {{0, true, true}, {1, true, true}, {0, false, true}, {1, false, false}}},
        {"an end without a start", {{0, true, true}, {1, false, true}, {0, false, false}}},
        {"a repeated end",
         {{0, true, true}, {1, true, true}, {1, false, true}, {1, false, true}, {0, false, false}}},
        {"a repeated start", {{0, true, true}, {0, true, true}, {0, false, false}}},
    };
    for (const Case &c : cases) {
        TRecordingUserInterface ui;
        // The one-argument form holds on construction, as the second test shows. With false, each
        // holder waits for its first Set before it counts.
        std::array<TBusyHold, 2> holders{TBusyHold(ui, false), TBusyHold(ui, false)};
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step &step = c.steps[i];
            holders[step.holder].Set(step.held);
            EXPECT_EQ(ui.busyNow, step.shownAfter) << c.name << ", step " << i;
        }
    }
}

TEST(BusyHold, AHolderThatGoesLetsGo) {
    TRecordingUserInterface ui;
    {
        const TBusyHold outer(ui);
        { const TBusyHold inner(ui); }
        EXPECT_TRUE(ui.busyNow);
    }
    EXPECT_FALSE(ui.busyNow);
}

}  // namespace
