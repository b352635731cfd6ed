#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "engine/UDictionary.h"
#include "forms/UErrorLog.h"
#include "forms/USetupForm.h"
#include "settings/UProfile.h"
#include "shell/UAppearanceCommands.h"
#include "shell/UCaptureController.h"
#include "shell/UEditingController.h"
#include "shell/UFontController.h"
#include "shell/UHelpController.h"
#include "shell/UHistoryController.h"
#include "shell/UInformationCommands.h"
#include "shell/UKeyboardController.h"
#include "shell/UMainCommands.h"
#include "shell/UMaintenanceCommands.h"
#include "shell/UPanelLayoutList.h"
#include "shell/UResultPanels.h"
#include "shell/USaveSettingsCommand.h"
#include "shell/USearchController.h"
#include "shell/USettingMirrors.h"
#include "shell/USkinController.h"
#include "shell/USpeechController.h"
#include "shell/USubjectFieldButtons.h"
#include "shell/UToolbarCommands.h"
#include "shell/UTreeClicks.h"
#include "shell/UWindowBehaviour.h"
#include "widgets/UMessageBoxUserInterface.h"
#include "widgets/URibbon.h"

// How the main window is started: from main() with the program's argument, from tests with
// temporary files.
struct TFormOptions {
    // The program's first argument: a profile name or a dictionary file, possibly empty.
    QString argument;
    QString profilesFile = TProfileStore::DefaultFilePath();
    // Read-only resources; empty means those of the running program (ResourceFolderOf).
    QString programFolder;
    bool associateFileType = true;
    // Makes the speech character; by default the one on the desktop.
    TSpeechController::TAgentFactory characterAgent;
    // Makes the keyboard layouts; by default those of the desktop.
    using TKeyboardLayoutsFactory = std::function<std::unique_ptr<TKeyboardLayouts>()>;
    TKeyboardLayoutsFactory keyboardLayouts;
};

// The main window: ribbon, the docking area with the result trees, the advertisement panel
// and the status bar. Owns the engine and the profile; brings the program up (the profile is
// loaded on creation, the dictionary opened by the first timer tick) and down (on close).
class TFormDictionary : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormDictionary(const TFormOptions &options, QWidget *parent = nullptr);
    ~TFormDictionary() override;

    TDictionary &Engine() { return *engine_; }
    TProfile &Profile() { return *profile_; }
    TMainCommands &Commands() { return *commands_; }
    QLineEdit &EditTerm() { return *editTerm_; }
    TResultPanels &Panels() { return *panels_; }
    TSearchController &SearchController() { return *search_; }
    TRibbon &Ribbon() { return *ribbon_; }
    TErrorLogForm &ErrorLog() { return *errorLog_; }
    TEditingController &EditingController() { return *editing_; }
    TCaptureController &CaptureController() { return *capture_; }
    TTreeClicks &TreeClicks() { return *treeClicks_; }
    TWindowBehaviour &Behaviour() { return *behaviour_; }
    THistoryController &History() { return *history_; }
    TSaveSettingsCommand &SaveSettingsCommand() { return *saveSettings_; }
    TSpeechController &Speech() { return *speech_; }
    TSetupForm &SetupForm() { return *setupForm_; }
    TKeyboardController &Keyboard() { return *keyboard_; }
    TAppearanceCommands &Appearance() { return *appearance_; }
    TFontController &Fonts() { return *fonts_; }
    TPanelLayoutList &PanelLayouts() { return *panelLayouts_; }
    TSkinController &Skins() { return *skins_; }
    THelpController &Help() { return *help_; }
    TInformationCommands &Information() { return *information_; }
    TMaintenanceCommands &Maintenance() { return *maintenance_; }
    QLabel &StatusPanel() { return *statusPanel_; }
    QLabel &SelectionPanel() { return *selectionPanel_; }

    // Which commands work: most need an open dictionary; opening another file needs a data
    // source other than the file the program was started for; the writing ones wait while a
    // write runs.
    void SetDictionaryOpenState(bool open);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(const TFormOptions &options);
    QWidget *MakeCentralArea();
    void MakeStatusBar();
    void BindCommands();
    void FirstStartTimerTimer();
    void FileOpenExecute();
    void FormClose();
    void ClearResultTrees();
    void PutWindowState();

    QLabel *statusPanel_ = nullptr;
    // Says which subject fields narrow the lookups.
    QLabel *selectionPanel_ = nullptr;
    std::unique_ptr<TMessageBoxUserInterface> ui_;
    std::unique_ptr<TDictionary> engine_;
    std::unique_ptr<TProfile> profile_;
    TMainCommands *commands_ = nullptr;
    QLineEdit *editTerm_ = nullptr;
    TResultPanels *panels_ = nullptr;
    QWidget *panel1_ = nullptr;
    TRibbon *ribbon_ = nullptr;
    TSettingMirrors *mirrors_ = nullptr;
    TSearchController *search_ = nullptr;
    TWindowBehaviour *behaviour_ = nullptr;
    TSubjectFieldButtons *subjectFieldButtons_ = nullptr;
    TErrorLogForm *errorLog_ = nullptr;
    TEditingController *editing_ = nullptr;
    TCaptureController *capture_ = nullptr;
    TTreeClicks *treeClicks_ = nullptr;
    THistoryController *history_ = nullptr;
    TSaveSettingsCommand *saveSettings_ = nullptr;
    TSpeechController *speech_ = nullptr;
    TSetupForm *setupForm_ = nullptr;
    TKeyboardController *keyboard_ = nullptr;
    TAppearanceCommands *appearance_ = nullptr;
    TFontController *fonts_ = nullptr;
    TPanelLayoutList *panelLayouts_ = nullptr;
    TToolbarCommands *toolbarCommands_ = nullptr;
    TSkinController *skins_ = nullptr;
    THelpController *help_ = nullptr;
    TInformationCommands *information_ = nullptr;
    QTimer firstStartTimer_;
    bool closed_ = false;
    // Closing was asked for while a write ran: the window closes when it ends.
    bool closePending_ = false;
    // Last, so that it goes first, while the engine its import writes to still lives.
    std::unique_ptr<TMaintenanceCommands> maintenance_;
};
