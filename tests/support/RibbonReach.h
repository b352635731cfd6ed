#pragma once
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "widgets/URibbonTab.h"

// Whether the widget is visible and no ancestor up to area cuts any of it off.
inline bool ShownWhole(const QWidget &widget, const QWidget &area) {
    if (!widget.isVisible()) return false;
    for (const QWidget *a = widget.parentWidget(); a; a = a->parentWidget()) {
        if (!a->rect().contains(QRect(widget.mapTo(a, QPoint(0, 0)), widget.size()))) return false;
        if (a == &area) return true;
    }
    return false;
}

inline bool IsOwnedBy(const QObject *object, const QObject *owner) {
    for (; object; object = object->parent())
        if (object == owner) return true;
    return false;
}

// The buttons of the tab's visible actions and the given widgets that can be seen whole
// neither on the tab nor in the drop-down of their collapsed group. Each drop-down is opened
// for the look by a click on its button and closed again.
inline QStringList UnreachableControls(TRibbonTab &tab, const QList<QWidget *> &widgets) {
    QStringList faults;
    for (int i = 0; i < tab.GroupCount(); ++i) {
        TRibbonGroup &group = tab.Group(i);
        QList<QWidget *> controls;
        for (QToolButton *button : group.findChildren<QToolButton *>())
            // Exactly tool buttons: a line edit's own icon buttons are no controls of the group.
            if (button->metaObject() == &QToolButton::staticMetaObject && button->defaultAction() &&
                button->defaultAction()->isVisible() && !qobject_cast<QMenu *>(button->window()))
                controls << button;
        for (QWidget *widget : widgets)
            if (IsOwnedBy(widget, &group)) controls << widget;
        if (group.IsCollapsed()) {
            QTest::mouseClick(&group.CollapsedButton(), Qt::LeftButton);
            if (!QTest::qWaitForWindowExposed(&group.DropDown())) faults << group.Caption();
        }
        const QWidget *area =
            group.IsCollapsed() ? static_cast<QWidget *>(&group.DropDown()) : &tab;
        for (QWidget *control : controls)
            if (!ShownWhole(*control, *area))
                faults << group.Caption() + QStringLiteral(": ") +
                              (control->objectName().isEmpty() ? control->metaObject()->className()
                                                               : control->objectName());
        group.DropDown().hide();
    }
    return faults;
}

// How many groups from the end are collapsed, or -1 when the collapsed ones are not the last.
inline int CollapsedTail(TRibbonTab &tab) {
    int tail = 0;
    for (int i = 0; i < tab.GroupCount(); ++i) {
        if (tab.Group(i).IsCollapsed())
            ++tail;
        else if (tail > 0)
            return -1;
    }
    return tail;
}
