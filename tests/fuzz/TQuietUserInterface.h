#pragma once
#include <QCoreApplication>

#include "engine/UUserInterface.h"

// Keeps nothing of what the engine says, so that millions of inputs do not pile up messages,
// and answers yes as the command line does. Events run where the engine lets them run, as in
// the program.
class TQuietUserInterface : public TUserInterface {
public:
    void ShowMessage(const QString &, const QString &, TMessageIcon) override {}
    bool AskYesNo(const QString &, const QString &) override { return true; }
    void SetStatusText(const QString &) override {}
    void ProcessEvents() override { QCoreApplication::processEvents(); }
    QString PickDictionaryFile(const QString &, const QString &) override { return {}; }

private:
    void ShowBusy(bool) override {}
};
