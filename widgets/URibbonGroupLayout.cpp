/*
 * Arranges a ribbon group's items in columns: Columns() rebuilds the column list from the entries
 * whenever a size or geometry is asked for, sizeHint() adds up its widths, and setGeometry() walks
 * the same columns left to right. The layout owns its items and deletes them when it is destroyed.
 */
#include "widgets/URibbonGroupLayout.h"

#include <QWidget>
#include <algorithm>

namespace {

// Keeps three rows of small buttons compact even when the style's buttons are tiny.
constexpr int MinRowHeight = 22;
constexpr int RowSpacing = 1;
constexpr int ColumnSpacing = 3;

// The larger of the hint and the minimum in each dimension, so no item is given less than its
// minimum.
QSize HintOf(const QLayoutItem *item) {
    return item->sizeHint().expandedTo(item->minimumSize());
}

}  // namespace

TRibbonGroupLayout::TRibbonGroupLayout(QWidget *parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

TRibbonGroupLayout::~TRibbonGroupLayout() {
    // Only the layout items are deleted; a QWidgetItem leaves its widget to the widget's parent.
    for (const TEntry &entry : entries_) delete entry.item;
}

void TRibbonGroupLayout::AddWidgetOfKind(QWidget *widget, TItemKind kind) {
    addChildWidget(widget);
    auto *item = new QWidgetItem(widget);
    if (kind == TItemKind::Small) item->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    entries_.append({item, kind});
    invalidate();
}

void TRibbonGroupLayout::addItem(QLayoutItem *item) {
    // Items added through QLayout's generic path, such as a spacer, count as small rows.
    entries_.append({item, TItemKind::Small});
    invalidate();
}

int TRibbonGroupLayout::count() const {
    return int(entries_.size());
}

QLayoutItem *TRibbonGroupLayout::itemAt(int index) const {
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem *TRibbonGroupLayout::takeAt(int index) {
    if (index < 0 || index >= entries_.size()) return nullptr;
    // The caller takes ownership of the returned item.
    QLayoutItem *item = entries_.takeAt(index).item;
    invalidate();
    return item;
}

QList<TRibbonGroupLayout::TColumn> TRibbonGroupLayout::Columns() const {
    QList<TColumn> columns;
    bool smallColumnOpen = false;
    for (const TEntry &entry : entries_) {
        if (entry.item->isEmpty()) continue;
        if (entry.kind == TItemKind::Small) {
            // A small item opens a new column after a full-height column or when the current one
            // is full: kinds Small, Small, Small, Small, Large, Small give columns of three, one,
            // the large item alone, and one.
            if (!smallColumnOpen || columns.last().items.size() == RowsPerColumn) {
                columns.append(TColumn{});
                smallColumnOpen = true;
            }
        } else {
            // Separators take this branch too, so a separator ends the column of small items
            // before it.
            columns.append(TColumn{.items = {}, .fullHeight = true});
            smallColumnOpen = false;
        }
        TColumn &column = columns.last();
        column.items.append(entry.item);
        column.width = std::max(column.width, HintOf(entry.item).width());
    }
    return columns;
}

int TRibbonGroupLayout::RowHeight() const {
    int height = MinRowHeight;
    for (const TEntry &entry : entries_)
        if (entry.kind == TItemKind::Small && !entry.item->isEmpty())
            height = std::max(height, HintOf(entry.item).height());
    return height;
}

int TRibbonGroupLayout::ContentHeight() const {
    // With the 22-pixel minimum row height this is 3 × 22 + 2 × 1 = 68 pixels; only a taller large
    // item raises it, never a separator.
    int height = RowsPerColumn * RowHeight() + (RowsPerColumn - 1) * RowSpacing;
    for (const TEntry &entry : entries_)
        if (entry.kind != TItemKind::Small && entry.kind != TItemKind::Separator &&
            !entry.item->isEmpty())
            height = std::max(height, HintOf(entry.item).height());
    return height;
}

QSize TRibbonGroupLayout::sizeHint() const {
    const QList<TColumn> columns = Columns();
    int width = 0;
    for (const TColumn &column : columns) width += column.width;
    if (!columns.isEmpty()) width += ColumnSpacing * int(columns.size() - 1);
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 ContentHeight() + margins.top() + margins.bottom());
}

// A group never shrinks below its content: the tab scrolls instead.
QSize TRibbonGroupLayout::minimumSize() const {
    return sizeHint();
}

void TRibbonGroupLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    const int rowHeight = RowHeight();
    int x = area.left();
    for (const TColumn &column : Columns()) {
        if (column.fullHeight) {
            // A full-height column holds exactly one item, which gets the whole content height.
            column.items.first()->setGeometry(QRect(x, area.top(), column.width, area.height()));
        } else {
            int y = area.top();
            for (QLayoutItem *item : column.items) {
                // Every row gets its column's width and the common row height, so the rows line up
                // even when their hints differ.
                item->setGeometry(QRect(x, y, column.width, rowHeight));
                y += rowHeight + RowSpacing;
            }
        }
        x += column.width + ColumnSpacing;
    }
}
