/*
 * Paints the parrot figure in fixed figure coordinates, mostly symmetric about x 48. PaintPeedy
 * draws puff, tail and body, the back wing at a fixed angle, the head, then the front wing and its
 * sparkles. The front wing's angle, the eyes, the beak's opening and the sparkles follow the
 * frame.
 */
#include "widgets/UPeedyPainter.h"

#include "widgets/UFigureParts.h"

namespace {

const QColor Feathers(0x3D, 0xAE, 0x49);
const QColor Belly(0xC8, 0xE8, 0x6A);
const QColor Beak(0xF5, 0xB3, 0x35);
const QColor Blue(0x2F, 0x6F, 0xD0);
const QColor Red(0xD8, 0x3A, 0x2E);
const QColor Feet(0xE8, 0x8A, 0x2A);

// across is the root-to-tip direction turned a quarter and scaled to width; the two curves bulge
// to either side of the midpoint. Root (48, 100), tip (48, 129): across = (29, 0) / 29 × 7 = (7,
// 0), so the control points sit at x 41 and 55, y 114.5.
QPainterPath Feather(const QPointF &root, const QPointF &tip, qreal width) {
    const QPointF middle = (root + tip) / 2;
    const QPointF across =
        QPointF(tip.y() - root.y(), root.x() - tip.x()) / QLineF(root, tip).length() * width;
    QPainterPath feather;
    feather.moveTo(root);
    feather.quadTo(middle + across, tip);
    feather.quadTo(middle - across, root);
    return feather;
}

void PaintBody(QPainter &p) {
    // The tail feathers go first so the body ellipse covers their roots.
    PaintPart(p, Feather({44, 100}, {34, 128}, 6), Blue);
    PaintPart(p, Feather({52, 100}, {62, 128}, 6), Blue);
    PaintPart(p, Feather({48, 100}, {48, 129}, 7), Red);
    PaintPart(p, EllipsePath(QPointF(48, 86), 24, 27), Feathers);
    PaintPart(p, EllipsePath(QPointF(48, 92), 15, 19), Belly);
    for (const qreal x : {40.0, 56.0}) {
        for (const qreal toe : {-3.5, 0.0, 3.5})
            PaintPart(p, EllipsePath(QPointF(x + toe, 113), 2.2, 3.6), Feet);
    }
}

// The wing along the x axis, its flight feathers spread like fingers at the end.
void PaintWing(QPainter &p) {
    // The flight-feather ellipses go first so the wing's body covers their inner ends.
    PaintPart(p, EllipsePath(QPointF(31, -3.5), 8, 2.6), Blue);
    PaintPart(p, EllipsePath(QPointF(33, 0.5), 8, 2.6), Red);
    PaintPart(p, EllipsePath(QPointF(30, 4.5), 8, 2.6), Blue);
    QPainterPath wing;
    wing.moveTo(0, -8);
    wing.cubicTo(10, -10, 22, -8, 30, -2);
    wing.cubicTo(31, 0, 31, 2, 28, 4);
    wing.cubicTo(20, 9, 10, 10, 0, 8);
    wing.quadTo(-5, 0, 0, -8);
    PaintPart(p, wing, Feathers.darker(108));
}

void PaintHead(QPainter &p, const TFigureFrame &frame) {
    // The crest goes before the head, which hides the feathers' roots.
    PaintPart(p, Feather({42, 24}, {32, 5}, 5), Red);
    PaintPart(p, Feather({47, 22}, {48, 2}, 5), QColor(0xF2, 0x8C, 0x28));
    PaintPart(p, Feather({52, 24}, {62, 6}, 5), QColor(0xF7, 0xD0, 0x3A));
    PaintPart(p, EllipsePath(QPointF(47, 42), 23, 21.5), Feathers);
    for (const qreal x : {37.0, 57.0})
        PaintPart(p, EllipsePath(QPointF(x, 36), 8.5, 9.5), QColor(0xF4, 0xF8, 0xEC));
    PaintEye(p, QPointF(37.5, 36.5), 6, QColor(0x8A, 0x4B, 0x12), frame.eyesClosed);
    PaintEye(p, QPointF(57, 36.5), 6, QColor(0x8A, 0x4B, 0x12), frame.eyesClosed);

    // The lower beak drops by up to 9 units; the inside shows only when open exceeds 0.5, that is
    // mouthOpen above 1/18. At mouthOpen 0.5, open 4.5 puts the dark ellipse at y 58.25 with
    // vertical radius 4.25.
    const qreal open = 9 * frame.mouthOpen;
    if (open > 0.5) {
        PaintPart(p, EllipsePath(QPointF(47, 56 + open / 2), 9, 2 + open / 2),
                  QColor(0x6B, 0x1D, 0x24));
        PaintPart(p, EllipsePath(QPointF(47, 57 + open * 0.7), 5, open / 3),
                  QColor(0xE8, 0x6F, 0x7C));
    }
    QPainterPath lower;
    lower.moveTo(38, 55 + open);
    lower.quadTo(47, 52 + open, 56, 55 + open);
    lower.quadTo(54, 62 + open, 47, 62 + open);
    lower.quadTo(40, 62 + open, 38, 55 + open);
    PaintPart(p, lower, Beak.darker(112));
    // The upper beak goes after the lower so it covers the lower's top edge at every opening.
    QPainterPath upper;
    upper.moveTo(36, 47);
    upper.cubicTo(36, 39, 58, 39, 58, 47);
    upper.cubicTo(58, 53, 52, 57, 47, 64);
    upper.cubicTo(42, 57, 36, 53, 36, 47);
    PaintPart(p, upper, Beak);
    PaintPart(p, EllipsePath(QPointF(43, 45), 1, 0.8), Beak.darker(170));
    PaintPart(p, EllipsePath(QPointF(51, 45), 1, 0.8), Beak.darker(170));
}

}  // namespace

void PaintPeedy(QPainter &p, const TFigureFrame &frame) {
    PaintPuff(p, QPointF(48, 80), frame.appearance, Feathers.lighter(170));
    GrowFrom(p, frame.appearance, QPointF(48, 116));
    PaintBody(p);
    PaintTurned(p, QPointF(30, 72), 104, [&] { PaintWing(p); });
    PaintHead(p, frame);
    const QPointF shoulder(66, 72);
    PaintTurned(p, shoulder, ArmAngle(frame, 76), [&] { PaintWing(p); });
    // Same shoulder and 76 as the front wing, so the sparkles follow it.
    PaintSparkles(p, LimbEnd(frame, shoulder, 76, 38), frame.magic);
}
