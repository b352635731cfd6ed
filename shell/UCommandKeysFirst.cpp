/*
 * Filters one widget's ShortcutOverride events: when the pressed key combination is a shortcut of
 * an enabled command in the list, the event is left unaccepted, so Qt runs the shortcut instead of
 * letting the widget handle the key.
 */
#include "shell/UCommandKeysFirst.h"

#include <QKeyEvent>
#include <QWidget>

TCommandKeysFirst::TCommandKeysFirst(QWidget &edit, QList<QAction *> commands)
    : QObject(&edit), commands_(std::move(commands)) {
    edit.installEventFilter(this);
}

bool TCommandKeysFirst::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *command : commands_) {
            if (command->isEnabled() && command->shortcuts().contains(pressed)) {
                // Left unaccepted, the key goes to the shortcut instead of the edit.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
