/*
 * Tests the tree's shared hint window on a view only 160 pixels wide, holding one term too long
 * for it and one that fits. The hint shows the whole text of a clipped entry, wrapped onto several
 * lines and placed inside the tree. It shows nothing for an entry that fits, and it hides once the
 * pointer leaves the text. Each test starts from a fresh fixture, but the hint window is one
 * instance for the whole process.
 */
#include <gmock/gmock.h>

#include <QCursor>
#include <QSignalSpy>
#include <QTest>

#include "engine/UTreeRefresh.h"
#include "shell/UResultTreeView.h"
#include "shell/VTHint.h"
#include "tests/support/TLookupDriver.h"
#include "tests/support/Utf8.h"

namespace {

// Long enough to be clipped at the fixture's width of 160 pixels.
const QString LongText = U("a long entry with many words that cannot fit into a narrow tree");

// A narrow tree with one entry too long for it and one that fits.
class TreeHintTest : public testing::Test {
protected:
    TreeHintTest() {
        longEntry_ = AddTerm(LongText);
        shortEntry_ = AddTerm(U("dog"));
        view_.resize(160, 200);
        view_.show();
    }
    // The hint is a process-wide instance, so hiding it here keeps one test's hint from being seen
    // by the next.
    ~TreeHintTest() override { Hint().Hide(); }

    QModelIndex AddTerm(const QString &text) {
        TNodeRecord record;
        record.termId = static_cast<std::int32_t>(dict_.AddTerm(1, text));
        return driver_.Terms().AddResultNode({}, record);
    }
    static TVTHintWindow &Hint() { return TVTHintWindow::Instance(); }
    QWidget &Client() { return *view_.viewport(); }
    // Moves the pointer into the middle of the node's text, as far as it is shown.
    void PointAt(const QModelIndex &node) {
        const QPoint position = view_.NodeTextRects(node).visible.center();
        // Both the global cursor and a mouse-move event are set: the move triggers the hint, and
        // the hint's later pointer checks read the cursor position.
        QCursor::setPos(Client().mapToGlobal(position));
        QTest::mouseMove(&Client(), position);
    }
    // Only the cursor moves and no event is sent, so a hide can only come from the hint's own
    // pointer checks.
    void PointOutside() { QCursor::setPos(Client().mapToGlobal(QPoint(Client().width() + 50, 0))); }

    TTestDictionary dict_;
    TLookupDriver driver_{dict_};
    // Members are built in declaration order, so dict_ and driver_ must stay declared above the
    // view that uses them.
    TResultTreeView view_{
        driver_.Terms(), driver_.Lookup().Refresh(driver_.Terms()),
        TResultTreeViewContext{[] { return TLanguageSide::Lang1; }, [] { return QString(); },
                               [](int) { return QPixmap(); }}};
    QModelIndex longEntry_;
    QModelIndex shortEntry_;
};

TEST_F(TreeHintTest, AClippedEntryShowsItsWholeTextWrappedInsideTheTree) {
    PointAt(longEntry_);
    ASSERT_TRUE(Hint().IsShown());
    // Joining the wrapped lines with spaces must give LongText back, so the wrap breaks only at
    // spaces and loses nothing else.
    const QStringList lines = Hint().Text().split(U("\r\n"));
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(U(" ")), LongText);

    const QRect client(Client().mapToGlobal(QPoint(0, 0)), Client().size());
    EXPECT_TRUE(client.contains(Hint().Window()->geometry()))
        << testing::PrintToString(Hint().Window()->geometry());
    EXPECT_TRUE(Hint().Window()->isVisible());
    EXPECT_FALSE(Hint().Window()->isActiveWindow());
}

TEST_F(TreeHintTest, OnTheLastRowTheTooltipMovesUpIntoTheTree) {
    for (int i = 0; i < 4; ++i) AddTerm(U("cat"));
    const QModelIndex last = AddTerm(LongText);
    const QRect lastRow = view_.visualRect(last);
    // The frame is the view's height minus the viewport's; adding lastRow.bottom() + 1 makes the
    // viewport end at the last row's bottom pixel, e.g. 200 - 196 + 99 + 1 = 104.
    view_.resize(view_.width(), view_.height() - Client().height() + lastRow.bottom() + 1);

    PointAt(last);
    ASSERT_TRUE(Hint().IsShown());
    const QRect hint = Hint().Window()->geometry();
    EXPECT_LT(hint.top(), Client().mapToGlobal(lastRow.topLeft()).y());
    // The hint must fit above the viewport's last pixel with at least 2 pixels to spare.
    EXPECT_LE(hint.bottom() + 2, Client().mapToGlobal(QPoint(0, Client().height() - 1)).y());
}

TEST_F(TreeHintTest, AnEntryThatFitsShowsNone) {
    PointAt(shortEntry_);
    EXPECT_FALSE(Hint().IsShown());

    // Nor does it keep the tooltip of another entry.
    PointAt(longEntry_);
    ASSERT_TRUE(Hint().IsShown());
    PointAt(shortEntry_);
    EXPECT_FALSE(Hint().IsShown());
}

TEST_F(TreeHintTest, StaysWhileThePointerIsOnTheTextAndHidesOnceItLeaves) {
    PointAt(longEntry_);
    ASSERT_TRUE(Hint().IsShown());
    // Down moves the selection; the hint must survive at least two pointer checks while the
    // pointer stays on the text.
    QSignalSpy pointerChecks(&Hint().PointerCheckTimer(), &QTimer::timeout);
    QTest::keyClick(&view_, Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&pointerChecks] { return pointerChecks.size() >= 2; }));
    EXPECT_TRUE(Hint().IsShown());

    PointOutside();
    EXPECT_TRUE(QTest::qWaitFor([] { return !Hint().IsShown(); }, 2000));
}

}  // namespace
