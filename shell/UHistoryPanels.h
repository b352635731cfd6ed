#pragma once
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <array>

#include "engine/USearchHistory.h"
#include "shell/UResultPanels.h"

// The two history docks of the result panels area, "Historie" and "Historie - rozšířené
// hledání", each with the list of either language under a caption with the language's name.
// They are not part of the designed layout: hidden until shown, and a saved layout without them
// leaves them hidden.
class THistoryPanels {
public:
    explicit THistoryPanels(TResultPanels &panels);

    QDockWidget &Dock(THistoryKind kind) { return *docks_[Index(kind)]; }
    QListWidget &List(TLanguageSide side, THistoryKind kind) { return *lists_[Index(side, kind)]; }
    void SetLanguageNames(const QString &lang1, const QString &lang2);

private:
    static int Index(THistoryKind kind) { return kind == THistoryKind::Pattern ? 1 : 0; }
    static int Index(TLanguageSide side, THistoryKind kind) {
        return 2 * Index(kind) + (side == TLanguageSide::Lang2 ? 1 : 0);
    }
    QDockWidget *MakeDock(TResultPanels &panels, THistoryKind kind);
    QWidget *MakeSubPanel(QWidget *parent, TLanguageSide side, THistoryKind kind);

    std::array<QDockWidget *, 2> docks_{};
    // Lang1, Lang2, Lang1 pattern, Lang2 pattern; the same order for the captions.
    std::array<QListWidget *, 4> lists_{};
    std::array<QLabel *, 4> captions_{};
};
