/*
 * Shows a tooltip-like pop-up with the full text of a result-tree node the tree cuts off.
 * ShowTreeHint finds the node under the pointer and compares its visible and full text rects. It
 * then wraps the text to the room beside the node, sizes the pop-up with the same flags and
 * margins it is painted with, keeps it inside the viewport and shows it over the node. One
 * instance holds the pop-up, its sensitive rect in screen coordinates and a timer. Both a timer
 * tick with the pointer outside that rect and the pop-up hiding itself lead to Hide.
 */
#include "shell/VTHint.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <functional>

#include "shell/UResultTreeView.h"

namespace {

// In milliseconds.
constexpr int PointerCheckInterval = 100;
// A lower bound in pixels on the wrap width, so a node near the edge still gets usable lines.
constexpr int MinimumAvailableWidth = 30;
const QString CrLf = QStringLiteral("\r\n");

// The window itself: a frameless pop-up that never takes the focus. Whoever hides it (also
// the system) tells its owner.
class THintPopup : public QWidget {
public:
    // A Qt::ToolTip window on top of its owner; CRLF is turned into LF for drawing.
    THintPopup(QWidget *owner, const QString &text, bool rightToLeft, std::function<void()> hidden)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          text_(QString(text).replace(CrLf, QStringLiteral("\n"))),
          rightToLeft_(rightToLeft),
          hidden_(std::move(hidden)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
        setFont(QToolTip::font());
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QPalette palette = QToolTip::palette();
        painter.fillRect(rect(), palette.color(QPalette::ToolTipBase));
        painter.setPen(palette.color(QPalette::ToolTipText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(palette.color(QPalette::ToolTipText));
        const int alignment = rightToLeft_ ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(HintTextRect(size()), HintTextFlags | alignment, text_);
    }
    // Hiding from any cause calls back into the owner, whose Hide tolerates being entered again.
    void hideEvent(QHideEvent *) override { hidden_(); }

private:
    QString text_;
    bool rightToLeft_;
    std::function<void()> hidden_;
};

}  // namespace

QRect HintTextRect(QSize windowSize) {
    // Margins of 3 pixels beside and 1 above and below; a 100×20 window gives QRect(3, 1, 94, 18).
    return QRect(QPoint(0, 0), windowSize).adjusted(3, 1, -3, -1);
}

QSize HintWindowSize(const QString &wrapped, const QFontMetrics &metrics) {
    const QRect text =
        metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), HintTextFlags,
                             QString(wrapped).replace(CrLf, QStringLiteral("\n")));
    // The text rect plus its margins (3 beside, 1 above and below) and one pixel to spare.
    return {text.width() + 7, text.height() + 3};
}

namespace {

// Moves the hint back inside the client area, keeping 2 pixels free below it.
QRect KeptInside(QRect hint, QSize client) {
    // Example: client height 300, hint at y 290 with height 17: 290 + 17 + 2 = 309 > 300, so the
    // top moves to 281.
    if (hint.y() + hint.height() + 2 > client.height()) {
        hint.moveTop(client.height() - hint.height() - 2);
    }
    // Checked after the bottom, so a hint taller than the client ends at the top; the left edge
    // likewise wins over the right.
    if (hint.y() < 0) hint.moveTop(0);
    if (hint.x() + hint.width() > client.width()) hint.moveLeft(client.width() - hint.width());
    if (hint.x() < 0) hint.moveLeft(0);
    return hint;
}

}  // namespace

QString WrapHintText(const QString &text, const QFontMetrics &metrics, int availableWidth) {
    QStringList lines;
    QString line;
    bool wrapped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one line break.
            if (c == QLatin1Char('\r') && text.mid(i + 1, 1) == QLatin1String("\n")) ++i;
            lines << line;
            line.clear();
            // Cleared so that a space leading a line after a hard break is kept.
            wrapped = false;
            continue;
        }
        // Only a line begun by a soft wrap drops its leading spaces.
        if (c == QLatin1Char(' ') && wrapped && line.isEmpty()) continue;
        const QString longer = line + c;
        // An empty line always takes the character, so a single character wider than the width
        // still forms a line; otherwise the text must stay strictly below the width.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) < availableWidth) {
            line = longer;
            continue;
        }
        wrapped = true;
        const qsizetype space = line.lastIndexOf(QLatin1Char(' '));
        // Example: line "ab cd" and 'e' does not fit: space is 2, "ab" is emitted and the line
        // becomes "cde"; with no space the line is emitted whole and 'e' starts the next.
        if (c == QLatin1Char(' ') || space < 0) {
            lines << line;
            line = c == QLatin1Char(' ') ? QString() : QString(c);
        } else {
            lines << line.left(space);
            line = line.mid(space + 1) + c;
        }
    }
    // The last line is added even when empty, so a text ending in a line break ends with an empty
    // line and an empty text gives an empty string.
    lines << line;
    return lines.join(CrLf);
}

TVTHintWindow::TVTHintWindow(QObject *parent) : QObject(parent) {
    timer_.setInterval(PointerCheckInterval);
    connect(&timer_, &QTimer::timeout, this, &TVTHintWindow::HideWhenPointerLeft);
}

TVTHintWindow &TVTHintWindow::Instance() {
    static QPointer<TVTHintWindow> instance;
    // The QPointer turns null if the application deletes the instance, which is then made anew.
    if (instance.isNull()) instance = new TVTHintWindow(qApp);
    return *instance;
}

void TVTHintWindow::Hide() {
    timer_.stop();
    // Cleared first: hiding the window reports back here, maybe from inside its own handler.
    QWidget *window = window_;
    window_ = nullptr;
    if (window == nullptr) return;
    window->hide();
    window->deleteLater();
}

void TVTHintWindow::HideWhenPointerLeft() {
    // QCursor::pos is global, the same coordinates as sensitiveRect_.
    if (!sensitiveRect_.contains(QCursor::pos())) Hide();
}

void TVTHintWindow::ShowTreeHint(TResultTreeView &tree, int x, int y) {
    const QPoint pointer = QCursor::pos();
    if (IsShown()) {
        // While the pointer stays in the shown hint's rect, the hint stays without being rebuilt.
        if (sensitiveRect_.contains(pointer)) return;
        Hide();
    }
    const QModelIndex node = tree.indexAt(QPoint(x, y));
    if (!node.isValid()) return;

    const QWidget &client = *tree.viewport();
    const QRect clientRect = client.rect();
    const TNodeTextRects texts = tree.NodeTextRects(node);
    // Nothing is cut off when the visible rect equals the full one and lies inside the viewport.
    if (texts.visible == texts.full && clientRect.contains(texts.visible)) return;
    const QRect clipped = texts.visible.intersected(clientRect);
    QRect sensitive(client.mapToGlobal(clipped.topLeft()), clipped.size());
    // Shrinks the rect by 3 pixels at the left, top and bottom, but not at the right.
    sensitive.adjust(3, 3, 0, -3);
    if (!sensitive.contains(pointer)) return;

    const QString text = node.data().toString();
    if (text.isEmpty()) return;
    const bool rightToLeft = tree.layoutDirection() == Qt::RightToLeft;
    const QFontMetrics metrics(QToolTip::font());
    // Example: left to right, viewport width 400, node text starting at 120 gives 400 − 120 − 2 =
    // 278; right to left with the text ending at 50 gives 48.
    const int available =
        std::max((rightToLeft ? clipped.right() : clientRect.width() - clipped.left()) - 2,
                 MinimumAvailableWidth);
    const QString wrapped = WrapHintText(text, metrics, available);
    QRect hint(clipped.topLeft(), HintWindowSize(wrapped, metrics));
    // Right to left, the hint's right edge lines up with the node's.
    if (rightToLeft) hint.moveRight(clipped.right());
    // Kept inside in viewport coordinates, then mapped to the screen for the geometry.
    hint = KeptInside(hint, clientRect.size());

    sensitiveRect_ = sensitive;
    text_ = wrapped;
    // Parented to the tree's top-level window; its hiding calls Hide.
    window_ = new THintPopup(tree.window(), wrapped, rightToLeft, [this] { Hide(); });
    window_->setGeometry(QRect(client.mapToGlobal(hint.topLeft()), hint.size()));
    window_->show();
    timer_.start();
}
