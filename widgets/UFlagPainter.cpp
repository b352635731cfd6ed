/*
 * Paints small flags. PaintFlag picks a painter from a table indexed by language, runs it with
 * anti-aliasing, then frames the result in translucent black. PaintNeutralFlag fills one colour
 * inside a darker frame. Striped flags go through PaintBands, which splits the rect by weight and
 * rounds every stripe edge to a whole unit. A painter may narrow the clip; PaintFlag turns
 * clipping off before drawing the frame and restores all painter state at the end.
 */
#include "widgets/UFlagPainter.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Stripe boundaries fall on whole units so that they stay sharp after anti-aliasing.
qreal Snap(qreal value) {
    return std::round(value);
}

// Bands of equal or given weights, top to bottom (or left to right when `vertical`).
void PaintBands(QPainter &painter, const QRectF &rect,
                const std::vector<std::pair<QColor, int>> &bands, bool vertical = false) {
    int total = 0;
    for (const auto &band : bands) total += band.second;
    int done = 0;
    for (const auto &[colour, weight] : bands) {
        // Weights 1, 2, 1 over a height of 12 from the top give edges at 0, 3, 9 and 12.
        const qreal from = static_cast<qreal>(done) / total;
        done += weight;
        const qreal to = static_cast<qreal>(done) / total;
        QRectF part = rect;
        if (vertical) {
            part.setLeft(Snap(rect.left() + rect.width() * from));
            part.setRight(Snap(rect.left() + rect.width() * to));
        } else {
            part.setTop(Snap(rect.top() + rect.height() * from));
            part.setBottom(Snap(rect.top() + rect.height() * to));
        }
        // Neighbouring stripes share the same rounded edge, so there is no gap and no overlap.
        painter.fillRect(part, colour);
    }
}

void PaintCzech(QPainter &painter, const QRectF &rect) {
    PaintBands(painter, rect, {{Qt::white, 1}, {QColor(0xD7, 0x14, 0x1A), 1}});
    // The wedge reaches halfway across, with its tip at the vertical centre.
    const QPolygonF wedge{rect.topLeft(), rect.bottomLeft(),
                          QPointF(rect.left() + rect.width() / 2, rect.center().y())};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x11, 0x45, 0x7E));
    painter.drawPolygon(wedge);
}

// The Union flag, simplified: the diagonals are not counterchanged.
void PaintBritish(QPainter &painter, const QRectF &rect) {
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    const qreal h = rect.height();
    painter.fillRect(rect, blue);
    // The clip stops the square-capped diagonals from spilling outside `rect`. IntersectClip keeps
    // any clip already set.
    painter.setClipRect(rect, Qt::IntersectClip);
    auto diagonals = [&](const QColor &colour, qreal width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.topRight());
    };
    // A broad white band is drawn first, then a narrower red one on top.
    diagonals(Qt::white, h * 0.2);
    diagonals(red, h * 0.08);
    auto cross = [&](const QColor &colour, qreal width) {
        const qreal w = Snap(width);
        // The width and position are rounded so the arms stay sharp. A height of 12 gives a white
        // cross 4 wide and a red cross 2 wide.
        const qreal x = Snap(rect.center().x() - w / 2), y = Snap(rect.center().y() - w / 2);
        painter.fillRect(QRectF(x, rect.top(), w, h), colour);
        painter.fillRect(QRectF(rect.left(), y, rect.width(), w), colour);
    };
    cross(Qt::white, h / 3);
    cross(red, h / 6);
}

}  // namespace

void PaintFlag(QPainter &painter, int language, const QRectF &rect) {
    using TBands = std::vector<std::pair<QColor, int>>;
    // Indexed by language identifier.
    static const std::function<void(QPainter &, const QRectF &)> painters[] = {
        PaintCzech,
        PaintBritish,
        [](QPainter &p, const QRectF &r) {
            PaintBands(p, r,
                       TBands{{Qt::black, 1}, {QColor(0xDD, 0, 0), 1}, {QColor(0xFF, 0xCE, 0), 1}});
        },
        [](QPainter &p, const QRectF &r) {
            PaintBands(
                p, r,
                TBands{{QColor(0, 0x55, 0xA4), 1}, {Qt::white, 1}, {QColor(0xEF, 0x41, 0x35), 1}},
                true);
        },
        [](QPainter &p, const QRectF &r) {
            PaintBands(
                p, r,
                TBands{{Qt::white, 1}, {QColor(0, 0x39, 0xA6), 1}, {QColor(0xD5, 0x2B, 0x1E), 1}});
        },
        [](QPainter &p, const QRectF &r) {
            const QColor red(0xAA, 0x15, 0x1B);
            // Weights 1:2:1 make the middle band twice as tall as each outer band.
            PaintBands(p, r, TBands{{red, 1}, {QColor(0xF1, 0xBF, 0), 2}, {red, 1}});
        },
        [](QPainter &p, const QRectF &r) {
            PaintBands(p, r, TBands{{Qt::white, 1}, {QColor(0xDC, 0x14, 0x3C), 1}});
        },
    };
    // An index outside the table draws nothing and leaves the painter untouched.
    if (language < 0 || language >= static_cast<int>(std::size(painters))) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painters[language](painter, rect);
    // This ends the clip PaintBritish sets, so the frame is drawn in full.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 80), 1));
    // The half-unit inset places the 1-unit pen on the outermost pixel row inside `rect`, instead
    // of splitting it across two rows.
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void PaintNeutralFlag(QPainter &painter, const QRectF &rect, const QColor &colour) {
    painter.save();
    painter.fillRect(rect, colour);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}
