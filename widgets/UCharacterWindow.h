#pragma once
#include <QElapsedTimer>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <optional>

#include "widgets/UCharacterFigures.h"
#include "widgets/UShapedWindow.h"

class TCharacterBalloon;

enum class TCharacterAction { Show, Hide, HideFast, Gesture, Speak, DoMagic2 };

// The speech character on the desktop: an animated figure in a window of its own, with a
// speech balloon, that never takes the keyboard focus. One action runs at a time; each that
// runs to its end reports actionFinished once, always from the event loop, and one that is
// cut short reports nothing. Between actions a visible figure idles and blinks.
class TCharacterWindow : public TShapedWindow {
    Q_OBJECT
public:
    // `figureName` is one of CharacterFigureNames().
    explicit TCharacterWindow(const QString &figureName, QWidget *parent = nullptr);

    QString FigureName() const { return figureName_; }

    // Starts an action, cutting short the one running. Show makes the window visible with
    // its entrance (~0.6 s); Hide plays the leaving (~0.5 s), then hides the window;
    // HideFast hides at once; Gesture raises the arm toward the SetGestureTarget point
    // (~0.8 s); Speak moves the mouth for durationMs, the voice's length; DoMagic2 is a magic
    // flourish (~1.2 s) that every figure can play.
    void Perform(TCharacterAction action, int durationMs = 0);
    void SetGestureTarget(QPoint screenPoint);
    // Ends the running action at once, without actionFinished.
    void StopAction();
    bool IsActing() const { return action_.has_value(); }

    // Places the figure; the whole window stays inside the available area of the screen that
    // holds the point.
    void MoveFigureTo(QPoint topLeft);

    // A balloon above the figure (below it near the top of the screen) with the text wrapped
    // in the given font, inside the screen's available area; it follows the figure.
    void ShowBalloon(const QString &text, const QFont &font);
    void HideBalloon();
    bool IsBalloonVisible() const;
    QString BalloonText() const;

    // The frame the figure is drawn in now, for tests and screenshots.
    TFigureFrame CurrentFrame() const { return frame_; }

signals:
    void actionFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Tick();
    void FinishLater();
    void Finish();
    TFigureFrame FrameAt(qint64 elapsedMs) const;
    bool BlinksAt(qint64 lifeMs);
    void Redraw(const TFigureFrame &frame);

    const QString figureName_;
    TCharacterBalloon *balloon_;
    QTimer ticker_;
    std::optional<TCharacterAction> action_;
    int durationMs_ = 0;
    // Counts the actions begun, so that a finish queued for one that was cut short is void.
    int serial_ = 0;
    QElapsedTimer actionClock_;
    QElapsedTimer lifeClock_;
    qint64 nextBlinkMs_ = 0;
    QPoint gestureTarget_;
    bool facingLeft_ = false;
    TFigureFrame frame_;
    // What the picture shows, so that an unchanged frame is not drawn again; 0 = nothing yet.
    qreal drawnScale_ = 0;
    bool drawnFacingLeft_ = false;
};
