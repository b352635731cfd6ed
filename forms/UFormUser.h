#pragma once
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QTableView>

#include "engine/UUserDictionarySort.h"
#include "forms/URecordEditing.h"
#include "forms/UUserDictionaryModel.h"

class TDictionary;
class TUserInterface;

// The user dictionary window: lists the ordinary pairs of subject field 0 and lets the user
// add, change, delete and sort them. Reads through the main connection and writes through
// the record store; drops its rows when the dictionary closes and reads them again when it
// is next shown or activated, so it never shows or edits another file's rows.
class TFormUser : public QMainWindow {
    Q_OBJECT
public:
    // userImport, userExport: the main window's commands, shown on the toolbar.
    TFormUser(TDictionary &engine, TUserInterface &ui, QAction *userImport, QAction *userExport,
              QWidget *parent = nullptr);

    // Shows the window where the profile placed it the first time, and brings it up.
    void ShowWindow();
    // Reads the rows again and keeps the current one.
    void RefreshDataset();
    TExportSort Sort() const { return sort_; }
    TRecordEditing &Editing() { return editing_; }
    const TUserDictionaryModel &Model() const { return model_; }
    QTableView &UserTable() { return *userTable_; }
    QLabel &RowCounter() { return *rowCounter_; }

    QAction *AddNewRecord;
    QAction *EditRecord;
    QAction *DeleteRecord;
    QAction *DeleteAll;
    QAction *RefreshDatasetAction;
    QAction *ShowHelp;
    QAction *SortByW1;
    QAction *SortByW2;
    QAction *NoSort;

signals:
    void helpRequested(int topic);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QAction *MakeAction(const char *name, const QString &caption, const QString &hint);
    void MakeToolBar(QAction *userImport, QAction *userExport);
    void MakeSortActions();
    void Activated();
    void DropRows();
    void Load(qint64 currentId, int fallbackRow);
    void UpdateActions();
    void UpdateRowCounter();
    void SetLanguageTexts();
    void SetSort(TExportSort sort);
    void ResizeColumns();
    void KeepPlacement();

    void AddNewRecordExecute();
    void EditRecordExecute();
    void DeleteRecordExecute();
    void DeleteAllExecute();

    TDictionary &engine_;
    TUserInterface &ui_;
    TRecordEditing editing_;
    TUserDictionaryModel model_;
    QTableView *userTable_ = nullptr;
    QLabel *rowCounter_ = nullptr;
    TExportSort sort_ = TExportSort::None;
    bool loaded_ = false;
    bool placed_ = false;
};
