#include <gmock/gmock.h>

#include <QWidget>

#include "tests/support/QtPrinters.h"
#include "widgets/UHalvesLayout.h"

namespace {

// A half pixel left over goes to the even height, not always to the same item.
TEST(HalvesLayout, TheUpperItemTakesHalfTheHeightRoundedToEvenAndTheLowerTheRest) {
    struct Case {
        int height;
        int upper;
    };
    const Case cases[] = {{100, 50}, {101, 50}, {103, 52}, {2, 1}, {1, 0}, {0, 0}};
    QWidget panel;
    auto *layout = new THalvesLayout(&panel);
    auto *upper = new QWidget(&panel);
    auto *lower = new QWidget(&panel);
    layout->addWidget(upper);
    layout->addWidget(lower);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        layout->setGeometry(QRect(5, 10, 80, c.height));
        EXPECT_EQ(upper->geometry(), QRect(5, 10, 80, c.upper));
        EXPECT_EQ(lower->geometry(), QRect(5, 10 + c.upper, 80, c.height - c.upper));
    }
}

}  // namespace
