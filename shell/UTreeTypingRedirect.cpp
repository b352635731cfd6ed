/*
 * Filters key presses on a tree widget: a press whose text counts as typed goes to the callback
 * and is consumed, and every other event passes on to the tree. The filter is the tree's child, so
 * it is deleted with the tree.
 */
#include "shell/UTreeTypingRedirect.h"

#include <QKeyEvent>
#include <QWidget>

#include "common/UClipboardText.h"

namespace {

// Rejects chords with Ctrl, Alt or Meta, empty text, Delete, and any text holding a control code
// or space (32 or below), DEL (0x7F) or a character IsCleanUpCharacter accepts.
bool IsTypedText(const QKeyEvent &key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    if (text.isEmpty() || key.key() == Qt::Key_Delete) return false;
    for (const QChar c : text) {
        if (c.unicode() <= 32 || c.unicode() == 0x7F || IsCleanUpCharacter(c)) return false;
    }
    return true;
}

}  // namespace

TTreeTypingRedirect::TTreeTypingRedirect(QWidget &tree, std::function<void(const QString &)> typed)
    : QObject(&tree), typed_(std::move(typed)) {
    tree.installEventFilter(this);
}

bool TTreeTypingRedirect::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && IsTypedText(*static_cast<QKeyEvent *>(event))) {
        typed_(static_cast<QKeyEvent *>(event)->text());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
