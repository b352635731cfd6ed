/*
 * Names a dock panel's float and close title-bar buttons after the panel's caption and lets Tab
 * reach them. A helper object is parented to the dock, so it lives and dies with it. It watches
 * for caption, feature and floating changes and for the dock's style and show events, and it names
 * the buttons again after each. Changes that can make Qt restyle the buttons are handled one
 * event-loop turn later.
 */
#include "shell/UDockButtons.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

struct TDockButton {
    const char *objectName;
    const char *action;
};

// Each entry pairs the object name Qt gives a title-bar button with the text put before the
// caption; the trailing space keeps the two apart.
constexpr TDockButton DockButtons[] = {
    {"qt_dockwidget_floatbutton", "Uvolnit panel "},
    {"qt_dockwidget_closebutton", "Zavřít panel "},
};

// Qt gives the buttons its own names again whenever it restyles them (a new skin, a panel
// floated or docked, new features), so the names are given after each of those.
class TDockButtonNames : public QObject {
public:
    explicit TDockButtonNames(QDockWidget &dock) : QObject(&dock), dock_(dock) {
        dock.installEventFilter(this);
        connect(&dock, &QDockWidget::windowTitleChanged, this, &TDockButtonNames::Give);
        connect(&dock, &QDockWidget::featuresChanged, this, &TDockButtonNames::GiveLater);
        connect(&dock, &QDockWidget::topLevelChanged, this, &TDockButtonNames::GiveLater);
        Give();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Show) GiveLater();
        // Returning false lets the dock still handle every event itself.
        return false;
    }

private:
    void GiveLater() {
        // Queued so that Give runs after Qt has finished the restyle and finds the buttons as they
        // will stay.
        QMetaObject::invokeMethod(this, &TDockButtonNames::Give, Qt::QueuedConnection);
    }

    void Give() {
        for (const TDockButton &kind : DockButtons) {
            auto *button = dock_.findChild<QAbstractButton *>(QLatin1String(kind.objectName));
            // A button that is absent, for example because the panel's features leave it out, is
            // skipped.
            if (button == nullptr) continue;
            button->setFocusPolicy(Qt::TabFocus);
            button->setAccessibleName(QString::fromUtf8(kind.action) + dock_.windowTitle());
            button->setAccessibleDescription(QString());
        }
    }

    QDockWidget &dock_;
};

}  // namespace

void MakeDockButtonsAccessible(QDockWidget &dock) {
    new TDockButtonNames(dock);
}
