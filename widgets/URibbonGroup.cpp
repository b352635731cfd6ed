#include "widgets/URibbonGroup.h"

#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <functional>

namespace {

void FocusFirstControlOf(QWidget &window) {
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (w->window() == &window && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

using TItemKind = TRibbonGroupLayout::TItemKind;

// A button that says when its command is about to run.
class TCommandButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    std::function<void()> beforeCommand;

protected:
    void nextCheckState() override {
        if (beforeCommand) beforeCommand();
        QToolButton::nextCheckState();
    }
};

// QMenu turns Tab into "next menu item"; with one item holding several controls that would
// trap the keyboard on the first of them. Here Tab moves between the controls as in a window.
class TDropDownPopup : public QMenu {
public:
    using QMenu::QMenu;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// A collapsed group's label: the caption in two short lines rather than one long one, with the
// drop-down mark behind the shorter line, where it widens the button least.
QString CollapsedLabel(const QString &caption) {
    const QString mark = QStringLiteral(" \u25BE");
    const qsizetype middle = caption.size() / 2;
    const qsizetype before = caption.lastIndexOf(u' ', middle);
    const qsizetype after = caption.indexOf(u' ', middle);
    const qsizetype at =
        before < 0 || (after >= 0 && after - middle < middle - before) ? after : before;
    if (at < 0) return caption + mark;
    const QString first = caption.left(at);
    const QString second = caption.mid(at + 1);
    return first.size() < second.size() ? first + mark + u'\n' + second
                                        : first + u'\n' + second + mark;
}

}  // namespace

TRibbonGroup::TRibbonGroup(const QString &caption, QWidget *parent)
    : QWidget(parent),
      body_(new QWidget(this)),
      content_(new TRibbonGroupLayout),
      caption_(new QLabel(caption, body_)),
      collapsedButton_(new QToolButton(this)),
      dropDown_(new QFrame(this, Qt::Popup)) {
    auto *bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(3, 2, 3, 1);
    bodyLayout->setSpacing(1);
    bodyLayout->addLayout(content_, 1);
    QFont captionFont = caption_->font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.9);
    caption_->setFont(captionFont);
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    bodyLayout->addWidget(caption_);
    // While collapsed the body lives in the drop-down, out of reach of this group's layout.
    body_->installEventFilter(this);

    collapsedButton_->setText(CollapsedLabel(caption));
    // Read without the arrow and the line break of the label.
    collapsedButton_->setAccessibleName(caption);
    collapsedButton_->setAccessibleDescription(QStringLiteral("Sbalená skupina"));
    collapsedButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    collapsedButton_->setIconSize(QSize(32, 32));
    collapsedButton_->setAutoRaise(true);
    // Tab reaches the ribbon's buttons; a click leaves the focus where the user typed.
    collapsedButton_->setFocusPolicy(Qt::TabFocus);
    collapsedButton_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    collapsedButton_->hide();
    connect(collapsedButton_, &QToolButton::clicked, this, &TRibbonGroup::ShowDropDown);

    dropDown_->setFrameShape(QFrame::StyledPanel);
    dropDown_->setAutoFillBackground(true);
    auto *dropDownLayout = new QVBoxLayout(dropDown_);
    dropDownLayout->setContentsMargins(1, 1, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(body_);
    layout->addWidget(collapsedButton_);
}

int TRibbonGroup::ExpandedWidth() const {
    return body_->sizeHint().expandedTo(body_->minimumSizeHint()).width();
}

int TRibbonGroup::CollapsedWidth() const {
    return collapsedButton_->sizeHint().expandedTo(collapsedButton_->minimumSizeHint()).width();
}

void TRibbonGroup::SetCollapsed(bool collapsed) {
    if (collapsed == IsCollapsed()) return;
    if (collapsed) {
        // Icons may come after the buttons, so the first one is looked up only now.
        const auto buttons = body_->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
        const auto withIcon = std::find_if(buttons.begin(), buttons.end(),
                                           [](QToolButton *b) { return !b->icon().isNull(); });
        collapsedButton_->setIcon(withIcon != buttons.end() ? (*withIcon)->icon() : QIcon());
        collapsedButton_->setMinimumHeight(body_->sizeHint().height());
        dropDown_->layout()->addWidget(body_);
        collapsedButton_->show();
    } else {
        dropDown_->hide();
        layout()->addWidget(body_);
        collapsedButton_->hide();
    }
    body_->show();
    updateGeometry();
}

void TRibbonGroup::ShowDropDown() {
    dropDown_->adjustSize();
    QPoint at = collapsedButton_->mapToGlobal(QPoint(0, collapsedButton_->height()));
    // A group near the right edge drops down leftwards rather than off the screen.
    if (const QScreen *screen = collapsedButton_->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - dropDown_->width())));
    }
    dropDown_->move(at);
    const bool byKeyboard = collapsedButton_->hasFocus();
    dropDown_->show();
    // A popup takes the keys but gives its controls no focus of its own accord.
    if (byKeyboard) FocusFirstControlOf(*dropDown_);
}

bool TRibbonGroup::eventFilter(QObject *watched, QEvent *event) {
    if (watched == body_ && event->type() == QEvent::LayoutRequest && IsCollapsed()) {
        // The tab must learn of the new width to decide whether the group fits again.
        updateGeometry();
        if (dropDown_->isVisible()) dropDown_->adjustSize();
    }
    return QWidget::eventFilter(watched, event);
}

QToolButton *TRibbonGroup::AddButton(QAction *action, TItemKind kind) {
    auto *button = new TCommandButton(body_);
    if (!action->objectName().isEmpty()) button->setObjectName(action->objectName() + "Button");
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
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
    // A command closes the drop-down as a menu item would, before it runs, so that a window it
    // opens does not open over the drop-down; a switch leaves it open to show its new state.
    button->beforeCommand = [this, action] {
        if (!action->isCheckable()) dropDown_->hide();
    };
    content_->AddWidgetOfKind(button, kind);
    return button;
}

QToolButton *TRibbonGroup::AddLargeButton(QAction *action) {
    return AddButton(action, TItemKind::Large);
}

QToolButton *TRibbonGroup::AddSmallButton(QAction *action) {
    return AddButton(action, TItemKind::Small);
}

QToolButton *TRibbonGroup::AddIconButton(QAction *action) {
    QToolButton *button = AddButton(action, TItemKind::Small);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Only the picture shows: a screen reader reads what the tooltip tells.
    const auto nameAfterToolTip = [button, action] {
        button->setAccessibleName(action->toolTip());
    };
    nameAfterToolTip();
    QObject::connect(action, &QAction::changed, button, nameAfterToolTip);
    return button;
}

QToolButton *TRibbonGroup::AddDropDownButton(QAction *action, QWidget *dropDown) {
    QToolButton *button = AddButton(action, TItemKind::Small);
    auto *popup = new TDropDownPopup(button);
    if (!action->objectName().isEmpty()) popup->setObjectName(action->objectName() + "DropDown");
    auto *holder = new QWidgetAction(popup);
    holder->setDefaultWidget(dropDown);
    // Its menu item is read by this name before the controls in it.
    holder->setText(action->text());
    popup->addAction(holder);
    button->setMenu(popup);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

void TRibbonGroup::AddWidget(QWidget *widget) {
    content_->AddWidgetOfKind(widget, TItemKind::Small);
}

void TRibbonGroup::AddSeparator() {
    auto *line = new QFrame(body_);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    content_->AddWidgetOfKind(line, TItemKind::Separator);
}
