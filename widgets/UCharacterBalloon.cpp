#include "widgets/UCharacterBalloon.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Padding = 9;
constexpr int Radius = 10;
constexpr int TailLength = 14;
constexpr int TailWidth = 16;
// The tail tip stops short of the figure so the two do not touch.
constexpr int Gap = 2;

QSizeF LayLines(QTextLayout &layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QSizeF used(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, used.height()));
        used.setHeight(used.height() + line.height());
        used.setWidth(std::max(used.width(), line.naturalTextWidth()));
    }
    layout.endLayout();
    return used;
}

// Lays the text out in lines at most `width` wide; when it needs more than `maxLines`, the
// last line shown ends in an ellipsis. Returns the size the lines take.
QSizeF LayOut(QTextLayout &layout, qreal width, int maxLines) {
    const QSizeF used = LayLines(layout, width);
    if (layout.lineCount() <= maxLines) return used;
    const int cut = layout.lineAt(maxLines - 1).textStart();
    const QString rest = layout.text().mid(cut).simplified();
    layout.setText(layout.text().left(cut) +
                   QFontMetricsF(layout.font()).elidedText(rest, Qt::ElideRight, width));
    return LayLines(layout, width);
}

}  // namespace

TCharacterBalloon::TCharacterBalloon(QWidget *parent) : TShapedWindow(parent) {}

void TCharacterBalloon::SetText(const QString &text, const QFont &font) {
    text_ = text;
    font_ = font;
}

void TCharacterBalloon::PlaceBy(const QRect &figure) {
    const QScreen *screen = QGuiApplication::screenAt(figure.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);

    // About thirty characters a line reads easily and keeps the balloon near the figure.
    const QFontMetricsF metrics(font_);
    const qreal wrapWidth =
        std::min(metrics.averageCharWidth() * 30, qreal(area.width() - 2 * Padding - 2));
    QTextLayout layout(text_, font_);
    // A long text keeps to half the screen's height.
    const int maxLines = std::max(1, int(area.height() / 2 / metrics.lineSpacing()));
    const QSizeF textSize = LayOut(layout, wrapWidth, maxLines);
    const QSize body(std::ceil(textSize.width()) + 2 * Padding,
                     std::ceil(std::max(textSize.height(), metrics.lineSpacing())) + 2 * Padding);
    const QSize size(std::max(body.width(), 2 * Radius + TailWidth + 4),
                     body.height() + TailLength);

    const bool above = figure.top() - Gap - size.height() >= area.top();
    const QPoint wanted(figure.center().x() - size.width() / 2,
                        above ? figure.top() - Gap - size.height() : figure.bottom() + 1 + Gap);
    const QPoint topLeft = KeptOnScreen(QRect(wanted, size));

    const qreal bodyTop = above ? 0.5 : TailLength + 0.5;
    const QRectF box(0.5, bodyTop, size.width() - 1, body.height() - 1);
    const qreal tailX =
        std::clamp(qreal(figure.center().x() - topLeft.x()), Radius + TailWidth / 2.0 + 1,
                   size.width() - Radius - TailWidth / 2.0 - 1);
    // The tail leans toward the figure's centre when the balloon had to move aside.
    const qreal tipX =
        std::clamp(qreal(figure.center().x() - topLeft.x()), 1.0, size.width() - 1.0);
    QPainterPath tail;
    const qreal edge = above ? box.bottom() - 1 : box.top() + 1;
    tail.moveTo(tailX - TailWidth / 2.0, edge);
    tail.lineTo(tipX, above ? size.height() - 0.5 : 0.5);
    tail.lineTo(tailX + TailWidth / 2.0, edge);
    tail.closeSubpath();
    QPainterPath outline;
    outline.addRoundedRect(box, Radius, Radius);
    outline = outline.united(tail).simplified();

    QImage picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The skin's tooltip colours: a balloon is a tooltip that speaks.
    const QPalette colours = palette();
    painter.setPen(QPen(colours.color(QPalette::ToolTipText), 1.2));
    painter.setBrush(colours.color(QPalette::ToolTipBase));
    painter.drawPath(outline);
    painter.setPen(colours.color(QPalette::ToolTipText));
    layout.draw(&painter, QPointF(Padding + (body.width() - 2 * Padding - textSize.width()) / 2,
                                  bodyTop + Padding));
    painter.end();
    SetPicture(picture);
    move(topLeft);
}
