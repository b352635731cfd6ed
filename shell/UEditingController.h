#pragma once
#include <QObject>

#include "forms/UDialogFolder.h"
#include "forms/UFormUser.h"
#include "forms/URecordEditing.h"
#include "shell/UMainCommands.h"
#include "shell/UResultPanels.h"

class TDictionary;
class TUserInterface;

// The user dictionary and editing commands of the main window: the record editor on the
// result trees, the user dictionary window, the text import and export and the keyword
// rebuild. Edit and DeleteTerm act on the result tree the user worked in last.
class TEditingController : public QObject {
    Q_OBJECT
public:
    TEditingController(TDictionary &engine, TUserInterface &ui, TMainCommands &commands,
                       TResultPanels &panels, QWidget *window);

    TRecordEditing &Editing() { return editing_; }
    TFormUser &UserForm() { return *userForm_; }
    // Told when a field of a side is entered in any record editor, the user window's too.
    void SetSideEntered(const std::function<void(TLanguageSide)> &entered);
    // Edit and DeleteTerm follow the node of the tree in use.
    void UpdateTreeCommands();

private:
    void Watch(TResultTreeView &tree);
    void FocusChanged(QWidget *now);
    // The translation node Edit and DeleteTerm act on; invalid when there is none.
    QModelIndex EditableNode() const;
    void EditExecute();
    void DeleteTermExecute();
    // The user dictionary window when the user works there, else the main window.
    QWidget *DialogParent() const;
    void UserImportExecute();
    void UserExportExecute();

    TDictionary &engine_;
    TUserInterface &ui_;
    TMainCommands &commands_;
    TResultPanels &panels_;
    QWidget *window_;
    TRecordEditing editing_;
    TDialogFolder dialogFolder_;
    TFormUser *userForm_;
    TResultTreeView *activeTree_;
};
