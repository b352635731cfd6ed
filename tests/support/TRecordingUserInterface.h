#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "engine/UUserInterface.h"

struct TRecordedMessage {
    QString text;
    QString caption;
    TMessageIcon icon;
};

// Records what the engine tells the user and answers its questions from a script.
class TRecordingUserInterface : public TUserInterface {
public:
    void ShowMessage(const QString &text, const QString &caption, TMessageIcon icon) override;
    bool AskYesNo(const QString &text, const QString &caption) override;
    void SetStatusText(const QString &text) override { statuses.append(text); }
    void ProcessEvents() override {}
    QString PickDictionaryFile(const QString &currentFile, const QString &initialFolder) override;

    std::vector<TRecordedMessage> messages;
    QStringList questions;
    QStringList statuses;
    bool busyNow = false;
    // Scripted answers, first in first out; an unscripted question is answered no.
    std::deque<bool> answers;
    // What the Open dialog returns; empty is a cancel.
    QString pickedFile;
    QString lastDialogFile;
    QString lastDialogFolder;

private:
    void ShowBusy(bool busy) override { busyNow = busy; }
};
