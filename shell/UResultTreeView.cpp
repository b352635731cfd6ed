/*
 * Tree view whose expansion state belongs to the model. User expansions and collapses are passed
 * to the model, and the model's expansionChanged signal is applied back to the view. The
 * followingModel_ flag keeps these two paths from feeding each other. The constructor replays the
 * nodes that are already expanded. The view tells the refresh object how many rows fit and stops
 * viewport painting while the refresh holds it. Typed letters collect into a prefix search over
 * the shown rows.
 */
#include "shell/UResultTreeView.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "engine/UResultTreeModel.h"
#include "engine/UTermQuery.h"
#include "engine/UTreeRefresh.h"
#include "shell/VTHint.h"

namespace {

constexpr QSize PictureSize(16, 16);

}  // namespace

TResultTreeView::TResultTreeView(TResultTreeModel &model, TTreeRefresh &refresh,
                                 TResultTreeViewContext context, QWidget *parent)
    : QTreeView(parent), model_(model), refresh_(refresh), delegate_(std::move(context), *this) {
    // The header is hidden, and its single stretched section keeps the column as wide as the
    // viewport, with no horizontal scrolling.
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setRootIsDecorated(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Uniform rows let the view take every row's height from one measurement; SetDefaultNodeHeight
    // must force a new layout because of this.
    setUniformRowHeights(true);
    setIconSize(PictureSize);
    // Texts that do not fit run out of the tree; the tooltip shows them whole.
    setTextElideMode(Qt::ElideNone);
    setExpandsOnDoubleClick(false);
    setMouseTracking(true);
    setItemDelegate(&delegate_);
    setModel(&model_);
    // Runs after setModel, so that nodes the model already holds expanded are expanded in the view
    // too.
    FollowExpandedNodes({});

    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex &node) { FollowViewExpansion(node, true); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex &node) { FollowViewExpansion(node, false); });
    connect(&model_, &TResultTreeModel::expansionChanged, this,
            &TResultTreeView::FollowModelExpansion);
    connect(&refresh_, &TTreeRefresh::heldChanged, this,
            [this](bool held) { viewport()->setUpdatesEnabled(!held); });
    connect(&refresh_, &TTreeRefresh::repaintRequested, this, [this] { viewport()->repaint(); });
}

bool TResultTreeView::SetNodeExpanded(const QModelIndex &node, bool expanded) {
    // The model may throw while reading children; a throw counts the same as a refused change.
    try {
        return model_.SetExpanded(node, expanded);
    } catch (const std::exception &) {
        // Children that cannot be read leave the node as it was.
        return false;
    }
}

void TResultTreeView::FollowViewExpansion(const QModelIndex &node, bool expanded) {
    if (followingModel_) return;
    // The work is done if the model accepted the change. A collapse is also left standing even
    // when it was refused. Only a refused expansion is undone, by collapsing the view's node with
    // the guard set, so that this collapse is not passed on to the model.
    if (SetNodeExpanded(node, expanded) || !expanded) return;
    const QScopedValueRollback following(followingModel_, true);
    collapse(node);
}

void TResultTreeView::FollowModelExpansion(const QModelIndex &node, bool expanded) {
    // Skipping a node already in the wanted state avoids emitting expanded or collapsed signals
    // that would change nothing.
    if (isExpanded(node) == expanded) return;
    const QScopedValueRollback following(followingModel_, true);
    setExpanded(node, expanded);
}

// Depth-first walk that descends only into expanded nodes, so collapsed branches are never
// visited.
void TResultTreeView::FollowExpandedNodes(const QModelIndex &parent) {
    for (int row = 0; row < model_.rowCount(parent); ++row) {
        const QModelIndex node = model_.index(row, 0, parent);
        if (!model_.IsExpanded(node)) continue;
        FollowModelExpansion(node, true);
        FollowExpandedNodes(node);
    }
}

void TResultTreeView::mouseDoubleClickEvent(QMouseEvent *event) {
    const QPoint position = event->position().toPoint();
    // Kept persistent so that it still refers to the same node if the base handler's work changes
    // the rows.
    const QPersistentModelIndex node = indexAt(position);
    QTreeView::mouseDoubleClickEvent(event);
    // A double click on the expander has toggled the node already.
    if (!node.isValid() || !visualRect(node).contains(position)) return;
    // The toggle goes through the model; the view follows when the model signals the change.
    SetNodeExpanded(node, !model_.IsExpanded(node));
}

void TResultTreeView::mouseMoveEvent(QMouseEvent *event) {
    QTreeView::mouseMoveEvent(event);
    const QPoint position = event->position().toPoint();
    TVTHintWindow::Instance().ShowTreeHint(*this, position.x(), position.y());
}

void TResultTreeView::keyboardSearch(const QString &search) {
    if (search.isEmpty()) return;
    // After a pause longer than the platform's keyboard interval, the letters start afresh. For
    // example, "a" then "b" in quick succession search for "ab", but "b" typed after a pause
    // searches for "b" alone.
    if (!lastTyped_.isValid() || lastTyped_.elapsed() > QApplication::keyboardInputInterval()) {
        typed_.clear();
    }
    typed_ += search;
    lastTyped_.start();
    // indexBelow visits only shown rows, so children of collapsed nodes are skipped. If no row
    // matches, the current node stays as it was.
    for (QModelIndex node = model_.index(0, 0); node.isValid(); node = indexBelow(node)) {
        if (TermQuery::BeginsWithIgnoringCase(node.data().toString(), typed_)) {
            setCurrentIndex(node);
            return;
        }
    }
}

void TResultTreeView::KeepTopRow(const std::function<void()> &operation) {
    // Kept persistent so that it survives the rows changing inside the operation.
    QPersistentModelIndex top = indexAt(QPoint(0, 0));
    operation();
    // A node that collapsing has hidden gives way to its nearest shown ancestor.
    for (QModelIndex parent = top.parent(); parent.isValid(); parent = parent.parent()) {
        if (!isExpanded(parent)) top = parent;
    }
    // An empty tree has no top node, so there is nothing to scroll.
    if (top.isValid()) scrollTo(top, PositionAtTop);
}

void TResultTreeView::ExpandAllNodes() {
    KeepTopRow([this] { model_.ExpandAllNodes(); });
}

void TResultTreeView::CollapseAllNodes() {
    KeepTopRow([this] { model_.CollapseAllNodes(); });
}

TNodeTextRects TResultTreeView::NodeTextRects(const QModelIndex &node) const {
    QStyleOptionViewItem option;
    // Built from the view's own settings, as when painting, so the rectangles match what the
    // delegate draws.
    initViewItemOption(&option);
    option.rect = visualRect(node);
    return delegate_.TextRects(option, node);
}

void TResultTreeView::SetDefaultNodeHeight(int height) {
    delegate_.SetNodeHeight(height);
    // Uniform rows keep the height of the first row until the items are laid out again.
    scheduleDelayedItemsLayout();
    ReportVisibleRows();
}

int TResultTreeView::DefaultRowHeight() const {
    if (delegate_.NodeHeight() > 0) return delegate_.NodeHeight();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // With no fixed height, the style measures an item with both text and a 16x16 picture. The
    // sample text reaches above capitals and below the baseline, so the row fits any node.
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = QStringLiteral("Ág");
    option.decorationSize = PictureSize;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
}

void TResultTreeView::ReportVisibleRows() {
    // The result is rounded, for example 400 pixels with 18-pixel rows gives 22 rows. The max
    // guards against dividing by a zero height.
    refresh_.SetVisibleRows(qRound(double(viewport()->height()) / std::max(1, DefaultRowHeight())));
}

void TResultTreeView::resizeEvent(QResizeEvent *event) {
    QTreeView::resizeEvent(event);
    // The viewport's height changes with the view, so the row count is reported again.
    ReportVisibleRows();
}

void TResultTreeView::showEvent(QShowEvent *event) {
    QTreeView::showEvent(event);
    // Before the view is first shown the viewport's height may not be final, so the row count is
    // reported again here.
    ReportVisibleRows();
}
