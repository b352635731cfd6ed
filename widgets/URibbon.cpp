#include "widgets/URibbon.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

TRibbon::TRibbon(QWidget *parent)
    : QWidget(parent),
      applicationMenu_(new QMenu(this)),
      applicationButton_(new QToolButton(this)),
      tabBar_(new QTabBar(this)),
      pages_(new QStackedWidget(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    applicationMenu_->setObjectName(QStringLiteral("ApplicationMenu"));

    applicationButton_->setObjectName(QStringLiteral("ApplicationButton"));
    // A plain button that opens the menu on its click: a screen reader can press it, whereas a
    // tool button's instant menu offers it no action that works.
    connect(applicationButton_, &QToolButton::clicked, this, &TRibbon::ShowApplicationMenu);
    applicationButton_->setAutoRaise(true);
    // Tab reaches the ribbon's buttons; a click leaves the focus where the user typed.
    applicationButton_->setFocusPolicy(Qt::TabFocus);
    applicationButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    // A picture alone: a screen reader would read just "button".
    applicationButton_->setAccessibleName(QStringLiteral("Nabídka aplikace"));

    tabBar_->setObjectName(QStringLiteral("RibbonTabBar"));
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->setDocumentMode(true);
    tabBar_->setFocusPolicy(Qt::TabFocus);
    connect(tabBar_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    connect(tabBar_, &QTabBar::tabBarDoubleClicked, this, [this] { SetMinimized(!IsMinimized()); });

    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(2);
    tabRow->addWidget(applicationButton_);
    tabRow->addWidget(tabBar_, 1, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(tabRow);
    layout->addWidget(pages_);

    const auto addTabShortcut = [this](QKeyCombination keys, int step) {
        auto *shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { StepTab(step); });
    };
    addTabShortcut(Qt::CTRL | Qt::Key_PageUp, -1);
    addTabShortcut(Qt::CTRL | Qt::Key_PageDown, 1);
    // The application menu is the window's menu bar: F10 opens it, as in other programs.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &TRibbon::ShowApplicationMenu);
}

void TRibbon::ShowApplicationMenu() {
    applicationMenu_->popup(
        applicationButton_->mapToGlobal(QPoint(0, applicationButton_->height())));
}

bool TRibbon::ShowTabOf(const QWidget &widget) {
    // Parents, not isAncestorOf: a folded group's drop-down is a window of its own.
    TRibbonGroup *group = nullptr;
    for (QWidget *parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (group == nullptr) group = qobject_cast<TRibbonGroup *>(parent);
        const int tab = tabs_.indexOf(qobject_cast<TRibbonTab *>(parent));
        if (tab < 0) continue;
        SetCurrentTab(tab);
        // The controls of a folded group take the focus only while its drop-down is open.
        if (group != nullptr && group->IsCollapsed() && !group->DropDown().isVisible())
            group->ShowDropDown();
        return true;
    }
    return false;
}

void TRibbon::SetApplicationButtonIcon(const QIcon &icon) {
    applicationButton_->setIcon(icon);
}

TRibbonTab &TRibbon::AddTab(const QString &caption) {
    auto *tab = new TRibbonTab(pages_);
    pages_->addWidget(tab);
    tabs_.append(tab);
    tabBar_->addTab(caption);
    return *tab;
}

void TRibbon::SetMinimized(bool minimized) {
    pages_->setHidden(minimized);
    updateGeometry();
}

void TRibbon::StepTab(int step) {
    if (tabs_.isEmpty()) return;
    SetCurrentTab((CurrentTab() + step + TabCount()) % TabCount());
}
