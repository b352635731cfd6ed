#pragma once
#include <QStyledItemDelegate>

#include "shell/UResultTreeViewContext.h"

class QAbstractItemView;

// Where a node's text lies in the view's viewport.
struct TNodeTextRects {
    // As far as the node's item shows it.
    QRect visible;
    // The whole text, running on past the item when it is cut off.
    QRect full;
};

// Paints a result-tree node: its picture before the text; a node of the searched side in bold
// navy, standing on a yellow box at every occurrence of the highlight text.
class TResultTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TResultTreeDelegate(TResultTreeViewContext context, const QAbstractItemView &view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The height of every node; 0 lets the style decide.
    int NodeHeight() const { return nodeHeight_; }
    void SetNodeHeight(int height) { nodeHeight_ = height; }
    // option is the view's option for the node's item.
    TNodeTextRects TextRects(QStyleOptionViewItem option, const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    bool IsSearchedSide(const QModelIndex &index) const;
    QColor TextColour(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QColor UnselectedTextColour(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    bool IsSelectedWithFocus(const QStyleOptionViewItem &option) const;

    TResultTreeViewContext context_;
    const QAbstractItemView &view_;
    int nodeHeight_ = 0;
};
