#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// Makes a widget take text dropped from other programs: every drag over it is offered as a
// copy, and a drop hands over the plain text (empty for files or pictures without text).
class TTextDropTarget : public QObject {
public:
    TTextDropTarget(QWidget &target, std::function<void(const QString &)> dropped);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> dropped_;
};
