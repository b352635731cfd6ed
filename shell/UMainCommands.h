#pragma once
#include <QAction>
#include <QObject>
#include <array>

// Subject fields 0..15 have a ribbon button each; field 16 has none.
inline constexpr int SubjectFieldButtonCount = 16;

// The main window's commands with their captions, hints and shortcuts. Only the commands;
// the controllers give them their behaviour and the ribbon shows them.
class TMainCommands : public QObject {
    Q_OBJECT
public:
    explicit TMainCommands(QWidget *window);

    // Searching.
    QAction *Start;
    QAction *StartEnhanced;
    QAction *SetSearchKindBeginning;
    QAction *SetSearchKindAny;
    QAction *SetSearchKindEntire;
    QAction *SetWordRootLeft;
    QAction *SetWordRootRight;
    QAction *SetLanguage1;
    QAction *SetLanguage2;
    QAction *Sort;
    QAction *SetAutostart;
    QAction *FindFromTreeview;
    // Result trees.
    QAction *ExpandAll;
    QAction *CollapseAll;
    QAction *AddPhraseFromMenu;
    // Clipboard. Copy works in the result trees only; elsewhere Ctrl+C copies as usual.
    QAction *AutoFromClipboard;
    QAction *AutoIntoClipboard;
    QAction *CopyNodeTextAction;
    // Window and files.
    QAction *FileOpen;
    QAction *ApplicationClose;
    QAction *AlwaysOnTopAction;
    QAction *SaveCurrentPanels;
    QAction *ShowErrorLog;
    QAction *SaveToIni;
    QAction *SettingsNew;
    // Maintenance of the dictionary file.
    QAction *SystemImport;
    QAction *CompactDatabase;
    // Information, help and programs outside.
    QAction *ShowDatabaseProperties;
    QAction *AboutApplication;
    QAction *ApplicationOnTheWeb;
    QAction *Help;
    QAction *RunControlPanel;
    QAction *RunOsk;
    QAction *WebUpdate;
    // History.
    QAction *ShowHistory;
    // User dictionary and editing.
    QAction *NewTerm;
    QAction *Edit;
    QAction *DeleteTerm;
    QAction *OpenUserDict;
    QAction *UserImport;
    QAction *UserExport;
    QAction *BuildKeywords1;
    // Pronunciation and the speech character, one of five (exclusive).
    QAction *ActivateAgent;
    QAction *AgentGenie;
    QAction *AgentMerlin;
    QAction *AgentPeedy;
    QAction *AgentClaude;
    QAction *AgentRobby;
    // DictBtn0..DictBtn15, one per subject field with a button.
    std::array<QAction *, SubjectFieldButtonCount> SubjectFieldButtons;

    // AgentGenie..AgentRobby in their menu order.
    QList<QAction *> CharacterCommands() const;
    // The commands that work only while a dictionary is open.
    QList<QAction *> DictionaryCommands() const;
    // The commands that write (or export) and so wait while another write runs; Edit and
    // DeleteTerm also follow the result trees.
    QList<QAction *> WritingCommands() const;

private:
    QAction *Make(const char *name, const QString &caption, const QString &hint = {});
    QAction *MakeCheckable(const char *name, const QString &caption, const QString &hint = {});

    QWidget *window_;
};
