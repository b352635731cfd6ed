#include "widgets/URibbonGroup.h"

#include <QFrame>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

using TItemKind = TRibbonGroupLayout::TItemKind;

// QMenu turns Tab into "next menu item"; with one item holding several controls that would
// trap the keyboard on the first of them. Here Tab moves between the controls as in a window.
class TDropDownPopup : public QMenu {
public:
    using QMenu::QMenu;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

TRibbonGroup::TRibbonGroup(const QString &caption, QWidget *parent)
    : QWidget(parent), content_(new TRibbonGroupLayout), caption_(new QLabel(caption, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 1);
    layout->setSpacing(1);
    layout->addLayout(content_, 1);
    QFont captionFont = caption_->font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.9);
    caption_->setFont(captionFont);
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(caption_);
}

QToolButton *TRibbonGroup::AddButton(QAction *action, TItemKind kind) {
    auto *button = new QToolButton(this);
    if (!action->objectName().isEmpty()) button->setObjectName(action->objectName() + "Button");
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (kind == TItemKind::Large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(16, 16));
    }
    // A tool button copies everything from its action except visibility.
    button->setHidden(!action->isVisible());
    connect(action, &QAction::changed, button,
            [button, action] { button->setHidden(!action->isVisible()); });
    content_->AddWidgetOfKind(button, kind);
    return button;
}

QToolButton *TRibbonGroup::AddLargeButton(QAction *action) {
    return AddButton(action, TItemKind::Large);
}

QToolButton *TRibbonGroup::AddSmallButton(QAction *action) {
    return AddButton(action, TItemKind::Small);
}

QToolButton *TRibbonGroup::AddDropDownButton(QAction *action, QWidget *dropDown) {
    QToolButton *button = AddButton(action, TItemKind::Small);
    auto *popup = new TDropDownPopup(button);
    if (!action->objectName().isEmpty()) popup->setObjectName(action->objectName() + "DropDown");
    auto *holder = new QWidgetAction(popup);
    holder->setDefaultWidget(dropDown);
    popup->addAction(holder);
    button->setMenu(popup);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

void TRibbonGroup::AddWidget(QWidget *widget) {
    content_->AddWidgetOfKind(widget, TItemKind::Small);
}

void TRibbonGroup::AddWideWidget(QWidget *widget) {
    content_->AddWidgetOfKind(widget, TItemKind::Wide);
}

void TRibbonGroup::AddSeparator() {
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    content_->AddWidgetOfKind(line, TItemKind::Separator);
}
