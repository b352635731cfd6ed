#pragma once
#include <QObject>

#include "engine/UDictionary.h"
#include "engine/USearchHistory.h"
#include "settings/UProfile.h"
#include "shell/UHistoryPanels.h"
#include "shell/UMainCommands.h"
#include "shell/UResultPanels.h"
#include "shell/USearchController.h"

// The search history of the main window: records every lookup that starts, shows the lists in
// their docks and writes them to the profile whenever they change; a double-click on an entry
// looks it up again. "Zobrazit/Skrýt historii" shows or hides both docks; its check mark and
// the setting ShowHistory follow the "Historie" dock, also when it is closed or a layout is
// restored. Create it after the stored properties are restored and before the settings load.
class THistoryController : public QObject {
    Q_OBJECT
public:
    THistoryController(TDictionary &engine, TProfile &profile, TMainCommands &commands,
                       TResultPanels &panels, TSearchController &search, QObject *parent = nullptr);

    TSearchHistory &History() { return history_; }
    THistoryPanels &Panels() { return panels_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BindLists();
    void BindShowHistory();
    void ShowList(TLanguageSide side, THistoryKind kind);
    void ShowLanguageNames();
    void ShowHistory(bool on);
    void LookUpEntry(TLanguageSide side, THistoryKind kind, const QString &text);

    TDictionary &engine_;
    TProfile &profile_;
    TMainCommands &commands_;
    TSearchController &search_;
    TSearchHistory history_;
    THistoryPanels panels_;
};
