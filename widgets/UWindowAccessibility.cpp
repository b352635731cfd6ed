/*
 * Installs an accessibility factory that gives Window role only to top-level windows whose nearest
 * Qt class is plain QWidget. For any other object it returns null, leaving it to Qt's usual
 * handling.
 */
#include "widgets/UWindowAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// The nearest of the object's classes that is Qt's own.
const QMetaObject *QtClassOf(const QObject &object) {
    const QMetaObject *meta = object.metaObject();
    while (meta != nullptr && meta->className()[0] != 'Q') meta = meta->superClass();
    return meta;
}

QAccessibleInterface *PlainWindowInterface(const QString &, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr || !widget->isWindow() ||
        QtClassOf(*widget) != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void InstallWindowAccessibility() {
    QAccessible::installFactory(PlainWindowInterface);
}
