#include "services/UClipboardWatcher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

namespace {

bool IsMarkedSecret(const QMimeData &data) {
    const QString hint = QStringLiteral("x-kde-passwordManagerHint");
    return data.hasFormat(hint) && data.data(hint) == "secret";
}

}  // namespace

TClipboardWatcher::TClipboardWatcher(TCaptureSettings &settings, QClipboard &clipboard,
                                     QObject *parent)
    : QObject(parent), settings_(settings), clipboard_(clipboard) {
    connect(&clipboard_, &QClipboard::dataChanged, this, &TClipboardWatcher::Request);
    connect(&settings_, &TCaptureSettings::autoFromClipboardChanged, this,
            &TClipboardWatcher::SetEnabled);
    SetEnabled(settings_.AutoFromClipboard());
}

void TClipboardWatcher::SetEnabled(bool on) {
    const bool switchedOn = on && !enabled_;
    enabled_ = on;
    if (!on) pending_ = false;
    // Queued, so that the settings loaded with it (the direction, which empties the trees)
    // are in force before the lookup starts.
    if (switchedOn) QTimer::singleShot(0, this, &TClipboardWatcher::Request);
}

void TClipboardWatcher::SetReady(bool ready) {
    ready_ = ready;
    // After the others told of the same change (the search box is enabled with the dictionary).
    if (ready) QTimer::singleShot(0, this, &TClipboardWatcher::RunPending);
}

void TClipboardWatcher::Request() {
    if (!enabled_) return;
    pending_ = true;
    RunPending();
}

void TClipboardWatcher::RunPending() {
    while (pending_ && enabled_ && !capturing_ && ready_ && !HeldByModalWindow()) {
        pending_ = false;
        const QScopedValueRollback capturing(capturing_, true);
        Capture();
    }
}

bool TClipboardWatcher::HeldByModalWindow() {
    QWindow *modal = QGuiApplication::modalWindow();
    if (modal == nullptr) return false;
    if (watchedModal_ != modal) {
        if (watchedModal_) disconnect(watchedModal_, nullptr, this, nullptr);
        watchedModal_ = modal;
        // Once the window has left the modal list: another one may still be open under it.
        const auto closed = [this] { QTimer::singleShot(0, this, &TClipboardWatcher::RunPending); };
        connect(modal, &QWindow::visibleChanged, this, [closed](bool visible) {
            if (!visible) closed();
        });
        connect(modal, &QObject::destroyed, this, closed);
    }
    return true;
}

void TClipboardWatcher::Capture() {
    const QMimeData *data = clipboard_.mimeData(QClipboard::Clipboard);
    if (data == nullptr || data->formats().isEmpty() || IsMarkedSecret(*data)) return;
    emit textCaptured(clipboard_.text(QClipboard::Clipboard));
}
