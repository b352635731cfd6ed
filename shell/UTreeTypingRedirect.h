#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Sends what the user types in a result tree to the search box, so a new search text can be
// started without clicking into the box. The tree keeps space, control keys, shortcuts and
// the characters the clipboard text drops (so "+" and "/" still fold and unfold).
class TTreeTypingRedirect : public QObject {
public:
    // typed: receives the character; the search box takes the focus there.
    TTreeTypingRedirect(QWidget &tree, std::function<void(const QString &)> typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> typed_;
};
