/*
 * Wires the update form, a one-shot timer and an instance closer around one TWebUpdate. The timer
 * fires once, three minutes after construction, and checks only if nothing cancelled it and the
 * settings and configuration allow. Opening the form by hand stops the timer and sets
 * automaticCancelled_, which also drops the result of an automatic check still running. A restart
 * builds the command, asks other instances to close, and starts the new program only if this
 * window really closed.
 */
#include "shell/UUpdateController.h"

#include "engine/USettings.h"

namespace {

// 180000 ms is 180 seconds, three minutes.
constexpr int AutomaticCheckDelayMs = 180000;

}  // namespace

TUpdateController::TUpdateController(TDictionary &engine, TUserInterface &ui, QAction &webUpdate,
                                     TUpdateConfig config, QWidget &window)
    : QObject(&window),
      engine_(engine),
      window_(window),
      update_(std::move(config)),
      form_(new TFormUpdate(update_, ui, &window)),
      closer_(update_.Config().instancesFolder) {
    form_->setWindowModality(Qt::ApplicationModal);
    connect(&webUpdate, &QAction::triggered, this, &TUpdateController::WebUpdateExecute);
    connect(form_, &TFormUpdate::restartRequested, this, &TUpdateController::Restart);
    // Another instance's restart asks this one to close the way the user would.
    connect(&closer_, &TInstanceCloser::closeRequested, &window_, &QWidget::close);
    automaticTimer_.setSingleShot(true);
    automaticTimer_.setInterval(AutomaticCheckDelayMs);
    connect(&automaticTimer_, &QTimer::timeout, this, &TUpdateController::AutomaticCheck);
    automaticTimer_.start();
}

void TUpdateController::WebUpdateExecute() {
    automaticTimer_.stop();
    automaticCancelled_ = true;
    form_->show();
    form_->raise();
    form_->CheckNow();
}

void TUpdateController::AutomaticCheck() {
    if (automaticCancelled_ || !engine_.Settings().Window().CheckForUpdates() ||
        !update_.IsConfigured() || update_.Config().layout.IsManagedBySystem()) {
        return;
    }
    update_.Check([this](const TUpdateCheck &check) {
        // Only a newer version is shown; any other result stays silent.
        if (automaticCancelled_ || check.result != TUpdateCheck::TResult::Newer) return;
        form_->ShowCheck(check);
        form_->show();
        form_->raise();
    });
}

void TUpdateController::Restart() {
    const TRestartCommand command =
        TRestartCommand::For(update_.Config().layout, engine_.Settings().ProfileName());
    closer_.RequestOthersToClose();
    form_->hide();
    // The window saves the profile while it closes; the new program reads it afterwards.
    if (window_.close()) starter_(command);
}
