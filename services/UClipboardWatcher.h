#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include "engine/UCaptureSettings.h"

class QClipboard;
class QWindow;

// Watches the clipboard (CLIPBOARD, never the selection) while AutoFromClipboard is on and
// hands the plain text of each change to textCaptured. A change with no formats (its owner
// left and no clipboard manager runs) and data a password manager marked secret are no
// change. Captures never nest: a change that comes during one, while a modal window is open
// or while the watcher is not ready runs once afterwards, the latest only. Switching capture
// on captures what the clipboard holds, queued. Main thread.
class TClipboardWatcher : public QObject {
    Q_OBJECT
public:
    TClipboardWatcher(TCaptureSettings &settings, QClipboard &clipboard, QObject *parent = nullptr);

    // Not ready (no dictionary open), changes wait; the latest runs once it is ready again.
    void SetReady(bool ready);

signals:
    // The clipboard's plain text, empty when it holds none (an image).
    void textCaptured(const QString &text);

private:
    void SetEnabled(bool on);
    void Request();
    void RunPending();
    // Whether a modal window holds the capture back; its closing runs what waits.
    bool HeldByModalWindow();
    void Capture();

    TCaptureSettings &settings_;
    QClipboard &clipboard_;
    bool enabled_ = false;
    bool ready_ = true;
    bool pending_ = false;
    bool capturing_ = false;
    QPointer<QWindow> watchedModal_;
};
