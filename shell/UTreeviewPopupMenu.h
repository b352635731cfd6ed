#pragma once
#include <QAction>
#include <QList>
#include <QMenu>
#include <utility>

#include "shell/UMainCommands.h"
#include "shell/UResultPanels.h"

class TLookup;

// The context menu of both result trees: find the entry, its phrases, expand and collapse,
// and the entry's own commands under "Výraz". A right click selects the node under the
// pointer first; the menu key opens it for the focused node. While the menu is open, its tree
// decides which of the tree commands are enabled; when it closes they are as they were.
class TTreeviewPopupMenu : public QMenu {
public:
    TTreeviewPopupMenu(TLookup &lookup, TMainCommands &commands, TResultPanels &panels,
                       QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opens the menu at a point of the tree's viewport.
    void Open(TResultTreeView &tree, const QPoint &position);
    void EnableFor(const TResultTreeView &tree);
    void RestoreEnabled();
    void AddPhraseFromMenuExecute();

    TLookup &lookup_;
    TMainCommands &commands_;
    TResultPanels &panels_;
    // The tree commands' states from before the menu opened.
    QList<std::pair<QAction *, bool>> savedEnabled_;
};
