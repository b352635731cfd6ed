/*
 * Lays the radio buttons out column by column. Each button's id in the QButtonGroup is its item
 * index, so checkedId gives the choice, or -1 when nothing is checked.
 */
#include "forms/URadioGroup.h"

#include <QGridLayout>

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, int columns,
                         QWidget *parent)
    : QGroupBox(caption, parent) {
    auto *layout = new QGridLayout(this);
    // Ceiling division, which needs columns to be positive. Seven items in three columns give
    // three rows; item 4 goes to row 1, column 1.
    const int rows = (items.size() + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        layout->addWidget(button, i % rows, i / rows);
    }
}

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton *button = buttons_.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its checked button go.
    buttons_.setExclusive(false);
    for (QAbstractButton *button : buttons_.buttons()) button->setChecked(false);
    // Exclusivity comes back, so a later click again clears the other buttons.
    buttons_.setExclusive(true);
}

void TRadioGroup::SetItemText(int index, const QString &text) {
    // An index that is not a button id is ignored.
    if (QAbstractButton *button = buttons_.button(index)) button->setText(text);
}

QRadioButton *TRadioGroup::Item(int index) const {
    // Null for an index that is not a button id.
    return qobject_cast<QRadioButton *>(buttons_.button(index));
}
