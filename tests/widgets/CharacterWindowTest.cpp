/*
 * Drives a TCharacterWindow showing Genie through its actions and watches its actionFinished
 * signal with a spy the fixture shares. PerformToTheEnd starts one action and waits up to WaitMs
 * for exactly one more report, so tests can chain actions in turn. Other tests check the window
 * flags, which actions report and when, and how MoveFigureTo clamps the figure into the available
 * screen area. They also check where the balloon child window goes and how it wraps text, that
 * pointing left mirrors the figure, and that the windows are masked on xcb.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "tests/widgets/TImageDifference.h"
#include "widgets/UCharacterBalloon.h"
#include "widgets/UCharacterWindow.h"

namespace {

// Generous: an action takes at most a few seconds.
constexpr int WaitMs = 10000;

QRect ScreenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The array is indexed by the enum's integer value, so its names follow the order of
// TCharacterAction.
std::string Describe(TCharacterAction action) {
    const char *names[] = {"Show", "Hide", "HideFast", "Gesture", "Speak", "DoMagic2"};
    return names[static_cast<int>(action)];
}

class CharacterWindow : public testing::Test {
protected:
    // This member is declared before the spy because the spy takes its address, and members are
    // built in declaration order.
    TCharacterWindow window_{"Genie"};
    QSignalSpy finished_{&window_, &TCharacterWindow::actionFinished};

    // Performs the action and waits for its one actionFinished.
    void PerformToTheEnd(TCharacterAction action, int durationMs = 0) {
        const int before = finished_.count();
        window_.Perform(action, durationMs);
        // The test fails if no report comes within WaitMs; the count check after it also catches a
        // second report that was delivered in the same wait.
        ASSERT_TRUE(finished_.wait(WaitMs)) << Describe(action);
        EXPECT_EQ(finished_.count(), before + 1) << Describe(action);
        EXPECT_FALSE(window_.IsActing()) << Describe(action);
    }

    // The balloon is reached as a child object of the window; the result is null if the window has
    // none.
    TCharacterBalloon *Balloon() { return window_.findChild<TCharacterBalloon *>(); }
};

}  // namespace

TEST_F(CharacterWindow, IsAFramelessToolAboveTheOthersThatNeverTakesTheFocus) {
    const Qt::WindowFlags flags = window_.windowFlags();
    // Only the window-type bits are compared, so the type must be Tool; the hint flags are tested
    // one by one.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window_.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(window_.size(), CharacterFigureSize());
    EXPECT_EQ(window_.FigureName(), "Genie");
    // The balloon is a window of the same kind.
    ASSERT_NE(Balloon(), nullptr);
    EXPECT_EQ(Balloon()->windowFlags(), flags);
    EXPECT_TRUE(Balloon()->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(CharacterWindow, EachActionFinishesOnceInTurn) {
    EXPECT_FALSE(window_.isVisible());
    PerformToTheEnd(TCharacterAction::Show);
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(window_.CurrentFrame().appearance, 1.0);
    window_.SetGestureTarget(window_.geometry().center() + QPoint(300, 0));
    PerformToTheEnd(TCharacterAction::Gesture);
    PerformToTheEnd(TCharacterAction::Speak, 300);
    // Once speaking or the flourish ends, that value of the frame returns to exactly zero.
    EXPECT_EQ(window_.CurrentFrame().mouthOpen, 0.0);
    PerformToTheEnd(TCharacterAction::DoMagic2);
    EXPECT_EQ(window_.CurrentFrame().magic, 0.0);
    PerformToTheEnd(TCharacterAction::Hide);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(finished_.count(), 5);
}

TEST_F(CharacterWindow, ActionsAnimateTheirPartOfTheFrame) {
    const struct {
        TCharacterAction action;
        std::function<bool(const TFigureFrame &)> moving;
    } cases[] = {
        {TCharacterAction::Show, [](const TFigureFrame &f) { return f.appearance < 1; }},
        {TCharacterAction::Gesture, [](const TFigureFrame &f) { return f.pointing > 0.5; }},
        {TCharacterAction::Speak, [](const TFigureFrame &f) { return f.mouthOpen > 0.3; }},
        {TCharacterAction::DoMagic2, [](const TFigureFrame &f) { return f.magic > 0.2; }},
        {TCharacterAction::Hide, [](const TFigureFrame &f) { return f.appearance < 1; }},
    };
    // For each action, a 5 ms timer samples CurrentFrame while PerformToTheEnd spins the event
    // loop, and seen records whether the frame was ever moving. The 2000 ms duration gives the
    // timer many samples.
    for (const auto &c : cases) {
        SCOPED_TRACE(Describe(c.action));
        bool seen = false;
        // The timer and its context object both live for one loop turn only, so one case's lambda
        // never runs during the next case.
        QObject watch;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &watch,
                         [&] { seen = seen || c.moving(window_.CurrentFrame()); });
        poll.start(5);
        PerformToTheEnd(c.action, 2000);
        EXPECT_TRUE(seen);
    }
}

TEST_F(CharacterWindow, HideFastHidesAtOnceAndFinishesFromTheEventLoop) {
    PerformToTheEnd(TCharacterAction::Show);
    window_.ShowBalloon(QStringLiteral("kůň"), QFont());
    // HideFast hides the figure and the balloon during the call, but its report is not sent then:
    // the count stays at Show's one until the event loop runs.
    window_.Perform(TCharacterAction::HideFast);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_FALSE(window_.IsBalloonVisible());
    EXPECT_EQ(finished_.count(), 1);
    ASSERT_TRUE(finished_.wait(WaitMs));
    EXPECT_EQ(finished_.count(), 2);
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(CharacterWindow, SpeakingForNoTimeFinishesFromTheEventLoop) {
    // A zero-length speech still reports later: the window counts as acting, and nothing arrives
    // until wait spins the event loop.
    window_.Perform(TCharacterAction::Speak, 0);
    EXPECT_EQ(finished_.count(), 0);
    EXPECT_TRUE(window_.IsActing());
    ASSERT_TRUE(finished_.wait(WaitMs));
    EXPECT_EQ(finished_.count(), 1);
}

// The first action of each pair would end before the second, so a finish it still sent would
// show in the count.
TEST_F(CharacterWindow, AnActionCutShortReportsNothing) {
    // Each case starts a first action and replaces it at once with a second, and exactly one
    // report must arrive. Afterwards the figure must still be visible, even after HideFast
    // followed by Show or Hide followed by DoMagic2.
    const struct {
        TCharacterAction first;
        int firstMs;
        TCharacterAction second;
        int secondMs;
    } cases[] = {
        {TCharacterAction::Speak, 0, TCharacterAction::Gesture, 0},
        {TCharacterAction::HideFast, 0, TCharacterAction::Show, 0},
        {TCharacterAction::Show, 0, TCharacterAction::Speak, 1500},
        {TCharacterAction::Hide, 0, TCharacterAction::DoMagic2, 0},
        {TCharacterAction::Speak, 200, TCharacterAction::Speak, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Describe(c.first) + " cut short by " + Describe(c.second));
        PerformToTheEnd(TCharacterAction::Show);
        // Clearing the spy after Show makes the count below belong to the pair alone.
        finished_.clear();
        window_.Perform(c.first, c.firstMs);
        window_.Perform(c.second, c.secondMs);
        ASSERT_TRUE(finished_.wait(WaitMs));
        EXPECT_EQ(finished_.count(), 1);
        // A leaving cut short by anything but another leaving leaves the figure there.
        EXPECT_TRUE(window_.isVisible());
    }
}

TEST_F(CharacterWindow, StopActionEndsTheActionWithoutAReport) {
    PerformToTheEnd(TCharacterAction::Show);
    finished_.clear();
    window_.Perform(TCharacterAction::Speak, 0);
    // StopAction ends the speech at once without a report and closes the mouth.
    window_.StopAction();
    EXPECT_FALSE(window_.IsActing());
    EXPECT_EQ(window_.CurrentFrame().mouthOpen, 0.0);
    // Whatever comes next is the only report.
    PerformToTheEnd(TCharacterAction::Gesture);
    EXPECT_EQ(finished_.count(), 1);
}

TEST_F(CharacterWindow, TheFigureStaysInsideTheScreen) {
    const QRect area = ScreenArea();
    const QSize size = window_.size();
    // wanted is the requested top-left corner; expected is that corner clamped so the whole figure
    // lies in area. Because QRect::right() is left + width - 1, the rightmost allowed x is
    // area.right() + 1 - size.width(): an area spanning 0 to 1919 and a figure 200 wide give x =
    // 1720.
    const struct {
        const char *where;
        QPoint wanted;
        QPoint expected;
    } cases[] = {
        {"inside", area.topLeft() + QPoint(50, 60), area.topLeft() + QPoint(50, 60)},
        {"left", QPoint(area.left() - 500, area.top() + 40), QPoint(area.left(), area.top() + 40)},
        {"right", QPoint(area.right() + 500, area.top() + 40),
         QPoint(area.right() + 1 - size.width(), area.top() + 40)},
        {"above", QPoint(area.left() + 30, area.top() - 400), QPoint(area.left() + 30, area.top())},
        {"below", QPoint(area.left() + 30, area.bottom() + 400),
         QPoint(area.left() + 30, area.bottom() + 1 - size.height())},
        {"half off the right", QPoint(area.right() - size.width() / 2, area.top() + 10),
         QPoint(area.right() + 1 - size.width(), area.top() + 10)},
        {"bottom right corner", area.bottomRight(),
         area.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height())},
        {"far top left", QPoint(-100000, -100000), area.topLeft()},
    };
    for (const auto &c : cases) {
        // MoveFigureTo clamps at once: pos() is checked right after the call, without running the
        // event loop.
        window_.MoveFigureTo(c.wanted);
        EXPECT_EQ(window_.pos(), c.expected) << c.where;
        EXPECT_TRUE(area.contains(window_.geometry())) << c.where;
    }
}

TEST_F(CharacterWindow, TheBalloonShowsTheTextBesideTheFigureInsideTheScreen) {
    const QRect area = ScreenArea();
    const QSize size = window_.size();
    const QString text = QStringLiteral("žluťoučký kůň");
    // above tells where the balloon must go: above the figure, except when the figure touches the
    // top of the area, where there is no room and the balloon goes below.
    const struct {
        const char *where;
        QPoint figure;
        bool above;
    } cases[] = {
        {"middle", area.center() - QPoint(size.width() / 2, 0), true},
        {"top left", area.topLeft(), false},
        {"top right", QPoint(area.right(), area.top()), false},
        {"bottom left", QPoint(area.left(), area.bottom()), true},
        {"bottom right", area.bottomRight(), true},
    };
    PerformToTheEnd(TCharacterAction::Show);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        window_.MoveFigureTo(c.figure);
        window_.ShowBalloon(text, QFont(QStringLiteral("DejaVu Sans"), 10));
        EXPECT_TRUE(window_.IsBalloonVisible());
        EXPECT_EQ(window_.BalloonText(), text);
        const QRect balloon = Balloon()->geometry(), figure = window_.geometry();
        EXPECT_TRUE(area.contains(balloon));
        // QRect edges are inclusive, so a shared row counts as intersecting, and the balloon must
        // end at least one pixel before the figure.
        EXPECT_FALSE(balloon.intersects(figure));
        if (c.above)
            EXPECT_LE(balloon.bottom(), figure.top());
        else
            EXPECT_GE(balloon.top(), figure.bottom());
        // Short text in one line, the balloon not much wider than the figure.
        EXPECT_LT(balloon.height(), size.height() / 2);
        EXPECT_LT(balloon.width(), 2 * size.width());
    }
}

TEST_F(CharacterWindow, TheBalloonFollowsTheFigureAndLeavesWithIt) {
    const QRect area = ScreenArea();
    PerformToTheEnd(TCharacterAction::Show);
    window_.MoveFigureTo(area.center());
    window_.ShowBalloon(QStringLiteral("kůň"), QFont());
    // The balloon keeps its offset from the figure: moving the figure by (-40, 30) moves the
    // balloon by the same amount.
    const QPoint before = Balloon()->pos();
    window_.MoveFigureTo(area.center() + QPoint(-40, 30));
    EXPECT_EQ(Balloon()->pos(), before + QPoint(-40, 30));
    window_.HideBalloon();
    EXPECT_FALSE(window_.IsBalloonVisible());
    window_.ShowBalloon(QStringLiteral("kůň"), QFont());
    // Hiding the figure also hides a balloon that is still shown.
    PerformToTheEnd(TCharacterAction::Hide);
    EXPECT_FALSE(window_.IsBalloonVisible());
}

TEST_F(CharacterWindow, LongTextWrapsAndStaysInsideTheScreen) {
    const QRect area = ScreenArea();
    const QString sentence = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy. ");
    const QString oneLongWord(400, QChar(u'ž'));
    PerformToTheEnd(TCharacterAction::Show);
    window_.MoveFigureTo(area.center());
    // The three texts are a few sentences, hundreds of sentences, and one 400-letter word with no
    // break point; each must wrap to more than two lines within half the screen width.
    for (const QString &text : {sentence.repeated(3), sentence.repeated(300), oneLongWord}) {
        SCOPED_TRACE(text.size());
        window_.ShowBalloon(text, QFont(QStringLiteral("DejaVu Sans"), 10));
        const QRect balloon = Balloon()->geometry();
        EXPECT_TRUE(area.contains(balloon));
        EXPECT_LE(balloon.width(), area.width() / 2);
        // A height above two line heights of the same font shows the text was wrapped rather than
        // laid out on one line.
        EXPECT_GT(balloon.height(),
                  2 * QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 10)).height());
        EXPECT_EQ(window_.BalloonText(), text);
    }
}

// A target on the left turns the figure around, and it stays turned until the next gesture.
TEST_F(CharacterWindow, PointingLeftTurnsTheFigureAround) {
    PerformToTheEnd(TCharacterAction::Show);
    window_.MoveFigureTo(ScreenArea().center());
    // Below the face, so that a blink cannot tell the pictures apart.
    const QRect body(0, 60, window_.width(), window_.height() - 60);
    const auto bodyPicture = [&] {
        return window_.grab().toImage().copy(body).convertToFormat(QImage::Format_ARGB32);
    };
    const QImage facingRight = bodyPicture();
    const QImage mirrored = facingRight.mirrored(true, false);
    // The figure must not be symmetric, or the mirror comparisons below could not tell the two
    // directions apart.
    ASSERT_GT(ClearlyDifferentPixels(facingRight, mirrored), 500);
    // A target 200 pixels left of the figure's centre turns the figure around; the next gesture to
    // the right turns it back.
    window_.SetGestureTarget(window_.geometry().center() - QPoint(200, 0));
    PerformToTheEnd(TCharacterAction::Gesture);
    // Anti-aliasing rounds some edge pixels the other way.
    EXPECT_LT(ClearlyDifferentPixels(bodyPicture(), mirrored), 100);
    window_.SetGestureTarget(window_.geometry().center() + QPoint(200, 0));
    PerformToTheEnd(TCharacterAction::Gesture);
    EXPECT_LT(ClearlyDifferentPixels(bodyPicture(), facingRight), 100);
}

// Without a compositor a see-through window shows black: the figure and its balloon are cut
// to their painted pixels instead. Runs under a bare X server.
TEST_F(CharacterWindow, WithoutACompositorTheWindowsAreCutToTheirPictures) {
    // Other platforms skip this test, including offscreen, which the test main sets when no
    // platform is given.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server without a compositor";
    EXPECT_FALSE(window_.testAttribute(Qt::WA_TranslucentBackground));
    PerformToTheEnd(TCharacterAction::Show);
    window_.ShowBalloon(QStringLiteral("kůň"), QFont());
    for (const QWidget *shaped :
         {static_cast<QWidget *>(&window_), static_cast<QWidget *>(Balloon())}) {
        const QRegion mask = shaped->mask();
        EXPECT_FALSE(mask.isEmpty());
        // The mask holds the painted centre but not the top-left corner, so the window is cut to
        // its picture rather than left rectangular.
        EXPECT_FALSE(mask.contains(QPoint(0, 0)));
        EXPECT_TRUE(mask.contains(shaped->rect().center()));
    }
}
