#pragma once
#include <QObject>
#include <QString>

#include "services/UClipboardWatcher.h"
#include "shell/UMainCommands.h"
#include "shell/UResultPanels.h"
#include "shell/USearchController.h"

class TDictionary;
class TUserInterface;

// The clipboard of the main window: with AutoFromClipboard a text copied anywhere becomes the
// search text and is looked up; a result-tree node goes into the clipboard on a click (with
// AutoIntoClipboard) or on Copy. The last text either way is remembered for the life of the
// program, so that the program never looks up what it put there itself. Main thread.
class TCaptureController : public QObject {
    Q_OBJECT
public:
    TCaptureController(TDictionary &engine, TUserInterface &ui, TSearchController &search,
                       TMainCommands &commands, TResultPanels &panels, QObject *parent = nullptr);

    const QString &LastClipboardText() const { return lastClipboardText_; }
    // Puts the clipboard form of the tree's focused node (an empty text without one) into the
    // clipboard as plain text; a node that cannot be read is reported in an error box.
    void CopyNodeText(const TResultTreeView &tree);
    // The same while AutoIntoClipboard is on.
    void AutoCopyNodeText(const TResultTreeView &tree);

private:
    void Capture(const QString &clipboardText);
    void BindCommands();

    TDictionary &engine_;
    TUserInterface &ui_;
    TSearchController &search_;
    TMainCommands &commands_;
    TResultPanels &panels_;
    TClipboardWatcher watcher_;
    QString lastClipboardText_;
};
