#pragma once
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "engine/UUserInterface.h"

// The engine's messages as Qt message boxes over the main window, status texts in its bar.
class TMessageBoxUserInterface : public TUserInterface {
public:
    // statusPanel: the first panel of the status bar.
    TMessageBoxUserInterface(QWidget *window, QLabel *statusPanel);

    void ShowMessage(const QString &text, const QString &caption, TMessageIcon icon) override;
    bool AskYesNo(const QString &text, const QString &caption) override;
    void SetStatusText(const QString &text) override;
    void ProcessEvents() override;
    QString PickDictionaryFile(const QString &currentFile, const QString &initialFolder) override;

private:
    void ShowBusy(bool busy) override;

    QPointer<QWidget> window_;
    QPointer<QLabel> statusPanel_;
};
