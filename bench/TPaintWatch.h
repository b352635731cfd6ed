#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QWidget>
#include <functional>

// When a widget has finished a paint that the event loop gave it, on a clock shared with the
// caller. Once armed, the first paint for which the condition holds is timed at its end; the
// watch then waits to be armed again. Main thread.
class TPaintWatch : public QObject {
public:
    TPaintWatch(QWidget &widget, const QElapsedTimer &clock);

    // ready is asked as each paint begins.
    void Arm(std::function<bool()> ready);
    bool Painted() const { return paintedNs_ >= 0; }
    qint64 PaintedNs() const { return paintedNs_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QElapsedTimer &clock_;
    std::function<bool()> ready_;
    bool painting_ = false;
    qint64 paintedNs_ = -1;
};
