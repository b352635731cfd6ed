/*
 * Turns a widget into a drop target by filtering its drag events: every drag is accepted as a
 * copy, and every drop passes its text, or an empty string, to the callback. The filter object is
 * a child of the widget, so it lives exactly as long as the widget.
 */
#include "shell/UTextDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

TTextDropTarget::TTextDropTarget(QWidget &target, std::function<void(const QString &)> dropped)
    : QObject(&target), dropped_(std::move(dropped)) {
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

bool TTextDropTarget::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            // Returning true keeps the widget's own drag handlers from seeing the event.
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QMimeData *data = drop->mimeData();
            dropped_(data != nullptr && data->hasText() ? data->text() : QString());
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}
