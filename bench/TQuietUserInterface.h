#pragma once
#include "engine/UUserInterface.h"

// The engine asks nothing while it is measured; whatever it says is dropped.
class TQuietUserInterface : public TUserInterface {
public:
    void ShowMessage(const QString &, const QString &, TMessageIcon) override {}
    bool AskYesNo(const QString &, const QString &) override { return false; }
    void SetStatusText(const QString &) override {}
    void ProcessEvents() override {}
    QString PickDictionaryFile(const QString &, const QString &) override { return {}; }

private:
    void ShowBusy(bool) override {}
};
