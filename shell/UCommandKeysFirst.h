#pragma once
#include <QAction>
#include <QList>
#include <QObject>

// Lets the given commands' shortcuts win over a line edit's own editing keys: under X11 a
// line edit takes Ctrl+U (delete to the line's start) and Ctrl+E (to the line's end) for
// itself, so the window's commands on those keys would never run from the search box.
class TCommandKeysFirst : public QObject {
public:
    TCommandKeysFirst(QWidget &edit, QList<QAction *> commands);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAction *> commands_;
};
