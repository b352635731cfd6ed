/*
 * Splits the contents rect's height between the first two items, ignoring their hints. The layout
 * owns its items until takeAt hands one back; the destructor deletes the rest. Stacked sizes the
 * layout as twice the taller of the two items, and setGeometry places them from UpperHeight.
 */
#include "widgets/UHalvesLayout.h"

namespace {

// Height 7: half 3 is odd, so 4 above and 3 below; height 9: half 4 stays, so 4 above and 5 below;
// even heights split exactly.
int UpperHeight(int height) {
    const int half = height / 2;
    // An odd height leaves half a pixel over: the upper item's height is the even neighbour.
    return height % 2 == 1 && half % 2 == 1 ? half + 1 : half;
}

}  // namespace

THalvesLayout::THalvesLayout(QWidget *parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

THalvesLayout::~THalvesLayout() {
    qDeleteAll(items_);
}

void THalvesLayout::addItem(QLayoutItem *item) {
    items_.append(item);
}

int THalvesLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem *THalvesLayout::itemAt(int index) const {
    // Out-of-range indexes give nullptr, as QLayout requires of itemAt.
    return items_.value(index);
}

QLayoutItem *THalvesLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize THalvesLayout::Stacked(QSize (QLayoutItem::*size)() const) const {
    QSize largest;
    for (const QLayoutItem *item : items_.mid(0, 2)) largest = largest.expandedTo((item->*size)());
    const QMargins margins = contentsMargins();
    return {largest.width() + margins.left() + margins.right(),
            2 * largest.height() + margins.top() + margins.bottom()};
}

QSize THalvesLayout::sizeHint() const {
    return Stacked(&QLayoutItem::sizeHint);
}

QSize THalvesLayout::minimumSize() const {
    return Stacked(&QLayoutItem::minimumSize);
}

void THalvesLayout::setGeometry(const QRect &rect) {
    // Called first so that contentsRect reflects the new rect.
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    const int upper = UpperHeight(area.height());
    if (!items_.isEmpty())
        items_[0]->setGeometry(QRect(area.topLeft(), QSize(area.width(), upper)));
    if (items_.size() > 1) {
        items_[1]->setGeometry(
            QRect(area.left(), area.top() + upper, area.width(), area.height() - upper));
    }
}
