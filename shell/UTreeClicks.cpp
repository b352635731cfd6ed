/*
 * Watches left-button presses, releases and double clicks on the viewports of the term and phrase
 * trees. A release that follows a press counts as a click: it focuses that tree, has the capture
 * controller copy the node text and shows the grammar note of the focused node. While speech is
 * active, a click also starts a single-shot timer set to the system double-click interval, and its
 * timeout pronounces the node of the last clicked tree. A double click stops that timer first and
 * clears pressed_, the flag the press, double-click and release events share.
 */
#include "shell/UTreeClicks.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include "common/UClipboardText.h"
#include "engine/UDictionary.h"
#include "engine/ULookup.h"
#include "widgets/UGuardedApplication.h"

TTreeClicks::TTreeClicks(TDictionary &engine, TCaptureController &capture, TResultPanels &panels,
                         QObject *parent)
    : QObject(parent), engine_(engine), capture_(capture), panels_(panels) {
    // Single-shot, so one click pronounces at most once.
    doubleClickTimer_.setSingleShot(true);
    QStyleHints *hints = QGuiApplication::styleHints();
    // The interval follows the system setting, and the connection below keeps it in step when that
    // setting changes.
    doubleClickTimer_.setInterval(hints->mouseDoubleClickInterval());
    connect(hints, &QStyleHints::mouseDoubleClickIntervalChanged, &doubleClickTimer_,
            qOverload<int>(&QTimer::setInterval));
    connect(&doubleClickTimer_, &QTimer::timeout, this, &TTreeClicks::DoubleClickTimerTimer);
    // Mouse events of a scroll-area view reach its viewport, not the view, so the filter sits on
    // each viewport.
    for (TResultTreeView *tree : {&panels.TermTree(), &panels.PhraseTree()})
        tree->viewport()->installEventFilter(this);
}

bool TTreeClicks::eventFilter(QObject *watched, QEvent *event) {
    // The type first: a viewport still sends events while its tree is being destroyed.
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton) return false;
    // Any watched object other than the term tree's viewport is taken as the phrase tree's; only
    // these two viewports carry this filter.
    TResultTreeView &tree =
        watched == panels_.TermTree().viewport() ? panels_.TermTree() : panels_.PhraseTree();
    if (type == QEvent::MouseButtonPress) {
        pressed_ = true;
    } else if (type == QEvent::MouseButtonDblClick) {
        // The release that follows is no click; the tree opens or closes the node itself.
        pressed_ = false;
        doubleClickTimer_.stop();
    } else if (pressed_) {
        pressed_ = false;
        RunGuarded([this, &tree] { Click(tree); });
    }
    // Always false: the tree still handles every mouse event itself for selection and expanding.
    return false;
}

void TTreeClicks::Click(TResultTreeView &tree) {
    tree.setFocus(Qt::MouseFocusReason);
    // speechActive_ returns false until SetSpeechActive replaces it, so no timer runs before
    // speech plugs in.
    if (speechActive_()) doubleClickTimer_.start();
    // Remembered for the timer, which fires after this call has returned.
    lastClickedTree_ = &tree;
    capture_.AutoCopyNodeText(tree);
    ShowGrammarNote(tree);
}

void TTreeClicks::ShowGrammarNote(const TResultTreeView &tree) {
    const QModelIndex node = tree.FocusedNode();
    // Nothing is shown when the tree has no valid focused node.
    if (!node.isValid()) return;
    const TResultTreeModel &model = tree.Model();
    engine_.Lookup().Grammar().ShowGrammarInfo(model.GetNodeSide(node),
                                               NodeTextForClipboard(model.GetNodeText(node)));
}

void TTreeClicks::DoubleClickTimerTimer() {
    doubleClickTimer_.stop();
    // Null only before the first click.
    if (lastClickedTree_ != nullptr) pronounce_(*lastClickedTree_);
}
