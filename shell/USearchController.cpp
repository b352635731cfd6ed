/*
 * Connects the search box and the search commands to the search settings and the lookup. Commands
 * change settings or start and stop lookups. Settings signals are mirrored back into checked
 * states, icons and timer intervals. Three single-shot timers do the delayed work: the incremental
 * start after typing, the select-all after a search, and a grace period for reversing the
 * direction while a lookup stops. The box's keys and focus arrive through the event filter. A
 * reversal requested during a lookup waits for searchingChanged to report the end.
 */
#include "shell/USearchController.h"

#include <QKeyEvent>

#include "common/UClipboardText.h"
#include "engine/USearchParams.h"
#include "widgets/UGuardedApplication.h"
#include "widgets/UPictures.h"

namespace {

// How long a reversal lets a stopped lookup end before it gives up.
constexpr int ReversalGraceMs = 1000;

// Both the main Return key and the keypad Enter count as Enter.
bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// search_ refers to the settings held by the engine, and all references are kept, so every
// referenced object must outlive the controller.
TSearchController::TSearchController(TDictionary &engine, QLineEdit &editTerm,
                                     TMainCommands &commands, TResultPanels &panels,
                                     QObject *parent)
    : QObject(parent),
      engine_(engine),
      search_(engine.Settings().Search()),
      editTerm_(editTerm),
      commands_(commands),
      panels_(panels) {
    incrementalSearchTimer_.setSingleShot(true);
    afterSearchSelectTimer_.setSingleShot(true);
    reversalGrace_.setSingleShot(true);
    // The grace interval is fixed. The other two intervals come from the settings in BindSettings.
    reversalGrace_.setInterval(ReversalGraceMs);
    connect(&incrementalSearchTimer_, &QTimer::timeout, this,
            &TSearchController::IncrementalSearchTimerTimer);
    connect(&afterSearchSelectTimer_, &QTimer::timeout, this,
            &TSearchController::AfterSearchSelectTimerTimer);
    // Every change of the text, including setText from code, goes through EditTermChange.
    connect(&editTerm_, &QLineEdit::textChanged, this, &TSearchController::EditTermChange);
    editTerm_.installEventFilter(this);
    BindCommands();
    // Settings signals report only changes, so BindSettings also copies the current values into
    // the commands and timers at the start.
    BindSettings();
}

void TSearchController::BindCommands() {
    OnCommand(commands_.Start, this, [this] { StartExecute(); });
    OnCommand(commands_.StartEnhanced, this, [this] { StartExecute(); });
    OnCommand(commands_.SetSearchKindBeginning, this,
              [this] { SetSearchKind(TSearchKind::Beginning); });
    OnCommand(commands_.SetSearchKindAny, this, [this] { SetSearchKind(TSearchKind::Pattern); });
    // The whole-field kind is shown, never chosen.
    OnCommand(commands_.SetSearchKindEntire, this,
              [this] { ShowSearchKind(search_.SearchKind()); });
    // Choosing the active word root again turns word roots off; choosing the other one switches
    // straight to it.
    OnCommand(commands_.SetWordRootLeft, this, [this] {
        search_.SetWordRoot(search_.WordRoot() == TWordRoot::Left ? TWordRoot::Off
                                                                  : TWordRoot::Left);
    });
    OnCommand(commands_.SetWordRootRight, this, [this] {
        search_.SetWordRoot(search_.WordRoot() == TWordRoot::Right ? TWordRoot::Off
                                                                   : TWordRoot::Right);
    });
    // Both language commands reverse the direction, whichever is chosen; ShowDirection then sets
    // their checked states from the new direction.
    OnCommand(commands_.SetLanguage1, this, [this] { ReverseDirectionExecute(); });
    OnCommand(commands_.SetLanguage2, this, [this] { ReverseDirectionExecute(); });
    OnCommand(commands_.Sort, this, [this] { search_.SetSort(!search_.Sort()); });
    OnCommand(commands_.SetAutostart, this,
              [this] { search_.SetIncrementalSearch(!search_.IncrementalSearch()); });
    OnCommand(commands_.FindFromTreeview, this, [this] { FindFromTreeviewExecute(); });
}

void TSearchController::BindSettings() {
    connect(&search_, &TSearchSettings::searchKindChanged, this,
            &TSearchController::ShowSearchKind);
    connect(&search_, &TSearchSettings::wordRootChanged, this, &TSearchController::ShowWordRoot);
    connect(&search_, &TSearchSettings::directionChanged, this, &TSearchController::ShowDirection);
    connect(&search_, &TSearchSettings::sortChanged, commands_.Sort, &QAction::setChecked);
    connect(&engine_.Lookup(), &TLookup::searchingChanged, this,
            &TSearchController::SearchingChanged);
    connect(&search_, &TSearchSettings::incrementalSearchChanged, commands_.SetAutostart,
            &QAction::setChecked);
    connect(&search_, &TSearchSettings::incrementalSearchDelayChanged, &incrementalSearchTimer_,
            qOverload<int>(&QTimer::setInterval));
    connect(&search_, &TSearchSettings::afterSearchSelectDelayChanged, &afterSearchSelectTimer_,
            qOverload<int>(&QTimer::setInterval));
    ShowSearchKind(search_.SearchKind());
    ShowWordRoot(search_.WordRoot());
    ShowDirection(search_.Direction());
    commands_.Sort->setChecked(search_.Sort());
    commands_.SetAutostart->setChecked(search_.IncrementalSearch());
    incrementalSearchTimer_.setInterval(search_.IncrementalSearchDelay());
    afterSearchSelectTimer_.setInterval(search_.AfterSearchSelectDelay());
}

void TSearchController::StartSearch(const QString &text) {
    // An empty box starts no lookup and leaves the select-all timer alone.
    if (text.isEmpty()) return;
    // The select-all timer is restarted before the lookup begins, so the text is selected one
    // delay after the start.
    if (search_.AfterSearchSelect()) Restart(afterSearchSelectTimer_);
    engine_.StartSearch(text);
}

void TSearchController::ReplaceSearchText(const QString &text) {
    // setText with an unchanged text emits no textChanged, so the timers are restarted by calling
    // EditTermChange directly.
    if (editTerm_.text() == text) {
        EditTermChange();
    } else {
        editTerm_.setText(text);
    }
}

void TSearchController::SetSearchKind(TSearchKind kind) {
    search_.SetSearchKind(kind);
}

void TSearchController::ShowSearchKind(TSearchKind kind) {
    commands_.SetSearchKindBeginning->setChecked(kind == TSearchKind::Beginning);
    commands_.SetSearchKindAny->setChecked(kind == TSearchKind::Pattern);
    commands_.SetSearchKindEntire->setChecked(kind == TSearchKind::Entire);
    ShowStartPictures();
}

void TSearchController::SearchingChanged(bool searching) {
    ShowStartPictures();
    // A running grace timer means a reversal is waiting. It happens only if the lookup ends before
    // the timer expires. The timer has no timeout handler, so a lookup that outlasts it drops the
    // reversal.
    if (!searching && reversalGrace_.isActive()) {
        reversalGrace_.stop();
        SetDirection(Reversed(search_.Direction()));
    }
}

void TSearchController::ShowStartPictures() {
    const bool searching = engine_.IsSearching();
    QIcon start;
    // The icon holds a small and a large pixmap, and Qt picks by the size asked for. The large one
    // also shows whether Start currently acts as stop.
    start.addPixmap(TToolbarImages::Pixmap(search_.SearchKind() == TSearchKind::Pattern
                                               ? TToolbarImages::StartPattern
                                               : TToolbarImages::Start));
    start.addPixmap(TToolbarImages::LargePixmap(searching ? TToolbarImages::LargeStop
                                                          : TToolbarImages::LargeStart));
    commands_.Start->setIcon(start);
    // While a lookup runs, the enhanced start offers the stop.
    QAction &enhanced = *commands_.StartEnhanced;
    enhanced.setIcon(searching ? TToolbarImages::Icon(TToolbarImages::Stop) : QIcon());
    enhanced.setText(searching ? commands_.Start->text() : QStringLiteral("Najít podle vzorku!"));
    enhanced.setToolTip(searching ? commands_.Start->toolTip() : enhanced.text());
}

void TSearchController::ShowWordRoot(TWordRoot mode) {
    commands_.SetWordRootLeft->setChecked(mode == TWordRoot::Left);
    commands_.SetWordRootRight->setChecked(mode == TWordRoot::Right);
}

void TSearchController::ShowDirection(TDirection direction) {
    commands_.SetLanguage1->setChecked(direction == TDirection::FromLang1);
    commands_.SetLanguage2->setChecked(direction == TDirection::FromLang2);
}

void TSearchController::EditTermChange() {
    // In pattern search, typing never starts a lookup. A pending automatic start is cancelled and
    // the select-all timer is not restarted.
    if (search_.SearchKind() == TSearchKind::Pattern) {
        incrementalSearchTimer_.stop();
        return;
    }
    if (search_.IncrementalSearch()) Restart(incrementalSearchTimer_);
    if (search_.AfterSearchSelect()) Restart(afterSearchSelectTimer_);
}

void TSearchController::IncrementalSearchTimerTimer() {
    incrementalSearchTimer_.stop();
    // The automatic start always runs a standard lookup.
    SetSearchKind(TSearchKind::Beginning);
    StartSearch(editTerm_.text());
}

void TSearchController::AfterSearchSelectTimerTimer() {
    afterSearchSelectTimer_.stop();
    editTerm_.selectAll();
}

bool TSearchController::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &editTerm_) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The box would keep Ctrl+A for itself; here it reverses the direction.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Filtering this event keeps the box from claiming Ctrl+A, so the window's shortcut
        // receives it instead.
        return key->matches(QKeySequence::SelectAll);
    }
    if (event->type() == QEvent::KeyPress) {
        return EditTermKeyDown(*static_cast<QKeyEvent *>(event));
    }
    if (event->type() == QEvent::FocusIn) {
        // Every focus entry reports the searched side, whatever the focus reason.
        TellSideEntered();
        // Entering the box by a click selects its text too, so a new word replaces the old
        // one. After the click itself, which places the cursor.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, &editTerm_, &QLineEdit::selectAll);
    }
    return false;
}

bool TSearchController::EditTermKeyDown(const QKeyEvent &key) {
    if (key.key() == Qt::Key_Tab) {
        // Tab is consumed and moves the focus to the term tree, never to the next widget in the
        // tab order.
        panels_.TermTree().setFocus(Qt::TabFocusReason);
        return true;
    }
    if (!IsEnter(key.key())) return false;
    // The keypad flag is dropped, so Shift or Ctrl with keypad Enter acts like the same modifier
    // with Return.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier || modifiers == Qt::ControlModifier) {
        // Clearing an already empty box emits no textChanged, so EditTermChange is called by hand
        // to get the same timer handling.
        const bool wasEmpty = editTerm_.text().isEmpty();
        editTerm_.clear();
        if (wasEmpty) EditTermChange();
        return true;
    }
    // With incremental search on, typing has already scheduled a lookup, so Enter starts one only
    // in pattern search. Enter is consumed in either case.
    if (!search_.IncrementalSearch() || search_.SearchKind() == TSearchKind::Pattern) {
        StartSearch(editTerm_.text());
    }
    return true;
}

void TSearchController::EditTermEnter() {
    if (!editTerm_.isEnabled()) return;
    // A box on a hidden tab cannot take the focus.
    if (revealSearchBox_ && !editTerm_.isVisible()) revealSearchBox_();
    // A box that has the focus gets no focus event; one of an inactive window gets it when the
    // window is activated, so a layout is never switched under another program.
    if (editTerm_.hasFocus()) TellSideEntered();
    // Focus comes before the select-all, so the selection is made in the focused box.
    editTerm_.setFocus(Qt::OtherFocusReason);
    editTerm_.selectAll();
}

void TSearchController::TellSideEntered() {
    // The callback is optional; while unset, entering the box reports nothing.
    if (sideEntered_) sideEntered_(SearchedSide(search_.Direction()));
}

void TSearchController::StartExecute() {
    // Start doubles as stop while a lookup runs.
    if (engine_.IsSearching()) {
        engine_.Lookup().RequestStop();
    } else {
        StartSearch(editTerm_.text());
    }
}

void TSearchController::ReverseDirectionExecute() {
    // A second click while the first waits reverses nothing more.
    if (reversalGrace_.isActive()) return;
    if (!engine_.IsSearching()) {
        SetDirection(Reversed(search_.Direction()));
        return;
    }
    // The reversal happens when the lookup reports its end (SearchingChanged); the window
    // stays responsive meanwhile.
    reversalGrace_.start();
    // SearchingChanged applies the reversal once the lookup reports its end within the grace
    // period.
    engine_.Lookup().RequestStop();
}

void TSearchController::SetDirection(TDirection direction) {
    // After every change of direction the box gets the focus and its text is selected, ready for a
    // new term.
    search_.SetDirection(direction);
    EditTermEnter();
}

void TSearchController::FindFromTreeviewExecute() {
    TResultTreeView &tree = panels_.ActiveTree();
    TResultTreeModel &model = tree.Model();
    const QModelIndex node = tree.FocusedNode();
    // Without a focused node the box, the direction and the lookup stay as they were.
    if (!node.isValid()) return;
    const QString text = EntryText(model.GetNodeText(node));
    const TLanguageSide side = model.GetNodeSide(node);
    editTerm_.setText(text);
    // The lookup is turned to start from the node's language, so the node's text is searched as a
    // term of its own side.
    SetDirection(DirectionFrom(side));
    // Starts the lookup at once rather than waiting for the incremental delay. This also forces
    // beginning search.
    IncrementalSearchTimerTimer();
}

void TSearchController::Restart(QTimer &timer) {
    // Stopping first makes the timer count its full interval from now, even if it was already
    // running.
    timer.stop();
    timer.start();
}
