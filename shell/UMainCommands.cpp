/*
 * Creates the command actions of the main window. Each is parented to the window and added to it
 * so its shortcut works anywhere inside, and carries an object name, Czech caption and tooltip,
 * and mostly a toolbar icon. Actions are public pointers that other controllers connect to, and
 * the three list methods give the groups the form switches together. One action group makes the
 * five speech characters exclusive.
 */
#include "shell/UMainCommands.h"

#include <QActionGroup>
#include <QWidget>

#include "widgets/UPictures.h"

// QObject(window) makes the window own this object; the actions are parented to the window in
// Make.
TMainCommands::TMainCommands(QWidget *window) : QObject(window), window_(window) {
    Start = Make("Start", QStringLiteral("&Start /&Stop"), QStringLiteral("Najít teď!"));
    // Both Ctrl+S and Escape trigger Start, whose caption names it both start and stop.
    Start->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::Key_Escape)});
    StartEnhanced = Make("StartEnhanced", QStringLiteral("Najít podle vzorku!"));
    StartEnhanced->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // No QActionGroup joins the three search kinds here, so nothing in this file keeps them
    // exclusive.
    SetSearchKindBeginning =
        MakeCheckable("SetSearchKindBeginning", QStringLiteral("Standardní hledání"));
    SetSearchKindAny = MakeCheckable("SetSearchKindAny", QStringLiteral("Rozšířené hledání"));
    SetSearchKindEntire = MakeCheckable("SetSearchKindEntire", QStringLiteral("Celé pole (WH)"));
    SetWordRootLeft = MakeCheckable("SetWordRootLeft", QStringLiteral("Vlevo (LT)"));
    SetWordRootRight = MakeCheckable("SetWordRootRight", QStringLiteral("Vpravo (RT)"));
    SetLanguage1 = MakeCheckable("SetLanguage1", QStringLiteral("Změna směru slovníku"));
    SetLanguage2 = MakeCheckable("SetLanguage2", QStringLiteral("Změna směru slovníku"));
    // One key cannot belong to two commands; both reverse the direction alike.
    SetLanguage1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    Sort = MakeCheckable("Sort", QStringLiteral("Řadit výsledek"));
    SetAutostart = MakeCheckable("SetAutostart", QStringLiteral("Autostart"));
    FindFromTreeview = Make("FindFromTreeview", QStringLiteral("Najít vybraný!"));

    ExpandAll = Make("ExpandAll", QStringLiteral("Rozvinout vše"));
    ExpandAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    CollapseAll = Make("CollapseAll", QStringLiteral("Svinout vše"));
    CollapseAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    AddPhraseFromMenu = Make("AddPhraseFromMenu", QStringLiteral("Slovní spojení a fráze..."));

    // A short caption for the ribbon, the full wording as tooltip.
    AutoFromClipboard = MakeCheckable("AutoFromClipboard", QStringLiteral("Autom. ze schránky"),
                                      QStringLiteral("Automaticky ze schránky"));
    AutoFromClipboard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    AutoIntoClipboard = MakeCheckable("AutoIntoClipboard", QStringLiteral("Autom. do schránky"),
                                      QStringLiteral("Automaticky do schránky"));
    // AutoIntoClipboard and AgentGenie are the only actions made checked here; all others start
    // unchecked.
    AutoIntoClipboard->setChecked(true);
    CopyNodeTextAction = Make("CopyNodeTextAction", QStringLiteral("Kopírovat"));
    CopyNodeTextAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // Only where the widget that has the focus carries it: the result trees add it.
    CopyNodeTextAction->setShortcutContext(Qt::WidgetShortcut);

    FileOpen = Make("FileOpen", QStringLiteral("Otevřít"));
    ApplicationClose =
        Make("ApplicationClose", QStringLiteral("Ukončit"), QStringLiteral("Ukončit aplikaci"));
    AlwaysOnTopAction =
        MakeCheckable("AlwaysOnTopAction", QStringLiteral("Vždy nahoře"),
                      QStringLiteral("Okno slovníku vždy nahoře nad ostatními aplikacemi"));
    AlwaysOnTopAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    SaveCurrentPanels = Make("SaveCurrentPanels", QStringLiteral("Uložit rozložení panelů"));
    ShowErrorLog = Make("ShowErrorLog", QStringLiteral("Diagnostika"));
    SaveToIni = Make("SaveToIni", QStringLiteral("Uložit nastavení"));
    // F3 has no modifier, so with the window-wide reach from Make it fires even while typing in
    // the search box.
    SaveToIni->setShortcut(QKeySequence(Qt::Key_F3));
    SettingsNew =
        Make("SettingsNew", QStringLiteral("Nastavení..."), QStringLiteral("Nastavení..."));
    // Ctrl+N opens the settings, not a new record; new records use Ctrl+R.
    SettingsNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    SystemImport = Make("SystemImport", QStringLiteral("Import databáze..."));
    CompactDatabase = Make("CompactDatabase", QStringLiteral("Komprimovat databázi"));

    ShowDatabaseProperties =
        Make("ShowDatabaseProperties", QStringLiteral("Vlastnosti databáze..."),
             QStringLiteral("Vlastnosti aktuální slovníkové databáze..."));
    ShowDatabaseProperties->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    AboutApplication =
        Make("AboutApplication", QStringLiteral("O aplikaci Tolvan"),
             QStringLiteral("Informace o aplikaci Tolvan (číslo verze, výrobce, kontakty ...)"));
    ApplicationOnTheWeb = Make("ApplicationOnTheWeb", QStringLiteral("Tolvan na Webu"),
                               QStringLiteral("Domovská stránka překladových slovníků Tolvan"));
    ApplicationOnTheWeb->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    Help = Make("Help", QStringLiteral("Obsah nápovědy"), QStringLiteral("Obsah nápovědy"));
    RunControlPanel = Make("RunControlPanel", QStringLiteral("Spustit Ovládací panel"),
                           QStringLiteral("Spustit Ovládací panel"));
    // RunOsk's caption is its object name; its tooltip and status tip carry the wording.
    RunOsk = Make("RunOsk", QStringLiteral("RunOsk"), QStringLiteral("Virtuální klávesnice"));
    RunOsk->setStatusTip(
        QStringLiteral("Spustit virtuální klávesnici (Onscreen keyboard Windows)"));
    WebUpdate = Make("WebUpdate", QStringLiteral("Automatická aktualizace"));

    // Its check state is set by THistoryController to mirror the ShowHistory setting.
    ShowHistory = MakeCheckable("ShowHistory", QStringLiteral("Zobrazit/Skrýt historii"),
                                QStringLiteral("Zobrazit/skrýt historii"));

    NewTerm = Make("NewTerm", QStringLiteral("Nový"),
                   QStringLiteral("Nový výraz do uživatelského slovníku"));
    NewTerm->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    Edit = Make("Edit", QStringLiteral("Upravit"),
                QStringLiteral("Upravit výraz nebo uložit záznam o chybě"));
    Edit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    DeleteTerm = Make("DeleteTerm", QStringLiteral("Odstranit"), QStringLiteral("Odstranit výraz"));
    OpenUserDict = Make("OpenUserDict", QStringLiteral("Uživatelský slovník..."),
                        QStringLiteral("Otevřít uživatelský slovník"));
    OpenUserDict->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    UserImport = Make("UserImport", QStringLiteral("Import"),
                      QStringLiteral("Import uživatelského slovníku ve formátu TXT"));
    UserImport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    UserExport = Make("UserExport", QStringLiteral("Export"),
                      QStringLiteral("Export uživatelského slovníku ve formátu TXT"));
    UserExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // A bare caption and no icon; here only its three-key shortcut and WritingCommands refer to
    // it.
    BuildKeywords1 = Make("BuildKeywords1", QStringLiteral("BuildKeywords"));
    BuildKeywords1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));

    ActivateAgent = MakeCheckable("ActivateAgent", QStringLiteral("Výslovnost"),
                                  QStringLiteral("Výslovnost zapnout/vypnout"));
    ActivateAgent->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // An action group is exclusive by default: checking one character unchecks the one checked
    // before.
    auto *characters = new QActionGroup(this);
    for (const auto &[command, name] :
         {std::pair{&AgentGenie, "Genie"}, std::pair{&AgentMerlin, "Merlin"},
          std::pair{&AgentPeedy, "Peedy"}, std::pair{&AgentClaude, "Claude"},
          std::pair{&AgentRobby, "Robby"}}) {
        *command = MakeCheckable(("Agent" + QByteArray(name)).constData(), QLatin1String(name));
        characters->addAction(*command);
    }
    AgentGenie->setChecked(true);

    // Icons come from one toolbar image set; this file sets none for Start, StartEnhanced,
    // AddPhraseFromMenu, CopyNodeTextAction, BuildKeywords1, the characters or the subject field
    // buttons, and SaveCurrentPanels shares SettingsNew's picture.
    SetSearchKindBeginning->setIcon(TToolbarImages::Icon(TToolbarImages::SearchKindBeginning));
    SetSearchKindAny->setIcon(TToolbarImages::Icon(TToolbarImages::SearchKindPattern));
    SetSearchKindEntire->setIcon(TToolbarImages::Icon(TToolbarImages::SearchKindEntire));
    SetWordRootLeft->setIcon(TToolbarImages::Icon(TToolbarImages::WordRootLeft));
    SetWordRootRight->setIcon(TToolbarImages::Icon(TToolbarImages::WordRootRight));
    Sort->setIcon(TToolbarImages::Icon(TToolbarImages::Sort));
    SetAutostart->setIcon(TToolbarImages::Icon(TToolbarImages::Autostart));
    FindFromTreeview->setIcon(TToolbarImages::Icon(TToolbarImages::FindSelected));
    ExpandAll->setIcon(TToolbarImages::Icon(TToolbarImages::ExpandAll));
    CollapseAll->setIcon(TToolbarImages::Icon(TToolbarImages::CollapseAll));
    AutoFromClipboard->setIcon(TToolbarImages::Icon(TToolbarImages::ClipboardCapture));
    AutoIntoClipboard->setIcon(TToolbarImages::Icon(TToolbarImages::ClipboardOutput));
    FileOpen->setIcon(TToolbarImages::Icon(TToolbarImages::OpenFile));
    ApplicationClose->setIcon(TToolbarImages::Icon(TToolbarImages::Quit));
    AlwaysOnTopAction->setIcon(TToolbarImages::Icon(TToolbarImages::AlwaysOnTop));
    ShowErrorLog->setIcon(TToolbarImages::Icon(TToolbarImages::Diagnostics));
    SaveCurrentPanels->setIcon(TToolbarImages::Icon(TToolbarImages::Settings));
    SaveToIni->setIcon(TToolbarImages::Icon(TToolbarImages::SaveSettings));
    SettingsNew->setIcon(TToolbarImages::Icon(TToolbarImages::Settings));
    SystemImport->setIcon(TToolbarImages::Icon(TToolbarImages::DatabaseImport));
    CompactDatabase->setIcon(TToolbarImages::Icon(TToolbarImages::Compact));
    ShowDatabaseProperties->setIcon(TToolbarImages::Icon(TToolbarImages::DatabaseProperties));
    AboutApplication->setIcon(TToolbarImages::Icon(TToolbarImages::About));
    ApplicationOnTheWeb->setIcon(TToolbarImages::Icon(TToolbarImages::Web));
    Help->setIcon(TToolbarImages::Icon(TToolbarImages::Help));
    RunControlPanel->setIcon(TToolbarImages::Icon(TToolbarImages::ControlPanel));
    RunOsk->setIcon(TToolbarImages::Icon(TToolbarImages::OnScreenKeyboard));
    WebUpdate->setIcon(TToolbarImages::Icon(TToolbarImages::Update));
    ShowHistory->setIcon(TToolbarImages::Icon(TToolbarImages::History));
    ActivateAgent->setIcon(TToolbarImages::Icon(TToolbarImages::Speech));
    NewTerm->setIcon(TToolbarImages::Icon(TToolbarImages::NewRecord));
    Edit->setIcon(TToolbarImages::Icon(TToolbarImages::EditRecord));
    DeleteTerm->setIcon(TToolbarImages::Icon(TToolbarImages::DeleteRecord));
    OpenUserDict->setIcon(TToolbarImages::Icon(TToolbarImages::UserDictionary));
    UserImport->setIcon(TToolbarImages::Icon(TToolbarImages::ImportText));
    UserExport->setIcon(TToolbarImages::Icon(TToolbarImages::ExportText));
    SetLanguage1->setIcon(TToolbarImages::Icon(TToolbarImages::Direction1));
    SetLanguage2->setIcon(TToolbarImages::Icon(TToolbarImages::Direction2));
    // One checkable action per subject field button, named DictBtn0 upwards to
    // SubjectFieldButtonCount minus one, with no caption and no icon here.
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        const QByteArray name = "DictBtn" + QByteArray::number(i);
        SubjectFieldButtons[i] = MakeCheckable(name.constData(), QString());
    }
}

// NewTerm, UserImport and UserExport are in both this list and WritingCommands, so both groups
// switch them.
QList<QAction *> TMainCommands::DictionaryCommands() const {
    return {Start,           StartEnhanced,    SetLanguage1, SetLanguage2,
            SetWordRootLeft, SetWordRootRight, Sort,         NewTerm,
            OpenUserDict,    UserImport,       UserExport,   ShowDatabaseProperties};
}

// The same five actions as the character group, in the order they were made.
QList<QAction *> TMainCommands::CharacterCommands() const {
    return {AgentGenie, AgentMerlin, AgentPeedy, AgentClaude, AgentRobby};
}

// BuildKeywords1, CompactDatabase and SystemImport are here but not in DictionaryCommands.
QList<QAction *> TMainCommands::WritingCommands() const {
    return {NewTerm, UserImport, UserExport, BuildKeywords1, CompactDatabase, SystemImport};
}

// An empty hint leaves the tooltip at Qt's default, which is the action's text.
QAction *TMainCommands::Make(const char *name, const QString &caption, const QString &hint) {
    // Parented to the window, so the window deletes every action; TMainCommands keeps only raw
    // pointers.
    auto *action = new QAction(caption, window_);
    action->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) action->setToolTip(hint);
    // Shortcuts work wherever the focus is inside the main window.
    window_->addAction(action);
    return action;
}

QAction *TMainCommands::MakeCheckable(const char *name, const QString &caption,
                                      const QString &hint) {
    // Make also adds the action to the window, so checkable commands get the same shortcut reach.
    QAction *action = Make(name, caption, hint);
    action->setCheckable(true);
    return action;
}
