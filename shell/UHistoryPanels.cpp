/*
 * Builds the two history docks inside the result panels. Each holds a Lang1 and a Lang2 list under
 * captions; the docks share one tabbed place beside the phrase panel and start hidden. Index gives
 * each kind and side a slot, 0 to 3, that lists_, captions_ and ListNames share.
 */
#include "shell/UHistoryPanels.h"

#include <QVBoxLayout>

#include "shell/UDockButtons.h"
#include "widgets/UHalvesLayout.h"

namespace {

// Object names for a sub-panel and its list, set in MakeSubPanel.
struct TListNames {
    const char *panel;
    const char *list;
};

// By the order of the lists.
constexpr std::array<TListNames, 4> ListNames = {{
    {"AdvPanelLang1History", "Lang1HistoryListBox"},
    {"AdvPanelLang2History", "Lang2HistoryListBox"},
    {"AdvPanelLang1PatternHistory", "Lang1PatternHistory"},
    {"AdvPanelLang2PatternHistory", "Lang2PatternHistory"},
}};

QString TitleOf(THistoryKind kind) {
    return kind == THistoryKind::Pattern ? QStringLiteral("Historie - rozšířené hledání")
                                         : QStringLiteral("Historie");
}

}  // namespace

THistoryPanels::THistoryPanels(TResultPanels &panels) {
    QDockWidget *normal = MakeDock(panels, THistoryKind::Normal);
    QDockWidget *pattern = MakeDock(panels, THistoryKind::Pattern);
    // Beside the trees, the two sharing one place as tabs.
    panels.splitDockWidget(&panels.PanelPhrase(), normal, Qt::Horizontal);
    // Tabifying leaves the pattern dock on top; raise makes Historie the front tab once shown.
    panels.tabifyDockWidget(normal, pattern);
    normal->raise();
    normal->hide();
    pattern->hide();
}

QDockWidget *THistoryPanels::MakeDock(TResultPanels &panels, THistoryKind kind) {
    const bool isPattern = kind == THistoryKind::Pattern;
    auto *dock = new QDockWidget(TitleOf(kind), &panels);
    // QMainWindow::restoreState finds docks by object name, so a saved layout places these only
    // while the names stay the same.
    dock->setObjectName(isPattern ? QStringLiteral("dxPanelPatternHistory")
                                  : QStringLiteral("dxPanelHistory"));
    // Only closable, not movable or floatable, so closing is the one change a user can make, and
    // THistoryController follows it.
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    auto *content = new QWidget(dock);
    auto *layout = new THalvesLayout(content);
    layout->addWidget(MakeSubPanel(content, TLanguageSide::Lang1, kind));
    layout->addWidget(MakeSubPanel(content, TLanguageSide::Lang2, kind));
    dock->setWidget(content);
    MakeDockButtonsAccessible(*dock);
    docks_[Index(kind)] = dock;
    return dock;
}

QWidget *THistoryPanels::MakeSubPanel(QWidget *parent, TLanguageSide side, THistoryKind kind) {
    // E.g. Lang2 with Pattern: 2*1+1 = 3, the last slot.
    const int index = Index(side, kind);
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(ListNames[index].panel));
    auto *caption = new QLabel(panel);
    caption->setMargin(3);
    caption->setBackgroundRole(QPalette::Button);
    caption->setAutoFillBackground(true);
    auto *list = new QListWidget(panel);
    list->setObjectName(QLatin1String(ListNames[index].list));
    caption->setBuddy(list);
    // A list is not named by its buddy: its name follows the caption, its panel tells the two
    // lists of a language apart.
    list->setAccessibleDescription(TitleOf(kind));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(caption);
    layout->addWidget(list, 1);
    captions_[index] = caption;
    lists_[index] = list;
    return panel;
}

void THistoryPanels::SetLanguageNames(const QString &lang1, const QString &lang2) {
    // Each name goes to both kinds: Lang1's to slots 0 and 2, Lang2's to slots 1 and 3.
    for (const THistoryKind kind : {THistoryKind::Normal, THistoryKind::Pattern}) {
        for (const auto &[side, name] :
             {std::pair{TLanguageSide::Lang1, lang1}, std::pair{TLanguageSide::Lang2, lang2}}) {
            captions_[Index(side, kind)]->setText(name);
            lists_[Index(side, kind)]->setAccessibleName(name);
        }
    }
}
