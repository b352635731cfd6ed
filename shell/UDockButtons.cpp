#include "shell/UDockButtons.h"

#include <QAbstractButton>

namespace {

struct TDockButton {
    const char *objectName;
    const char *action;
};

constexpr TDockButton DockButtons[] = {
    {"qt_dockwidget_floatbutton", "Uvolnit panel "},
    {"qt_dockwidget_closebutton", "Zavřít panel "},
};

}  // namespace

void MakeDockButtonsAccessible(QDockWidget &dock) {
    for (const TDockButton &kind : DockButtons) {
        auto *button = dock.findChild<QAbstractButton *>(QLatin1String(kind.objectName));
        if (button == nullptr) continue;
        button->setFocusPolicy(Qt::TabFocus);
        const auto name = [&dock, button, action = QString::fromUtf8(kind.action)] {
            button->setAccessibleName(action + dock.windowTitle());
        };
        name();
        QObject::connect(&dock, &QDockWidget::windowTitleChanged, button, name);
    }
}
