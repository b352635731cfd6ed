#pragma once
#include <QDialog>
#include <vector>

#include "engine/UUserDictionaryImport.h"
#include "engine/UUserInterface.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of one import run: the file, the counts and a bar that follow the rows.
// Its button asks whether to stop while the import runs, as closing the window does, and
// closes the window once the import has ended, however it ended. Not modal; one per run.
class TImportForm : public QDialog, public TImportProgress {
    Q_OBJECT
public:
    explicit TImportForm(TUserInterface &ui, QWidget *parent = nullptr);

    // Imports the rows, read from filePath, and returns the counts reached. A database error
    // that ends the import is told, not thrown.
    TImportCounts Run(const QString &filePath, const std::vector<TUserDictionaryRow> &rows,
                      TRecordStore &store, TKeywordIndex &keywords);
    bool IsRunning() const { return running_; }

    void RowDone(const TImportCounts &counts) override;
    bool StopRequested() override { return stopRequested_; }

    // The window's close button and Escape ask to stop while the import runs.
    void reject() override;

private:
    void ShowCounts(const TImportCounts &counts);
    void AskToStop();
    void Finish(const TImportCounts &counts);

    TUserInterface &ui_;
    QLabel *fileNameValue_;
    QLabel *totalValue_;
    QLabel *duplicityValue_;
    QLabel *addedValue_;
    QProgressBar *progressBar_;
    QPushButton *stopButton_;
    TImportCounts counts_;
    bool running_ = false;
    bool stopRequested_ = false;
};
