#include "bench/TPaintWatch.h"

#include <QCoreApplication>
#include <QEvent>

TPaintWatch::TPaintWatch(QWidget &widget, const QElapsedTimer &clock) : clock_(clock) {
    widget.installEventFilter(this);
}

void TPaintWatch::Arm(std::function<bool()> ready) {
    ready_ = std::move(ready);
    paintedNs_ = -1;
}

bool TPaintWatch::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Paint || painting_ || !ready_ || !ready_()) return false;
    // The widget paints here, inside the paint the event loop is delivering (its painter is
    // set up for it), so that the time read after it is that of the paint's end, not its start.
    painting_ = true;
    QCoreApplication::sendEvent(watched, event);
    painting_ = false;
    paintedNs_ = clock_.nsecsElapsed();
    ready_ = nullptr;
    return true;
}
