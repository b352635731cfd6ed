#pragma once
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "widgets/URibbonGroupLayout.h"

// A titled group of a ribbon tab: buttons that follow their actions and embedded widgets,
// laid out in columns above the group's caption. Buttons are named after their action
// ("<action name>Button") and take no keyboard focus, so Tab passes through the ribbon.
// A collapsed group shows one button in its place that drops the whole group down below it.
class TRibbonGroup : public QWidget {
    Q_OBJECT
public:
    TRibbonGroup(const QString &caption, QWidget *parent = nullptr);

    QString Caption() const { return caption_->text(); }

    // A 32x32 icon above the text, as high as the group.
    QToolButton *AddLargeButton(QAction *action);
    // A 16x16 icon beside the text, one row of a column of small items.
    QToolButton *AddSmallButton(QAction *action);
    // A 16x16 icon alone in one row of a column of small items; the text shows as its tooltip.
    QToolButton *AddIconButton(QAction *action);
    // A small checkable button whose arrow part opens a popup holding dropDown; the popup
    // takes ownership of dropDown.
    QToolButton *AddDropDownButton(QAction *action, QWidget *dropDown);
    // One row of the current column of small items.
    void AddWidget(QWidget *widget);
    // Starts a new column behind a vertical line.
    void AddSeparator();

    bool IsCollapsed() const { return !collapsedButton_->isHidden(); }
    void SetCollapsed(bool collapsed);
    // Widths in either state, whichever state the group is in now.
    int ExpandedWidth() const;
    int CollapsedWidth() const;
    QToolButton &CollapsedButton() { return *collapsedButton_; }
    // The window that holds the group's controls while it is collapsed.
    QFrame &DropDown() { return *dropDown_; }
    // Opens the drop-down below the collapsed group's button.
    void ShowDropDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *AddButton(QAction *action, TRibbonGroupLayout::TItemKind kind);

    QWidget *body_;
    TRibbonGroupLayout *content_;
    QLabel *caption_;
    QToolButton *collapsedButton_;
    QFrame *dropDown_;
};
