/*
 * Builds the appearance commands once, in the constructor, as actions, menus and a combo box
 * parented to the window, each with an object name. Make gives every action its caption, parent
 * and optional tooltip. The font actions and the bar actions are gathered under menus attached to
 * ChangeFont and ShowToolbarsMenu. No signal is connected here, so each command does nothing until
 * another object connects to it.
 */
#include "shell/UAppearanceCommands.h"

#include <QHBoxLayout>
#include <QLabel>

#include "widgets/UPictures.h"

namespace {

// Object name and caption of one bar command; the caption is UTF-8 text, converted when the action
// is made.
struct TToolbarCommandNames {
    const char *name;
    const char *caption;
};

// By bit.
constexpr std::array<TToolbarCommandNames, ToolbarCommandCount> ToolbarCommandNames = {{
    {"ShowStatusBar", "Stavový řádek"},
    {"ShowMenuToolbar", "Nabídka"},
    {"ShowFindToolbar", "Hledat"},
    {"ShowSettingsToolbar", "Nastavení"},
    {"ShowSearchKindToolbar", "Volby pro hledání"},
    {"ShowDictionariesToolbar", "Výběr slovníků"},
}};

}  // namespace

TAppearanceCommands::TAppearanceCommands(QWidget *window) : QObject(window), window_(window) {
    ChangeFont =
        Make("dxBarLargeButton7", QStringLiteral("Změnit písmo"), QStringLiteral("Změnit písmo"));
    ChangeFont->setIcon(TToolbarImages::LargeIcon(TToolbarImages::LargeFont));
    ChangePopiskyFont = Make("ChangePopiskyFont", QStringLiteral("Formuláře a popisky"));
    ChangeDataFont = Make("ChangeDataFont", QStringLiteral("Data a výsledky hledání"));
    // Parented to the window, which deletes it along with the actions.
    FontMenu = new QMenu(window);
    FontMenu->setObjectName(QStringLiteral("ChangeFontPopupMenu"));
    FontMenu->addActions({ChangePopiskyFont, ChangeDataFont});
    ChangeFont->setMenu(FontMenu);

    // The row holds the label and the list side by side with no margins, and the list takes any
    // extra width (stretch 1).
    PanelLayoutRow = new QWidget(window);
    PanelLayoutRow->setObjectName(QStringLiteral("PanelLayoutRow"));
    auto *label = new QLabel(QStringLiteral("Rozložení"), PanelLayoutRow);
    PanelLayoutBox = new QComboBox(PanelLayoutRow);
    PanelLayoutBox->setObjectName(QStringLiteral("cxBarEditItem2"));
    PanelLayoutBox->setToolTip(
        QStringLiteral("Nastavení implicitního rozložení panelů na ploše okna"));
    // Indexes 0..2 carry the LayoutHorizontal, LayoutVertical and LayoutMinimal icons in that
    // order, which must stay the order of the layout files.
    PanelLayoutBox->addItem(TToolbarImages::Icon(TToolbarImages::LayoutHorizontal),
                            QStringLiteral("vodorovně"));
    PanelLayoutBox->addItem(TToolbarImages::Icon(TToolbarImages::LayoutVertical),
                            QStringLiteral("svisle"));
    PanelLayoutBox->addItem(TToolbarImages::Icon(TToolbarImages::LayoutMinimal),
                            QStringLiteral("minimální"));
    // No arrangement is chosen until the user chooses one.
    PanelLayoutBox->setCurrentIndex(-1);
    label->setBuddy(PanelLayoutBox);
    auto *layout = new QHBoxLayout(PanelLayoutRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(PanelLayoutBox, 1);

    ShowToolbarsMenu = Make("ShowToolbarsMenu", QStringLiteral("Panely nástrojů"));
    ShowToolbarsMenu->setIcon(TToolbarImages::Icon(TToolbarImages::Toolbars));
    ToolbarMenu = new QMenu(window);
    ToolbarMenu->setObjectName(QStringLiteral("ToolbarsPopupMenu"));
    // The action at index bit takes the name and caption at the same index, so
    // ToolbarCommands[bit] matches bit bit of the bar flags.
    for (int bit = 0; bit < ToolbarCommandCount; ++bit) {
        ToolbarCommands[bit] = Make(ToolbarCommandNames[bit].name,
                                    QString::fromUtf8(ToolbarCommandNames[bit].caption));
        ToolbarCommands[bit]->setCheckable(true);
        ToolbarMenu->addAction(ToolbarCommands[bit]);
    }
    // Checkable and checked from the start, unlike the six bar commands, and placed last in the
    // menu after them.
    ShowCompareToolbar = Make("ShowCompareToolbar", QStringLiteral("Rozšířené hledání"));
    ShowCompareToolbar->setCheckable(true);
    ShowCompareToolbar->setChecked(true);
    ToolbarMenu->addAction(ShowCompareToolbar);
    ShowToolbarsMenu->setMenu(ToolbarMenu);
}

// The action is parented to the window and not to this object; an empty hint leaves Qt's default
// tooltip, which is the caption.
QAction *TAppearanceCommands::Make(const char *name, const QString &caption, const QString &hint) {
    auto *action = new QAction(caption, window_);
    action->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) action->setToolTip(hint);
    return action;
}
