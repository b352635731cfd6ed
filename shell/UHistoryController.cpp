/*
 * Connects the search history to its docks: every lookup the engine starts is recorded, a changed
 * list is redrawn and the lists are written to the profile, and a double-click replays an entry
 * through the search controller. The ShowHistory setting drives both docks, while the Normal
 * dock's own showing and hiding drive the setting back, so command, setting and dock stay in step.
 */
#include "shell/UHistoryController.h"

#include <QEvent>
#include <array>

#include "engine/ULanguagePair.h"
#include "engine/ULanguages.h"
#include "engine/ULookup.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "widgets/UGuardedApplication.h"

namespace {

// The two kinds by the two sides give the four lists.
constexpr std::array HistoryKinds = {THistoryKind::Normal, THistoryKind::Pattern};
constexpr std::array Sides = {TLanguageSide::Lang1, TLanguageSide::Lang2};

}  // namespace

THistoryController::THistoryController(TDictionary &engine, TProfile &profile,
                                       TMainCommands &commands, TResultPanels &panels,
                                       TSearchController &search, QObject *parent)
    : QObject(parent),
      engine_(engine),
      profile_(profile),
      commands_(commands),
      search_(search),
      history_(engine.Settings().Stored(), engine.Settings().Capture(), engine.Settings().Search()),
      panels_(panels) {
    BindLists();
    BindShowHistory();
}

void THistoryController::BindLists() {
    connect(&engine_.Lookup(), &TLookup::searchStarted, &history_, &TSearchHistory::Record);
    connect(&history_, &TSearchHistory::listChanged, this,
            [this](TLanguageSide side, THistoryKind kind) {
                ShowList(side, kind);
                // Each change writes the lists to the profile at once.
                profile_.SaveHistoryLists();
            });
    for (const THistoryKind kind : HistoryKinds) {
        for (const TLanguageSide side : Sides) {
            ShowList(side, kind);
            connect(&panels_.List(side, kind), &QListWidget::itemDoubleClicked, this,
                    [this, side, kind](const QListWidgetItem *item) {
                        RunGuarded([&] { LookUpEntry(side, kind, item->text()); });
                    });
        }
    }
    ShowLanguageNames();
    // The names follow the opened database; on close the old names stay.
    connect(&engine_.Session(), &TDatabaseSession::openStateChanged, this, [this](bool open) {
        if (open) ShowLanguageNames();
    });
}

void THistoryController::BindShowHistory() {
    TCaptureSettings &capture = engine_.Settings().Capture();
    connect(&capture, &TCaptureSettings::showHistoryChanged, this,
            &THistoryController::ShowHistory);
    // The command only flips the setting; the docks then follow through showHistoryChanged and
    // ShowHistory.
    OnCommand(commands_.ShowHistory, this,
              [&capture] { capture.SetShowHistory(!capture.ShowHistory()); });
    // Only the Normal dock is watched; the pattern dock follows it in ShowHistory.
    panels_.Dock(THistoryKind::Normal).installEventFilter(this);
    ShowHistory(capture.ShowHistory());
}

void THistoryController::ShowList(TLanguageSide side, THistoryKind kind) {
    QListWidget &list = panels_.List(side, kind);
    list.clear();
    list.addItems(history_.List(side, kind));
}

void THistoryController::ShowLanguageNames() {
    const TLanguagePair &languages = engine_.Languages();
    panels_.SetLanguageNames(Languages::Name(languages.Lang1Id()),
                             Languages::Name(languages.Lang2Id()));
}

void THistoryController::ShowHistory(bool on) {
    commands_.ShowHistory->setChecked(on);
    // Already as asked (a restored layout, a closed dock): the other dock stays as it is.
    if (panels_.Dock(THistoryKind::Normal).isHidden() != on) return;
    for (const THistoryKind kind : HistoryKinds) panels_.Dock(kind).setVisible(on);
}

bool THistoryController::eventFilter(QObject *watched, QEvent *event) {
    // Only the dock's own showing and hiding, not its window's: closed by its button, or
    // placed by a restored layout.
    const QEvent::Type type = event->type();
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
        TCaptureSettings &capture = engine_.Settings().Capture();
        const bool shown = type == QEvent::ShowToParent;
        // Comparing first means the events caused by ShowHistory's own setVisible find the setting
        // already equal and set nothing.
        if (capture.ShowHistory() != shown) capture.SetShowHistory(shown);
    }
    // The event is passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

void THistoryController::LookUpEntry(TLanguageSide side, THistoryKind kind, const QString &text) {
    // The docks stay usable while no dictionary is open; the search box does not.
    if (!engine_.IsDictionaryOpen()) return;
    // A running search is stopped before its direction and kind are changed.
    engine_.StopSearch();
    TSearchSettings &search = engine_.Settings().Search();
    search.SetDirection(DirectionFrom(side));
    const bool pattern = kind == THistoryKind::Pattern;
    search.SetSearchKind(pattern ? TSearchKind::Pattern : TSearchKind::Beginning);
    search_.ReplaceSearchText(text);
    // A pattern entry is looked up at once, as Enter does in the box.
    if (pattern || !search.IncrementalSearch()) search_.StartSearch(text);
    search_.EditTermEnter();
}
