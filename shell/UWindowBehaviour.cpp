/*
 * Keeps the main window in step with the settings, the language pair and the application state.
 * The always-on-top setting drives the window flag and the command's check mark. The language
 * pair's signals set the caption and the icon. Application activation and a restore from minimised
 * put the focus into the search box through the callbacks unless it is already there. Deactivation
 * minimises the visible window when the setting asks. The event filter on the window only watches
 * state changes and consumes nothing.
 */
#include "shell/UWindowBehaviour.h"

#include <QApplication>
#include <QWindowStateChangeEvent>

#include "engine/ULanguagePair.h"
#include "engine/ULookup.h"
#include "engine/USettings.h"
#include "widgets/UGuardedApplication.h"
#include "widgets/UPictures.h"

TWindowBehaviour::TWindowBehaviour(QMainWindow &window, TDictionary &engine,
                                   TMainCommands &commands, std::function<bool()> searchBoxHasFocus,
                                   std::function<void()> focusSearchBox, QObject *parent)
    : QObject(parent),
      window_(window),
      engine_(engine),
      commands_(commands),
      searchBoxHasFocus_(std::move(searchBoxHasFocus)),
      focusSearchBox_(std::move(focusSearchBox)) {
    TWindowSettings &settings = engine.Settings().Window();
    connect(&settings, &TWindowSettings::alwaysOnTopChanged, this,
            &TWindowBehaviour::ApplyAlwaysOnTop);
    // The command only toggles the setting; the setting's change signal then applies it, so flag
    // and check mark follow the setting whatever changed it.
    OnCommand(commands_.AlwaysOnTopAction, this,
              [&settings] { settings.SetAlwaysOnTop(!settings.AlwaysOnTop()); });
    // Applied once here, because the signal reports only later changes.
    ApplyAlwaysOnTop(settings.AlwaysOnTop());

    TLanguagePair &languages = engine.Languages();
    connect(&languages, &TLanguagePair::windowCaptionChanged, &window_,
            &QMainWindow::setWindowTitle);
    connect(&languages, &TLanguagePair::pairIconChanged, this, [this](int position) {
        const QIcon icon = TLangCombImages::Icon(position);
        window_.setWindowIcon(icon);
        // Set on the window and on the application, whose icon windows without their own take.
        QApplication::setWindowIcon(icon);
    });

    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) AppActivate();
                if (state == Qt::ApplicationInactive) AppDeactivate();
            });
    connect(&engine.Lookup(), &TLookup::restoreWindowRequested, this, [this] {
        // A window that is not minimised is left as it is.
        if (window_.isMinimized()) window_.showNormal();
    });
    window_.installEventFilter(this);
}

void TWindowBehaviour::AppActivate() {
    if (window_.isVisible() && !searchBoxHasFocus_()) focusSearchBox_();
}

void TWindowBehaviour::AppDeactivate() {
    if (engine_.Settings().Window().MinimizeOnDeactivate() && window_.isVisible()) {
        // The visibility check matters because showMinimized would also show a hidden window.
        window_.showMinimized();
    }
}

void TWindowBehaviour::AppRestore() {
    if (!searchBoxHasFocus_()) focusSearchBox_();
}

bool TWindowBehaviour::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        // Example: minimised to normal or to maximised counts as a restore; a change between
        // normal and maximised does not.
        if ((change->oldState() & Qt::WindowMinimized) && !window_.isMinimized()) AppRestore();
    }
    return false;
}

void TWindowBehaviour::ApplyAlwaysOnTop(bool on) {
    // The check mark is updated even when the flag already matches.
    commands_.AlwaysOnTopAction->setChecked(on);
    // Returning early avoids the hide and re-show a flag change causes.
    if (window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    const bool visible = window_.isVisible();
    window_.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a window flag hides the window.
    if (visible) window_.show();
}
