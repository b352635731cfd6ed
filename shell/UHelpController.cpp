#include "shell/UHelpController.h"

#include <QApplication>
#include <QKeyEvent>

#include "services/UHelpPages.h"
#include "widgets/UGuardedApplication.h"
#include "widgets/UHelpContext.h"

THelpController::THelpController(QWidget &mainWindow, QAction *helpCommand, QObject *parent)
    : QObject(parent), mainWindow_(mainWindow) {
    OnCommand(helpCommand, this, [this] { ShowHelp(HelpPages::Contents); });
    qApp->installEventFilter(this);
}

THelpController::~THelpController() {
    qApp->removeEventFilter(this);
}

void THelpController::ShowHelp(int context) {
    QWidget *owner = QApplication::activeModalWidget();
    if (owner == nullptr || owner == window_) owner = &mainWindow_;
    if (window_ == nullptr) {
        window_ = new THelpWindow(owner);
    } else if (window_->parentWidget() != owner) {
        const QRect placement = window_->geometry();
        window_->setParent(owner, Qt::Window);
        window_->setGeometry(placement);
    }
    window_->ShowPage(HelpPages::PageFor(context));
}

bool THelpController::eventFilter(QObject *watched, QEvent *event) {
    // Key events reach the window system's window first; the widget that has the focus comes
    // after it.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    // The first widget to see a key is the one that has the focus.
    ShowHelp(HelpContextOf(static_cast<QWidget *>(watched)));
    return true;
}
