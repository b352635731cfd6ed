#pragma once
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "engine/USourceImportRun.h"
#include "forms/UDialogFolder.h"

class TDictionary;
class TSourceImportThread;
class TUserInterface;

// The window of the source import: opens a source database, runs the chosen steps into the open
// dictionary and shows their log and progress. Not modal; lives as long as the main window.
// While a run goes, closing the window only offers to stop it.
class TSystemImportForm : public QWidget {
    Q_OBJECT
public:
    // Asks for a source file in a dialog that starts in folder; empty when the user cancels.
    using TSourcePicker = std::function<QString(QWidget *parent, const QString &folder)>;

    TSystemImportForm(TDictionary &engine, TUserInterface &ui, TSourceImportThread &import,
                      QWidget *parent = nullptr);

    // Tests answer without a dialog.
    void SetOpenDialog(const TSourcePicker &picker) { pickSource_ = picker; }
    // The steps checked in the drop-down menu of the import button.
    TImportSteps Steps() const;
    // Shows the progress of the current step; the timer calls it once a second during a run.
    void ShowProgress();
    const QTimer &ProgressTimer() const { return progressTimer_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *MakeStep(const char *name, const QString &caption);
    void MakeToolBar();
    void MakeStatusBar();
    void OpenSourceExecute();
    void StartExecute();
    void Started();
    void Finished(TSourceImportOutcome outcome);
    void UpdateButtons();

    TDictionary &engine_;
    TUserInterface &ui_;
    TSourceImportThread &import_;
    TSourcePicker pickSource_;
    TDialogFolder dialogFolder_;
    QToolButton *openButton_ = nullptr;
    QToolButton *startButton_ = nullptr;
    QAction *clearTables_ = nullptr;
    QAction *terms1_ = nullptr;
    QAction *terms2_ = nullptr;
    QAction *pairs_ = nullptr;
    QAction *compact_ = nullptr;
    QPlainTextEdit *log_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QLabel *remainingTime_ = nullptr;
    QTimer progressTimer_;
};
