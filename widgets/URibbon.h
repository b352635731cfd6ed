#pragma once
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include "widgets/URibbonTab.h"

// A compact ribbon: an application button with its menu and a row of tabs above the current
// tab's groups. Put it in a QMainWindow with setMenuWidget(). Colours come from the palette.
// Ctrl+PgUp and Ctrl+PgDown switch tabs while the focus is inside the ribbon; F10 opens the
// application menu; Tab reaches every button. A double click on a tab folds the ribbon to its
// tab row and back.
class TRibbon : public QWidget {
    Q_OBJECT
public:
    explicit TRibbon(QWidget *parent = nullptr);

    // Opened by the application button left of the tabs.
    QMenu &ApplicationMenu() { return *applicationMenu_; }
    void SetApplicationButtonIcon(const QIcon &icon);

    // Tabs stand in the order they were added; the first one is current.
    TRibbonTab &AddTab(const QString &caption);
    int TabCount() const { return int(tabs_.size()); }
    TRibbonTab &Tab(int i) { return *tabs_.at(i); }
    int CurrentTab() const { return tabBar_->currentIndex(); }
    void SetCurrentTab(int i) { tabBar_->setCurrentIndex(i); }
    // Shows the tab that holds the widget, and the drop-down of its group when the group is
    // folded, so that it can take the focus; false when no tab holds it.
    bool ShowTabOf(const QWidget &widget);

    bool IsMinimized() const { return pages_->isHidden(); }
    void SetMinimized(bool minimized);

private:
    void ShowApplicationMenu();
    void StepTab(int step);

    QMenu *applicationMenu_;
    QToolButton *applicationButton_;
    QTabBar *tabBar_;
    QStackedWidget *pages_;
    QList<TRibbonTab *> tabs_;
};
