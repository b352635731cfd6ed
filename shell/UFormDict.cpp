/*
 * Builds and runs the dictionary program's main window. The constructor creates the engine and a
 * user interface that reports through the status bar. It then creates the controllers for search,
 * editing, speech, fonts, history and settings, and wires each to the shared commands and result
 * panels. After that it restores the stored profile, geometry and panel layout. A short
 * single-shot timer opens the dictionary once the window is visible. The engine's open and writing
 * states decide which commands are enabled, and a close waits for any running write to end before
 * it saves settings and closes the dictionary.
 */
#include "shell/UFormDict.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/ULanguagePair.h"
#include "engine/ULookup.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "engine/UWriteGuard.h"
#include "services/UDesktopKeyboardLayouts.h"
#include "services/UFileAssociation.h"
#include "services/USystemSound.h"
#include "shell/UCommandKeysFirst.h"
#include "shell/UDesktopCharacter.h"
#include "shell/UMainRibbon.h"
#include "shell/USearchTextSources.h"
#include "shell/UTreeviewPopupMenu.h"
#include "shell/UUpdateController.h"
#include "widgets/UBannerPanel.h"
#include "widgets/UGuardedApplication.h"
#include "widgets/UPictures.h"

namespace {

// Interval of the first-start timer, which is started again and again until the window shows.
constexpr int FirstStartDelayMs = 10;
// Fixed height of the banner strip below the result panels.
constexpr int AdvertisementPanelHeight = 64;

}  // namespace

TFormDictionary::TFormDictionary(const TFormOptions &options, QWidget *parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormDictionary"));
    resize(713, 576);
    // FormCreate runs before the timer starts, so the engine and search controller exist by the
    // time it fires.
    FormCreate(options);
    firstStartTimer_.setSingleShot(true);
    firstStartTimer_.setInterval(FirstStartDelayMs);
    connect(&firstStartTimer_, &QTimer::timeout, this, &TFormDictionary::FirstStartTimerTimer);
    firstStartTimer_.start();
}

TFormDictionary::~TFormDictionary() {
    // The engine stops its workers before the trees and views it feeds go.
    if (engine_) engine_->StopSearch();
}

void TFormDictionary::FormCreate(const TFormOptions &options) {
    // The file association is written only when the options ask for it, with the program path and
    // two icons.
    if (options.associateFileType) {
        WriteFileAssociation(QCoreApplication::applicationFilePath(),
                             {TApplicationImages::ApplicationImage(FileAssociationIconSize),
                              TApplicationImages::DictionaryFileImage(FileAssociationIconSize)});
    }
    // The status bar must come first: the user interface is built on its first label, and the
    // engine is built on the user interface.
    MakeStatusBar();
    ui_ = std::make_unique<TMessageBoxUserInterface>(this, statusPanel_);
    engine_ = std::make_unique<TDictionary>(*ui_, options.programFolder);
    // Relative resource names are found beside the program; a folder that cannot be entered
    // leaves the working directory as it was.
    QDir::setCurrent(engine_->Session().ProgramFolder());

    commands_ = new TMainCommands(this);
    editTerm_ = new QLineEdit(this);
    editTerm_->setObjectName(QStringLiteral("EditTerm"));
    editTerm_->setMinimumWidth(150);
    editTerm_->setClearButtonEnabled(true);
    // No label stands beside it on the ribbon, and its clear button shows a picture alone.
    editTerm_->setAccessibleName(QStringLiteral("Hledaný výraz"));
    for (QToolButton *clear : editTerm_->findChildren<QToolButton *>())
        clear->setAccessibleName(QStringLiteral("Vymazat hledaný výraz"));
    // The central area creates panels_, which the search, editing, capture, speech and history
    // controllers below take by reference, so it has to come before them.
    setCentralWidget(MakeCentralArea());
    mirrors_ = new TSettingMirrors(engine_->Settings(), this);
    // A keyboard layout factory given in the options replaces the desktop one.
    keyboard_ = new TKeyboardController(
        *engine_,
        options.keyboardLayouts ? options.keyboardLayouts() : MakeDesktopKeyboardLayouts(), this);
    appearance_ = new TAppearanceCommands(this);
    skins_ = new TSkinController(engine_->Settings().Stored(),
                                 TSkinLibrary::FolderIn(engine_->Session().ProgramFolder()), this);
    ribbon_ = new TRibbon(this);
    // The ribbon is filled from the commands, search box, setting mirrors, keyboard, appearance
    // commands and skin row, so each of these has to exist by this point.
    FillMainRibbon(*ribbon_, *commands_, *editTerm_, *mirrors_, *keyboard_, *appearance_,
                   *skins_->SkinRow, engine_->Languages());
    ribbon_->SetApplicationButtonIcon(TApplicationImages::ApplicationIcon());
    setWindowIcon(TApplicationImages::ApplicationIcon());
    setMenuWidget(ribbon_);
    errorLog_ = new TErrorLogForm(this);

    search_ = new TSearchController(*engine_, *editTerm_, *commands_, *panels_, this);
    search_->SetSearchBoxRevealer([this] { ribbon_->ShowTabOf(*editTerm_); });
    behaviour_ = new TWindowBehaviour(
        *this, *engine_, *commands_, [this] { return editTerm_->hasFocus(); },
        [this] { search_->EditTermEnter(); }, this);
    subjectFieldButtons_ = new TSubjectFieldButtons(engine_->Settings().SubjectFields(),
                                                    engine_->Session(), *commands_, this);
    subjectFieldButtons_->ShowSelectionIn(*selectionPanel_);
    editing_ = new TEditingController(*engine_, *ui_, *commands_, *panels_, this);
    // The same callback goes to the search controller and to both record editors, so entering a
    // field of either side anywhere tells the keyboard controller.
    const auto sideEntered = [this](TLanguageSide side) { keyboard_->SideEntered(side); };
    search_->SetSideEntered(sideEntered);
    editing_->SetSideEntered(sideEntered);
    keyboard_->SetSearchBoxEnter([this] { search_->EditTermEnter(); });
    capture_ = new TCaptureController(*engine_, *ui_, *search_, *commands_, *panels_, this);
    treeClicks_ = new TTreeClicks(*engine_, *capture_, *panels_, this);
    speech_ = new TSpeechController(*engine_, *ui_, *commands_, *this, this);
    // The options may supply the character agent factory; without one a desktop character is made.
    speech_->InitSpeech(options.characterAgent ? options.characterAgent : [] {
        return std::unique_ptr<TCharacterAgent>(std::make_unique<TDesktopCharacter>());
    });
    treeClicks_->SetSpeechActive([this] { return speech_->IsSpeechActive(); });
    treeClicks_->SetPronounce([this](TResultTreeView &tree) { speech_->PronounceNode(tree); });
    // No keyboard layouts are known yet: the dialog's keyboard lists stay empty.
    setupForm_ = new TSetupForm(*engine_, &keyboard_->Layouts(), this);
    setupForm_->SetCharacterSelector(
        [this](const QString &name) { speech_->SelectCharacter(name); });
    setupForm_->SetSearchBoxFocus([this] { search_->EditTermEnter(); });
    help_ = new THelpController(*this, commands_->Help, this);
    // One help callback serves the setup form, the user dictionary window and the record editor.
    const auto showHelp = [this](int context) { help_->ShowHelp(context); };
    connect(setupForm_, &TSetupForm::helpRequested, help_, showHelp);
    connect(&editing_->UserForm(), &TFormUser::helpRequested, help_, showHelp);
    editing_->Editing().SetHelpRequested(showHelp);
    information_ =
        new TInformationCommands(*engine_, *commands_, *this,
                                 TOutsidePrograms(QCoreApplication::applicationDirPath()), this);
    new TTreeviewPopupMenu(engine_->Lookup(), *commands_, *panels_, this);
    new TCommandKeysFirst(*editTerm_, {commands_->OpenUserDict, commands_->Edit});
    new TSearchTextSources(*search_, *editTerm_, *panels_, *ribbon_);
    // BindCommands needs search_, errorLog_, setupForm_ and panel1_, all created above.
    BindCommands();
    maintenance_ = std::make_unique<TMaintenanceCommands>(*engine_, *ui_, *commands_, this);

    // The profile restores the stored properties before the skin, the history and the fonts read
    // them.
    profile_ = std::make_unique<TProfile>(*engine_, options.argument, options.profilesFile);
    profile_->RestoreStoredProperties();
    skins_->SelectSkinName(engine_->Settings().Stored().skinName);
    history_ = new THistoryController(*engine_, *profile_, *commands_, *panels_, *search_, this);
    fonts_ = new TFontController(*engine_, *this, *panels_, *editTerm_, history_->Panels(),
                                 *appearance_, this);
    // Connected before ApplyStoredFonts, so the speech balloon already gets the stored data font
    // at start.
    connect(fonts_, &TFontController::dataFontApplied, speech_,
            [this](const QFont &font) { speech_->SetBalloonFont(font.family()); });
    fonts_->ApplyStoredFonts();
    panelLayouts_ = new TPanelLayoutList(
        *panels_, *appearance_, profile_->PanelLayoutFolders(engine_->Session().ProgramFolder()),
        this);
    toolbarCommands_ = new TToolbarCommands(engine_->Settings().Window(), *appearance_, this);
    saveSettings_ = new TSaveSettingsCommand(*profile_, commands_->SaveToIni, this);
    saveSettings_->SetConfirmationSound(&TSystemSound::Play);
    new TUpdateController(*engine_, *ui_, *commands_->WebUpdate,
                          TUpdateConfig::ForThisProgram(options.profilesFile), *this);
    // The geometry comes from the stored properties restored above; LoadSettings then reads the
    // rest of the profile, after which the mirrors, toolbar bits and layout lists show the loaded
    // values.
    restoreGeometry(engine_->Settings().Stored().mainWindowPlacement);
    profile_->LoadSettings();
    mirrors_->ShowLoadedDelays(engine_->Settings().Search());
    toolbarCommands_->ShowLoadedBits();
    keyboard_->FillLayoutLists();
    // A missing or damaged layout leaves the designed one.
    panels_->RestoreLayout(engine_->Settings().Window().PanelLayout());
    // Starts in the closed state: the search box and dictionary commands stay disabled until the
    // session reports an open dictionary.
    SetDictionaryOpenState(false);
    subjectFieldButtons_->LabelSubjectFieldButtons();
    // No advertisements are shown.
    engine_->Settings().Window().SetSuppressAdds(true);
}

QWidget *TFormDictionary::MakeCentralArea() {
    // Stacks the result panels, which take all spare height, over the fixed-height banner strip
    // panel1_; suppressAddsChanged hides or shows that strip.
    auto *area = new QWidget(this);
    panels_ = new TResultPanels(engine_->Lookup(), area);
    panel1_ = new QWidget(area);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFixedHeight(AdvertisementPanelHeight);
    auto *banner = new QVBoxLayout(panel1_);
    banner->setContentsMargins(0, 0, 0, 0);
    banner->addWidget(new TBannerPanel(panel1_));
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panels_, 1);
    layout->addWidget(panel1_);
    return area;
}

void TFormDictionary::MakeStatusBar() {
    statusPanel_ = new QLabel(this);
    statusPanel_->setObjectName(QStringLiteral("StatusPanel0"));
    selectionPanel_ = new QLabel(this);
    selectionPanel_->setObjectName(QStringLiteral("StatusPanel1"));
    // The stretch factors give the status text three parts of the bar's width and the selection
    // text two.
    statusBar()->addWidget(statusPanel_, 3);
    statusBar()->addWidget(selectionPanel_, 2);
}

void TFormDictionary::BindCommands() {
    TDictionary &engine = *engine_;
    TDatabaseSession &session = engine.Session();
    connect(&session, &TDatabaseSession::openStateChanged, this,
            &TFormDictionary::SetDictionaryOpenState);
    // When a write ends, the enabled states are recomputed and a close that was refused during the
    // write is carried out.
    connect(&engine.WriteGuard(), &TWriteGuard::writingChanged, this, [this](bool writing) {
        SetDictionaryOpenState(engine_->IsDictionaryOpen());
        if (!writing && closePending_) close();
    });
    connect(&session, &TDatabaseSession::searchBoxFocusRequested, search_,
            &TSearchController::EditTermEnter);
    connect(&engine.Lookup(), &TLookup::diagnosticLine, errorLog_, &TErrorLogForm::AddLine);
    connect(&engine.Settings().Window(), &TWindowSettings::suppressAddsChanged, panel1_,
            [this](bool on) { panel1_->setVisible(!on); });
    connect(&engine.Settings().Window(), &TWindowSettings::windowStateRequested, this,
            &TFormDictionary::PutWindowState);
    // Each language change puts the flag of the new language on its ribbon action.
    connect(&engine.Languages(), &TLanguagePair::lang1IdChanged, commands_->SetLanguage1,
            [this](int id) {
                commands_->SetLanguage1->setIcon(
                    TToolbarImages::Icon(TToolbarImages::FlagPosition(id)));
            });
    connect(&engine.Languages(), &TLanguagePair::lang2IdChanged, commands_->SetLanguage2,
            [this](int id) {
                commands_->SetLanguage2->setIcon(
                    TToolbarImages::Icon(TToolbarImages::FlagPosition(id)));
            });

    OnCommand(commands_->FileOpen, this, [this] { FileOpenExecute(); });
    OnCommand(commands_->ApplicationClose, this, [this] { close(); });
    OnCommand(commands_->ShowErrorLog, errorLog_, [this] {
        errorLog_->show();
        errorLog_->raise();
    });
    OnCommand(commands_->SaveCurrentPanels, this,
              [this] { profile_->SaveCurrentPanels(engine_->Session().ProgramFolder()); });
    OnCommand(commands_->SettingsNew, setupForm_, [this] { setupForm_->exec(); });
    OnCommand(commands_->ExpandAll, this, [this] { panels_->ActiveTree().ExpandAllNodes(); });
    OnCommand(commands_->CollapseAll, this, [this] { panels_->ActiveTree().CollapseAllNodes(); });
}

void TFormDictionary::SetDictionaryOpenState(bool open) {
    editTerm_->setEnabled(open);
    // Dictionary commands follow the open state alone; writing commands also need no write to be
    // running.
    for (QAction *command : commands_->DictionaryCommands()) command->setEnabled(open);
    const bool writing = engine_->WriteGuard().IsWriting();
    for (QAction *command : commands_->WritingCommands()) command->setEnabled(open && !writing);
    const TSettings &settings = engine_->Settings();
    // FileOpen does not depend on the open state: it is off while a write runs or while the open
    // data source is the file given on the command line.
    commands_->FileOpen->setEnabled(!writing &&
                                    engine_->Session().DataSource() != settings.CommandLineFile());
    editing_->UpdateTreeCommands();
    // SaveCurrentPanels is shown only for the default profile.
    commands_->SaveCurrentPanels->setVisible(settings.IsDefaultProfile());
}

void TFormDictionary::FirstStartTimerTimer() {
    // Opening needs the visible window: the Open dialog and the status texts stand on it.
    if (!isVisible()) {
        // With the 10 ms interval, the timer keeps polling until the window is shown.
        firstStartTimer_.start();
        return;
    }
    firstStartTimer_.stop();
    // Passes true when the session has no data source yet, as FileOpenExecute always does.
    engine_->OpenDictionary(engine_->Session().DataSource().isEmpty());
    // Focus goes to the search box unless it already has it.
    if (!editTerm_->hasFocus()) search_->EditTermEnter();
}

void TFormDictionary::FileOpenExecute() {
    engine_->OpenDictionary(true);
}

void TFormDictionary::closeEvent(QCloseEvent *event) {
    // A write lets events run inside its transaction; closing the dictionary under it would
    // lose it.
    if (engine_->WriteGuard().IsWriting()) {
        closePending_ = true;
        event->ignore();
        return;
    }
    hide();
    // closed_ makes FormClose run only once, even if further close events arrive; the window is
    // hidden before the slower shutdown work.
    if (!closed_) FormClose();
    closed_ = true;
    event->accept();
}

void TFormDictionary::FormClose() {
    // A running search is stopped before the trees it feeds are cleared, settings are saved while
    // the dictionary is still open, and the stored properties are saved last, after the dictionary
    // is closed.
    if (engine_->IsSearching()) engine_->StopSearch();
    ClearResultTrees();
    profile_->SaveSettings();
    ClearResultTrees();
    if (engine_->IsDictionaryOpen()) engine_->CloseDictionary();
    profile_->SaveStoredProperties();
}

void TFormDictionary::ClearResultTrees() {
    TLookup &lookup = engine_->Lookup();
    // Both the term tree and the phrase tree are cleared through the lookup that fills them.
    lookup.ClearResultTree(lookup.TermTree());
    lookup.ClearResultTree(lookup.PhraseTree());
}

void TFormDictionary::PutWindowState() {
    // Called when the window settings ask for the window state; it stores the panel layout and the
    // window geometry for saving.
    engine_->Settings().Window().SetPanelLayout(panels_->saveState());
    engine_->Settings().Stored().mainWindowPlacement = saveGeometry();
}
