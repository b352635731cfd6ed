#pragma once
#include <QDialog>

#include "engine/UTextEncoding.h"
#include "forms/UTextFileDialog.h"

class QPushButton;
class QTableView;
class TDialogFolder;
class TDictionary;
class TImportRowsModel;

// The import of a user dictionary text file: the file's rows in a grid, then stored into the
// open dictionary, each run with a progress window of its own. The buttons work only while a
// dictionary is open and no other write runs.
class TFormImport : public QDialog {
    Q_OBJECT
public:
    // folder: where the Open dialog starts; it remembers the file chosen.
    TFormImport(TDictionary &engine, TDialogFolder &folder, QWidget *parent = nullptr);

    // Replaces the Open dialog.
    void SetFilePicker(TTextFilePicker picker) { picker_ = std::move(picker); }
    // Shows the file's rows in the grid. A file that cannot be read is told and leaves the
    // grid as it was; false then.
    bool LoadFile(const QString &path, TTextEncoding encoding);

    // Stays open while its import runs: the progress window and the counts belong to it.
    void reject() override;

signals:
    // An import added rows, whether it ran to the end or not.
    void rowsAdded();

private:
    void OpenFile();
    void Import();
    void UpdateButtons();
    void EnableButtons(bool enabled);

    TDictionary &engine_;
    TDialogFolder &folder_;
    TTextFilePicker picker_ = PickTextFileToOpen;
    TImportRowsModel *rows_;
    QTableView *grid_;
    QPushButton *openButton_;
    QPushButton *importButton_;
    QString filePath_;
};
