#pragma once
#include <QAction>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "engine/UDictionary.h"
#include "engine/UUserInterface.h"
#include "forms/UFormUpdate.h"
#include "services/UInstanceCloser.h"
#include "services/URestartCommand.h"
#include "services/UWebUpdate.h"

// The update as the main window offers it: the command "Automatická aktualizace", one silent
// check three minutes after the start (only with "Hlídat aktualizace" on and a source set),
// and the restart after an install, which closes this instance normally and asks the others
// to close. Opening the window by hand cancels the automatic check.
class TUpdateController : public QObject {
    Q_OBJECT
public:
    using TProgramStarter = std::function<bool(const TRestartCommand &)>;

    TUpdateController(TDictionary &engine, TUserInterface &ui, QAction &webUpdate,
                      TUpdateConfig config, QWidget &window);

    TFormUpdate &Form() { return *form_; }
    QTimer &AutomaticCheckTimer() { return automaticTimer_; }
    TInstanceCloser &InstanceCloser() { return closer_; }
    // How the restart starts the new program; by default detached, without a shell.
    void SetProgramStarter(TProgramStarter starter) { starter_ = std::move(starter); }

private:
    void WebUpdateExecute();
    void AutomaticCheck();
    void Restart();

    TDictionary &engine_;
    QWidget &window_;
    TWebUpdate update_;
    TFormUpdate *form_;
    QTimer automaticTimer_;
    TInstanceCloser closer_;
    TProgramStarter starter_ = [](const TRestartCommand &command) {
        return command.StartDetached();
    };
    bool automaticCancelled_ = false;
};
