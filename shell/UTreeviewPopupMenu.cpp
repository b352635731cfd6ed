/*
 * Builds one context menu from shared command actions and opens it for either result tree. Right
 * clicks arrive through customContextMenuRequested and the menu key through the event filter, and
 * both end in Open. Open moves the current index to the node under the point, focuses the tree,
 * sets the tree commands' enabled states for that tree and pops up. EnableFor saves each command's
 * previous state in savedEnabled_ before overriding it, and aboutToHide runs RestoreEnabled to put
 * them back and empty the list.
 */
#include "shell/UTreeviewPopupMenu.h"

#include <QContextMenuEvent>

#include "engine/ULookup.h"
#include "widgets/UGuardedApplication.h"

TTreeviewPopupMenu::TTreeviewPopupMenu(TLookup &lookup, TMainCommands &commands,
                                       TResultPanels &panels, QWidget *parent)
    : QMenu(parent), lookup_(lookup), commands_(commands), panels_(panels) {
    setObjectName(QStringLiteral("TreeviewPopupMenu"));
    addAction(commands.FindFromTreeview);
    addAction(commands.AddPhraseFromMenu);
    addSeparator();
    addAction(commands.ExpandAll);
    addAction(commands.CollapseAll);
    addSeparator();
    QMenu *term = addMenu(QStringLiteral("Výraz"));
    term->setObjectName(QStringLiteral("TermMenu"));
    term->addAction(commands.CopyNodeTextAction);
    term->addSeparator();
    term->addActions({commands.NewTerm, commands.Edit, commands.DeleteTerm});

    connect(this, &QMenu::aboutToHide, this, &TTreeviewPopupMenu::RestoreEnabled);
    OnCommand(commands.AddPhraseFromMenu, this, [this] { AddPhraseFromMenuExecute(); });
    for (TResultTreeView *tree : {&panels.TermTree(), &panels.PhraseTree()}) {
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &QWidget::customContextMenuRequested, this,
                [this, tree](const QPoint &position) { Open(*tree, position); });
        tree->installEventFilter(this);
    }
}

bool TTreeviewPopupMenu::eventFilter(QObject *watched, QEvent *event) {
    // The menu key asks for the focused node's menu; Qt would offer the middle of the tree.
    auto *tree = qobject_cast<TResultTreeView *>(watched);
    if (tree && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        // visualRect is in viewport coordinates, the same ones Open maps from; with no current
        // index it is empty and the menu opens at the viewport's top-left corner.
        const QRect node = tree->visualRect(tree->currentIndex());
        Open(*tree, node.isValid() ? node.center() : QPoint(0, 0));
        // Consumed, so the custom menu policy does not also raise customContextMenuRequested and
        // open the menu a second time.
        return true;
    }
    return QMenu::eventFilter(watched, event);
}

void TTreeviewPopupMenu::Open(TResultTreeView &tree, const QPoint &position) {
    const QModelIndex under = tree.indexAt(position);
    // A point on empty space keeps the current node as it is.
    if (under.isValid()) tree.setCurrentIndex(under);
    // The tree commands act on the tree that has the focus.
    tree.setFocus(Qt::PopupFocusReason);
    EnableFor(tree);
    popup(tree.viewport()->mapToGlobal(position));
}

void TTreeviewPopupMenu::EnableFor(const TResultTreeView &tree) {
    // Restoring first keeps savedEnabled_ free of overridden states and duplicates if the menu is
    // set up twice without hiding in between.
    RestoreEnabled();
    const TResultTreeModel &model = tree.Model();
    const bool selected = tree.selectionModel()->hasSelection();
    // Phrases are looked up for a found term of the term tree.
    const bool foundTerm =
        &tree == &panels_.TermTree() && selected && model.Level(tree.FocusedNode()) == 0;
    const bool hasNodes = model.rowCount() > 0;
    const std::pair<QAction *, bool> states[] = {{commands_.FindFromTreeview, selected},
                                                 {commands_.AddPhraseFromMenu, foundTerm},
                                                 {commands_.ExpandAll, hasNodes},
                                                 {commands_.CollapseAll, hasNodes}};
    // Example: a term tree with rows and no selection saves all four old states, then disables
    // FindFromTreeview and AddPhraseFromMenu and enables ExpandAll and CollapseAll.
    for (const auto &[command, enabled] : states) {
        savedEnabled_.append({command, command->isEnabled()});
        command->setEnabled(enabled);
    }
}

void TTreeviewPopupMenu::RestoreEnabled() {
    for (const auto &[command, enabled] : savedEnabled_) command->setEnabled(enabled);
    savedEnabled_.clear();
}

void TTreeviewPopupMenu::AddPhraseFromMenuExecute() {
    TResultTreeView &tree = panels_.TermTree();
    const QModelIndex node = tree.FocusedNode();
    // Focus and level are checked again when the command runs rather than relying on the enabled
    // state EnableFor set.
    if (tree.hasFocus() && tree.Model().Level(node) == 0) lookup_.AddPhraseFromMenu(node);
}
