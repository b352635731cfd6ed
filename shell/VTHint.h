#pragma once
#include <QFontMetrics>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

class TResultTreeView;

// The text wrapped into lines narrower than availableWidth, joined by "\r\n": existing line
// ends stay; a line that would reach the width ends at its last space (the space is dropped),
// or before the character that does not fit when it has none; a space that would begin the
// next line is dropped.
QString WrapHintText(const QString &text, const QFontMetrics &metrics, int availableWidth);

// How the tooltip draws its text: the lines as WrapHintText made them, never wrapped again.
inline constexpr int HintTextFlags = Qt::AlignTop | Qt::TextExpandTabs;
// The tooltip's size for a wrapped text, and where in it the text is drawn: measured as it
// is drawn, so that every line shows.
QSize HintWindowSize(const QString &wrapped, const QFontMetrics &metrics);
QRect HintTextRect(QSize windowSize);

// The tooltip of a result-tree node whose text the tree cuts off: the whole text over the
// node, shown while the pointer stays on the node's text. One for the process, main thread.
class TVTHintWindow : public QObject {
    Q_OBJECT
public:
    // Created on first use, owned by the application.
    static TVTHintWindow &Instance();

    // A mouse move at (x, y) in the tree's viewport.
    void ShowTreeHint(TResultTreeView &tree, int x, int y);
    void Hide();

    bool IsShown() const { return !window_.isNull(); }
    // The window while it is shown.
    QWidget *Window() const { return window_; }
    // The wrapped text shown.
    const QString &Text() const { return text_; }
    // In screen coordinates: the tooltip hides once the pointer leaves it.
    QRect SensitiveRect() const { return sensitiveRect_; }
    // Ticks while the tooltip is shown; each tick hides it if the pointer has left.
    const QTimer &PointerCheckTimer() const { return timer_; }

private:
    explicit TVTHintWindow(QObject *parent);
    void HideWhenPointerLeft();

    QPointer<QWidget> window_;
    QRect sensitiveRect_;
    QString text_;
    QTimer timer_;
};
