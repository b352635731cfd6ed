/*
 * Animates one speech character in a shaped window. Perform starts an action, and a 33 ms ticker
 * redraws the figure at the moment FrameAt derives from the action clock until the action's length
 * has passed. Then Finish clears the action and emits actionFinished. A separate life clock drives
 * random blinks. serial_ grows on each StopAction, so a delayed finish queued for an action since
 * replaced does nothing. Redraw skips painting when frame, scale and facing are unchanged. The
 * window owns the balloon and places it by its own geometry.
 */
#include "widgets/UCharacterWindow.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>

#include "widgets/UCharacterBalloon.h"

namespace {

// About thirty frames a second.
constexpr int TickMs = 33;
// How long the eyes stay closed in a blink.
constexpr int BlinkMs = 150;

// Lengths in milliseconds. Speak takes the caller's duration, with a negative one made 0; a length
// of 0 finishes through FinishLater without ticking.
int ActionLength(TCharacterAction action, int durationMs) {
    switch (action) {
        case TCharacterAction::Show:
            return 600;
        case TCharacterAction::Hide:
            return 500;
        case TCharacterAction::HideFast:
            return 0;
        case TCharacterAction::Gesture:
            return 800;
        case TCharacterAction::Speak:
            return std::max(0, durationMs);
        case TCharacterAction::DoMagic2:
            return 1200;
    }
    return 0;
}

// 0 before `from`, 1 after `to`, a straight line between.
double Ramp(double t, double from, double to) {
    // Callers pass from < to.
    return std::clamp((t - from) / (to - from), 0.0, 1.0);
}

// Syllables of about a fifth of a second, some wider than others; the mouth closes over the
// last tenth of a second.
double MouthAt(qint64 ms, int lengthMs) {
    // At 100 ms the syllable is 1, at 0 or 200 ms it is 0. Stress swings between 0.4 and 1.0 over
    // 730 ms. Closing falls over the last 100 ms: with a length of 1000, at 950 ms it is 0.5.
    const double syllable = 0.5 - 0.5 * qCos(2 * M_PI * ms / 200.0);
    const double stress = 0.7 + 0.3 * qSin(2 * M_PI * ms / 730.0);
    const double closing = std::clamp((lengthMs - ms) / 100.0, 0.0, 1.0);
    return syllable * stress * closing;
}

qint64 BlinkGap() {
    // A gap of 2500 to 4999 ms.
    return QRandomGenerator::global()->bounded(2500, 5000);
}

// Only exactly equal values count as the same frame, which lets Redraw skip the paint.
bool SameFrame(const TFigureFrame &a, const TFigureFrame &b) {
    return a.appearance == b.appearance && a.pointing == b.pointing && a.mouthOpen == b.mouthOpen &&
           a.eyesClosed == b.eyesClosed && a.magic == b.magic;
}

}  // namespace

TCharacterWindow::TCharacterWindow(const QString &figureName, QWidget *parent)
    : TShapedWindow(parent), figureName_(figureName), balloon_(new TCharacterBalloon(this)) {
    ticker_.setInterval(TickMs);
    connect(&ticker_, &QTimer::timeout, this, &TCharacterWindow::Tick);
    lifeClock_.start();
    nextBlinkMs_ = BlinkGap();
    Redraw(frame_);
}

void TCharacterWindow::Perform(TCharacterAction action, int durationMs) {
    // Ends any running action first, voiding its pending finish and drawing the resting frame.
    StopAction();
    action_ = action;
    durationMs_ = ActionLength(action, durationMs);
    actionClock_.start();
    switch (action) {
        case TCharacterAction::Show:
            // Drawn at appearance 0 before show, so the full figure does not flash up.
            Redraw(FrameAt(0));
            show();
            break;
        case TCharacterAction::HideFast:
            hide();
            break;
        case TCharacterAction::Gesture:
            // Facing is set once, when the gesture starts, from the target against the window's
            // centre.
            facingLeft_ = gestureTarget_.x() < geometry().center().x();
            break;
        default:
            break;
    }
    if (durationMs_ == 0)
        FinishLater();
    else
        ticker_.start();
}

void TCharacterWindow::SetGestureTarget(QPoint screenPoint) {
    gestureTarget_ = screenPoint;
}

void TCharacterWindow::StopAction() {
    ++serial_;
    // The serial grows even with no action, so any queued FinishLater is voided.
    if (!action_) return;
    action_.reset();
    Redraw(FrameAt(0));
}

void TCharacterWindow::MoveFigureTo(QPoint topLeft) {
    move(KeptOnScreen(QRect(topLeft, size())));
    // The balloon follows only while shown.
    if (balloon_->isVisible()) balloon_->PlaceBy(geometry());
}

void TCharacterWindow::ShowBalloon(const QString &text, const QFont &font) {
    balloon_->SetText(text, font);
    balloon_->PlaceBy(geometry());
    balloon_->show();
}

void TCharacterWindow::HideBalloon() {
    balloon_->hide();
}

bool TCharacterWindow::IsBalloonVisible() const {
    return balloon_->isVisible();
}

QString TCharacterWindow::BalloonText() const {
    return balloon_->Text();
}

void TCharacterWindow::showEvent(QShowEvent *event) {
    TShapedWindow::showEvent(event);
    // Ticks even with no action, so a shown figure keeps blinking.
    ticker_.start();
}

void TCharacterWindow::hideEvent(QHideEvent *event) {
    HideBalloon();
    TShapedWindow::hideEvent(event);
}

void TCharacterWindow::Tick() {
    if (action_ && actionClock_.elapsed() >= durationMs_) {
        Finish();
        return;
    }
    // The ticker stops only once the window is both idle and hidden.
    if (!action_ && !isVisible()) {
        ticker_.stop();
        return;
    }
    Redraw(FrameAt(action_ ? actionClock_.elapsed() : 0));
}

// A finish that must not come from inside Perform waits for the event loop.
void TCharacterWindow::FinishLater() {
    QTimer::singleShot(0, this, [this, serial = serial_] {
        // A Perform or StopAction before the event loop runs changes serial_, and this finish is
        // dropped.
        if (serial == serial_ && action_) Finish();
    });
}

void TCharacterWindow::Finish() {
    // Needs a current action; both callers check for one.
    const TCharacterAction finished = *action_;
    action_.reset();
    // Hide hides the window only after its fade has finished.
    if (finished == TCharacterAction::Hide) hide();
    Redraw(FrameAt(0));
    emit actionFinished();
}

TFigureFrame TCharacterWindow::FrameAt(qint64 elapsedMs) const {
    TFigureFrame frame;
    // t runs from 0 to 1; a zero length gives 1 at once.
    const double t = durationMs_ > 0 ? std::min(1.0, double(elapsedMs) / durationMs_) : 1.0;
    if (action_) {
        switch (*action_) {
            case TCharacterAction::Show:
                frame.appearance = t;
                break;
            case TCharacterAction::Hide:
                frame.appearance = 1 - t;
                break;
            case TCharacterAction::Gesture:
                // Up, a moment held toward the target, down again.
                frame.pointing = std::min(Ramp(t, 0, 0.3), 1 - Ramp(t, 0.75, 1));
                break;
            case TCharacterAction::Speak:
                frame.mouthOpen = MouthAt(elapsedMs, durationMs_);
                break;
            case TCharacterAction::DoMagic2:
                frame.magic = t;
                break;
            case TCharacterAction::HideFast:
                break;
        }
    }
    return frame;
}

bool TCharacterWindow::BlinksAt(qint64 lifeMs) {
    // With the next blink at 3000, the eyes are closed from 3000 to 3149 ms; at 3150 a new gap is
    // drawn from then.
    if (lifeMs >= nextBlinkMs_ + BlinkMs) nextBlinkMs_ = lifeMs + BlinkGap();
    return lifeMs >= nextBlinkMs_;
}

void TCharacterWindow::Redraw(const TFigureFrame &wanted) {
    TFigureFrame frame = wanted;
    // A hidden window never blinks. The blink state is part of the frame compared below, so a
    // blink starting or ending forces a repaint.
    frame.eyesClosed = isVisible() && BlinksAt(lifeClock_.elapsed());
    const qreal scale = devicePixelRatioF();
    if (drawnScale_ == scale && drawnFacingLeft_ == facingLeft_ && SameFrame(frame, frame_)) return;
    frame_ = frame;
    drawnScale_ = scale;
    drawnFacingLeft_ = facingLeft_;
    const QSize size = CharacterFigureSize();
    QImage picture = BlankPicture(size);
    QPainter painter(&picture);
    if (facingLeft_) {
        // A target on the left turns the figure around, so its raised arm points there.
        painter.translate(size.width(), 0);
        painter.scale(-1, 1);
    }
    PaintCharacterFigure(painter, figureName_, frame);
    painter.end();
    SetPicture(picture);
}
