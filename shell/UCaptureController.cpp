/*
 * Joins a clipboard watcher, the capture settings and two result trees. Copied text flows from the
 * watcher into Capture, which filters it with TextToCapture, plays a sound and hands it to the
 * search controller, while node text flows from a tree into the clipboard through CopyNodeText.
 * Both directions record lastClipboardText_, which TextToCapture receives with each new text. The
 * two check commands and the capture settings are bound both ways, each following the other's
 * changes.
 */
#include "shell/UCaptureController.h"

#include <QClipboard>
#include <QGuiApplication>

#include "common/UClipboardText.h"
#include "engine/UDictionary.h"
#include "engine/USession.h"
#include "services/UCapturedText.h"
#include "services/USystemSound.h"
#include "widgets/UGuardedApplication.h"
#include "widgets/UProgramTitle.h"

TCaptureController::TCaptureController(TDictionary &engine, TUserInterface &ui,
                                       TSearchController &search, TMainCommands &commands,
                                       TResultPanels &panels, QObject *parent)
    : QObject(parent),
      engine_(engine),
      ui_(ui),
      search_(search),
      commands_(commands),
      panels_(panels),
      watcher_(engine.Settings().Capture(), *QGuiApplication::clipboard()) {
    connect(&watcher_, &TClipboardWatcher::textCaptured, this, &TCaptureController::Capture);
    // The watcher is ready only while a dictionary is open, and it follows every later open or
    // close through openStateChanged.
    watcher_.SetReady(engine.IsDictionaryOpen());
    connect(&engine.Session(), &TDatabaseSession::openStateChanged, &watcher_,
            &TClipboardWatcher::SetReady);
    BindCommands();
}

void TCaptureController::BindCommands() {
    TCaptureSettings &capture = engine_.Settings().Capture();
    // The check mark is set from the setting before the toggled connection exists, so this first
    // setChecked does not write back into the settings.
    commands_.AutoFromClipboard->setChecked(capture.AutoFromClipboard());
    connect(&capture, &TCaptureSettings::autoFromClipboardChanged, commands_.AutoFromClipboard,
            &QAction::setChecked);
    // The two connections form a loop, but QAction::setChecked emits toggled only when the check
    // state changes, so a round trip stops at the action.
    connect(commands_.AutoFromClipboard, &QAction::toggled, &capture,
            &TCaptureSettings::SetAutoFromClipboard);
    commands_.AutoIntoClipboard->setChecked(capture.AutoIntoClipboard());
    connect(&capture, &TCaptureSettings::autoIntoClipboardChanged, commands_.AutoIntoClipboard,
            &QAction::setChecked);
    connect(commands_.AutoIntoClipboard, &QAction::toggled, &capture,
            &TCaptureSettings::SetAutoIntoClipboard);

    // The one Copy action serves both trees; its handler copies only from the tree that has focus
    // and does nothing when neither has it.
    for (TResultTreeView *tree : {&panels_.TermTree(), &panels_.PhraseTree()})
        tree->addAction(commands_.CopyNodeTextAction);
    OnCommand(commands_.CopyNodeTextAction, this, [this] {
        for (const TResultTreeView *tree : {&panels_.TermTree(), &panels_.PhraseTree()}) {
            if (tree->hasFocus()) CopyNodeText(*tree);
        }
    });
}

void TCaptureController::Capture(const QString &clipboardText) {
    // TextToCapture gets the previous text and the length limit; without a result the clipboard
    // change is ignored, with no sound.
    const std::optional<QString> text = TextToCapture(
        clipboardText, lastClipboardText_, engine_.Settings().Capture().MaxFromClipboard());
    if (!text) return;
    TSystemSound::Play();
    lastClipboardText_ = *text;
    search_.ReplaceSearchText(*text);
    // The search is started here only while incremental search is off.
    if (!engine_.Settings().Search().IncrementalSearch()) search_.StartSearch(*text);
}

void TCaptureController::CopyNodeText(const TResultTreeView &tree) {
    try {
        const QModelIndex node = tree.FocusedNode();
        const QString text =
            node.isValid() ? NodeTextForClipboard(tree.Model().GetNodeText(node)) : QString();
        // Recorded before the clipboard is set, so when the watcher reports this same text,
        // TextToCapture already has it as the last text.
        lastClipboardText_ = text;
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    } catch (const std::exception &error) {
        ui_.ShowMessage(QString::fromUtf8(error.what()), ProgramTitle, TMessageIcon::Error);
    }
}

void TCaptureController::AutoCopyNodeText(const TResultTreeView &tree) {
    if (engine_.Settings().Capture().AutoIntoClipboard()) CopyNodeText(tree);
}
