#pragma once
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "widgets/URibbonGroupLayout.h"

// A titled group of a ribbon tab: buttons that follow their actions and embedded widgets,
// laid out in columns above the group's caption. Buttons are named after their action
// ("<action name>Button") and take no keyboard focus, so Tab passes through the ribbon.
class TRibbonGroup : public QWidget {
    Q_OBJECT
public:
    TRibbonGroup(const QString &caption, QWidget *parent = nullptr);

    QString Caption() const { return caption_->text(); }

    // A 32x32 icon above the text, as high as the group.
    QToolButton *AddLargeButton(QAction *action);
    // A 16x16 icon beside the text, one row of a column of small items.
    QToolButton *AddSmallButton(QAction *action);
    // A small checkable button whose arrow part opens a popup holding dropDown; the popup
    // takes ownership of dropDown.
    QToolButton *AddDropDownButton(QAction *action, QWidget *dropDown);
    // One row of the current column of small items.
    void AddWidget(QWidget *widget);
    // A column of its own, spanning all rows.
    void AddWideWidget(QWidget *widget);
    // Starts a new column behind a vertical line.
    void AddSeparator();

private:
    QToolButton *AddButton(QAction *action, TRibbonGroupLayout::TItemKind kind);

    TRibbonGroupLayout *content_;
    QLabel *caption_;
};
