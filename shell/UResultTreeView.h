#pragma once
#include <QElapsedTimer>
#include <QTreeView>
#include <functional>

#include "shell/UResultTreeDelegate.h"
#include "shell/UResultTreeViewContext.h"

class TResultTreeModel;
class TTreeRefresh;

// A view of one result tree (terms or phrases). The model keeps which nodes are expanded:
// every expansion of the view goes through it, so a node loads its children on the way and a
// refused expansion leaves it collapsed. Painting stops while the refresh holds it back.
class TResultTreeView : public QTreeView {
    Q_OBJECT
public:
    TResultTreeView(TResultTreeModel &model, TTreeRefresh &refresh, TResultTreeViewContext context,
                    QWidget *parent = nullptr);

    TResultTreeModel &Model() const { return model_; }
    QModelIndex FocusedNode() const { return currentIndex(); }
    // Expand or collapse every loaded node; the node at the top row stays there.
    void ExpandAllNodes();
    void CollapseAllNodes();
    // Where the node's text is drawn in the viewport, for the tooltip of clipped texts.
    TNodeTextRects NodeTextRects(const QModelIndex &node) const;
    // Every row this many pixels high, whatever the font; 0 lets the style decide.
    void SetDefaultNodeHeight(int height);

    // Selects the first visible node, from the top, whose text begins with the letters typed
    // so far.
    void keyboardSearch(const QString &search) override;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool SetNodeExpanded(const QModelIndex &node, bool expanded);
    void FollowViewExpansion(const QModelIndex &node, bool expanded);
    void FollowModelExpansion(const QModelIndex &node, bool expanded);
    void FollowExpandedNodes(const QModelIndex &parent);
    void KeepTopRow(const std::function<void()> &operation);
    void ReportVisibleRows();
    int DefaultRowHeight() const;

    TResultTreeModel &model_;
    TTreeRefresh &refresh_;
    TResultTreeDelegate delegate_;
    // Set while the view follows the model, so that the view's own signals are not sent back.
    bool followingModel_ = false;
    QString typed_;
    QElapsedTimer lastTyped_;
};
