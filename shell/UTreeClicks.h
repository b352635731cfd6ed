#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

#include "shell/UCaptureController.h"
#include "shell/UResultPanels.h"

class TDictionary;

// The mouse on the result trees: a click focuses the tree, puts its node into the clipboard
// (with AutoIntoClipboard) and shows the node's grammar note. While speech is on, a click
// that no double click follows within the double-click interval pronounces the node; speech
// plugs in through SetSpeechActive and SetPronounce, and until it does nothing is said.
class TTreeClicks : public QObject {
public:
    TTreeClicks(TDictionary &engine, TCaptureController &capture, TResultPanels &panels,
                QObject *parent = nullptr);

    void SetSpeechActive(std::function<bool()> active) { speechActive_ = std::move(active); }
    // Says the focused node of the tree.
    void SetPronounce(std::function<void(TResultTreeView &tree)> pronounce) {
        pronounce_ = std::move(pronounce);
    }
    const QTimer &DoubleClickTimer() const { return doubleClickTimer_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Click(TResultTreeView &tree);
    void ShowGrammarNote(const TResultTreeView &tree);
    void DoubleClickTimerTimer();

    TDictionary &engine_;
    TCaptureController &capture_;
    TResultPanels &panels_;
    QTimer doubleClickTimer_;
    TResultTreeView *lastClickedTree_ = nullptr;
    // A press that is no double click was seen: its release is a click.
    bool pressed_ = false;
    std::function<bool()> speechActive_ = [] { return false; };
    std::function<void(TResultTreeView &)> pronounce_ = [](TResultTreeView &) {};
};
