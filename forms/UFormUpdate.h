#pragma once
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "engine/UUserInterface.h"
#include "services/UWebUpdate.h"

// The window "Automatická aktualizace": says whether a newer release is offered, shows what
// is new and installs it on request. The update button works only while a checked, newer
// release is on offer; after an install the window asks for the restart (restartRequested).
class TFormUpdate : public QDialog {
    Q_OBJECT
public:
    TFormUpdate(TWebUpdate &update, TUserInterface &ui, QWidget *parent = nullptr);
    ~TFormUpdate() override;

    // Asks the source; the busy pointer shows until the answer, which paints the window. A
    // failed check also ends in the error box.
    void CheckNow();
    // Paints a check's outcome, for example one the automatic check found.
    void ShowCheck(const TUpdateCheck &check);

    QLabel &Info() { return *info_; }
    QPlainTextEdit &Memo1() { return *memo1_; }
    QLabel &DownloadInfo() { return *downloadInfo_; }
    QProgressBar &DownloadProgressBar() { return *downloadProgressBar_; }
    QPushButton &UpdateButton() { return *updateButton_; }

signals:
    void restartRequested();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void UpdateButtonClick();
    void InstallFinished(const QString &error);
    void SetBusy(bool busy);

    TWebUpdate &update_;
    TUserInterface &ui_;
    QLabel *info_;
    QPlainTextEdit *memo1_;
    QLabel *downloadInfo_;
    QProgressBar *downloadProgressBar_;
    QPushButton *updateButton_;
    bool busy_ = false;
    // Only the latest check paints the window.
    int checkNumber_ = 0;
    TUpdateManifest offer_;
};
