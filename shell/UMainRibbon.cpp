/*
 * Lays the main window's commands and controls out on the ribbon in three tabs and fills its
 * application menu. FillMainRibbon calls one filler per tab in tab order, and each filler adds
 * groups and then their buttons or widgets in order, so the call order here is the order on
 * screen. Commands are shared QAction objects, so a command placed twice, on a tab and in the menu
 * or on two tabs, runs the same action and shows one state. Only the direction buttons keep a live
 * link afterwards, to the language pair.
 */
#include "shell/UMainRibbon.h"

#include <QMenu>
#include <QToolButton>

#include "engine/ULanguages.h"
#include "shell/USubjectFieldButtons.h"

namespace {

// Both direction buttons carry one caption and a flag: for a screen reader each describes the
// direction it selects, in the languages of the open dictionary.
void DescribeDirectionButtons(const TLanguagePair &languages, QToolButton &button1,
                              QToolButton &button2) {
    // Captures by reference, so the pair and both buttons must outlive the connections made below.
    // Each run reads both ids, so button2 always describes the reverse of button1's direction.
    const auto describe = [&languages, &button1, &button2] {
        const int lang1 = languages.Lang1Id();
        const int lang2 = languages.Lang2Id();
        button1.setAccessibleDescription(Languages::DirectionTitle(lang1, lang2) +
                                         QStringLiteral(" překlad"));
        button2.setAccessibleDescription(Languages::DirectionTitle(lang2, lang1) +
                                         QStringLiteral(" překlad"));
    };
    // Runs once now, so the buttons are described before either id first changes.
    describe();
    // Both signals use button1 as the context object, so both updates, button2's included, stop
    // when button1 is destroyed.
    QObject::connect(&languages, &TLanguagePair::lang1IdChanged, &button1, describe);
    QObject::connect(&languages, &TLanguagePair::lang2IdChanged, &button1, describe);
}

void FillDictionariesTab(TRibbonTab &tab, TMainCommands &commands, QLineEdit &editTerm,
                         TSettingMirrors &mirrors, const TLanguagePair &languages) {
    // The group's parts appear in the order they are added below.
    TRibbonGroup &search =
        tab.AddGroup(QStringLiteral("Parametry vyhledávání"), QStringLiteral("ParametryHledani"));
    // The search box shares its column with short buttons to leave room for the other groups.
    search.AddSmallButton(commands.AlwaysOnTopAction);
    search.AddSmallButton(commands.AutoIntoClipboard);
    search.AddWidget(&editTerm);
    search.AddSeparator();
    search.AddSmallButton(commands.Sort);
    search.AddSmallButton(commands.SetWordRootLeft);
    search.AddSmallButton(commands.SetWordRootRight);
    // The autostart command gets a drop-down whose menu comes from the setting mirrors.
    search.AddDropDownButton(commands.SetAutostart, mirrors.AutostartDropDown);
    search.AddSmallButton(commands.SetSearchKindBeginning);
    search.AddSmallButton(commands.SetSearchKindAny);
    // The same ActivateAgent action also backs the large speech button on the system tab.
    search.AddIconButton(commands.ActivateAgent);
    search.AddIconButton(commands.RunOsk);
    // AddLargeButton returns the tool button it made, so it can be named here.
    search.AddLargeButton(commands.Start)->setObjectName(QStringLiteral("StartLargeButton"));

    TRibbonGroup &direction =
        tab.AddGroup(QStringLiteral("Směr překladu"), QStringLiteral("SmerPrekladu"));
    // Flags alone: both commands share one caption, which the tooltip tells.
    QToolButton *language1 = direction.AddIconButton(commands.SetLanguage1);
    language1->setObjectName(QStringLiteral("Language1BarButton"));
    QToolButton *language2 = direction.AddIconButton(commands.SetLanguage2);
    language2->setObjectName(QStringLiteral("Language2BarButton"));
    // Comes after both buttons exist, since it describes them at once.
    DescribeDirectionButtons(languages, *language1, *language2);

    TRibbonGroup &fields =
        tab.AddGroup(QStringLiteral("Výběr slovníků"), QStringLiteral("VyberSlovniku"));
    // Buttons follow SubjectFieldBarOrder, not field numbers; every entry must be below
    // SubjectFieldButtonCount, since the array index is unchecked and field 16 has no button.
    for (int field : SubjectFieldBarOrder)
        fields.AddSmallButton(commands.SubjectFieldButtons[field]);
}

void FillSettingsTab(TRibbonTab &tab, TMainCommands &commands, TSettingMirrors &mirrors,
                     TKeyboardController &keyboard, TAppearanceCommands &appearance,
                     QWidget &skinRow) {
    TRibbonGroup &look = tab.AddGroup(QStringLiteral("Vzhled"), QStringLiteral("ToolbarVzhled"));
    // InstantPopup makes a click open the button's menu at once instead of triggering the action.
    look.AddLargeButton(appearance.ChangeFont)->setPopupMode(QToolButton::InstantPopup);
    look.AddSmallButton(commands.SaveCurrentPanels);
    look.AddSmallButton(commands.ExpandAll);
    look.AddSmallButton(commands.CollapseAll);
    look.AddSmallButton(commands.ShowHistory);
    look.AddWidget(&skinRow);
    look.AddWidget(appearance.PanelLayoutRow);
    // A menu-only button, like the font button.
    look.AddSmallButton(appearance.ShowToolbarsMenu)->setPopupMode(QToolButton::InstantPopup);

    TRibbonGroup &parameters =
        tab.AddGroup(QStringLiteral("Parametry"), QStringLiteral("NastaveniBar"));
    // Not beside the search box: at the window's first width that group has no room left.
    parameters.AddLargeButton(commands.AutoFromClipboard);
    parameters.AddWidget(mirrors.MinimizeOnDeactivateCheckBox);
    parameters.AddWidget(mirrors.SuppressAddsCheckBox);
    parameters.AddWidget(mirrors.CheckForUpdatesCheckBox);
    // The search parameters beside the search box have no room left for it.
    parameters.AddWidget(mirrors.IgnoreDiacriticsCheckBox);
    parameters.AddSmallButton(commands.SaveToIni);
    parameters.AddSmallButton(commands.SettingsNew);

    // Beside the parameters, so that at the window's first width only the keyboard folds.
    TRibbonGroup &keyboardGroup =
        tab.AddGroup(QStringLiteral("Klávesnice"), QStringLiteral("KlavesniceBar"));
    keyboardGroup.AddWidget(keyboard.AutoChangeKeyboardCheckBox);
    keyboardGroup.AddWidget(keyboard.KeyboardLang1Row);
    keyboardGroup.AddWidget(keyboard.KeyboardLang2Row);
}

void FillSystemTab(TRibbonTab &tab, TMainCommands &commands) {
    TRibbonGroup &system = tab.AddGroup(QStringLiteral("Systém"), QStringLiteral("SystemBar"));
    system.AddLargeButton(commands.ShowErrorLog);
    QToolButton *speech = system.AddLargeButton(commands.ActivateAgent);
    // Parented to the button, so the menu is destroyed with it.
    auto *characters = new QMenu(speech);
    characters->setObjectName(QStringLiteral("MsAgentPopupMenu"));
    characters->addActions(commands.CharacterCommands());
    speech->setMenu(characters);
    // MenuButtonPopup splits the button: its face triggers ActivateAgent and its arrow opens the
    // character list.
    speech->setPopupMode(QToolButton::MenuButtonPopup);
    system.AddLargeButton(commands.WebUpdate);

    TRibbonGroup &user =
        tab.AddGroup(QStringLiteral("Uživatelský slovník"), QStringLiteral("UzivatelskySlovnik"));
    user.AddLargeButton(commands.OpenUserDict);
    // The small buttons appear in this list's order.
    for (QAction *command : {commands.NewTerm, commands.Edit, commands.DeleteTerm,
                             commands.UserImport, commands.UserExport}) {
        user.AddSmallButton(command);
    }
}

}  // namespace

void FillMainRibbon(TRibbon &ribbon, TMainCommands &commands, QLineEdit &editTerm,
                    TSettingMirrors &mirrors, TKeyboardController &keyboard,
                    TAppearanceCommands &appearance, QWidget &skinRow,
                    const TLanguagePair &languages) {
    // Tabs appear in call order: dictionaries, settings, system.
    FillDictionariesTab(ribbon.AddTab(QStringLiteral("Slovníky")), commands, editTerm, mirrors,
                        languages);
    FillSettingsTab(ribbon.AddTab(QStringLiteral("Nastavení")), commands, mirrors, keyboard,
                    appearance, skinRow);
    FillSystemTab(ribbon.AddTab(QStringLiteral("Systém")), commands);

    // The application menu repeats some tab commands; separators split it into file, user
    // dictionary, settings, information and closing groups.
    QMenu &menu = ribbon.ApplicationMenu();
    menu.addAction(commands.FileOpen);
    menu.addAction(commands.CompactDatabase);
    menu.addAction(commands.SystemImport);
    menu.addSeparator();
    menu.addAction(commands.OpenUserDict);
    menu.addAction(commands.UserImport);
    menu.addAction(commands.UserExport);
    menu.addSeparator();
    menu.addAction(commands.SettingsNew);
    menu.addAction(commands.SaveToIni);
    menu.addSeparator();
    menu.addAction(commands.ShowDatabaseProperties);
    menu.addAction(commands.RunControlPanel);
    menu.addAction(commands.Help);
    menu.addAction(commands.ApplicationOnTheWeb);
    menu.addAction(commands.AboutApplication);
    menu.addSeparator();
    menu.addAction(commands.ApplicationClose);
}
