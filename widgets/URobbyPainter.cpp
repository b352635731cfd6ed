/*
 * Paints the robot figure for one animation frame with the shared figure helpers, back to front:
 * the beam of light, the far arm, the treads, the body, the head with its speaking grille, then
 * the near arm and its sparkles. The frame's appearance, mouthOpen, eyesClosed and magic values
 * decide what changes between frames; colours and coordinates are fixed.
 */
#include "widgets/URobbyPainter.h"

#include "widgets/UFigureParts.h"

namespace {

const QColor Metal(0xB4, 0xC0, 0xCC);
const QColor Plate(0x34, 0x40, 0x50);
const QColor Light(0x46, 0xD8, 0xF0);
const QColor Joint(0xE8, 0x9A, 0x2C);
const QColor Tread(0x4A, 0x4F, 0x58);

void PaintBase(QPainter &p) {
    PaintPart(p, RoundedRectPath(QRectF(40, 94, 16, 10), 2), Metal.darker(125));
    PaintPart(p, RoundedRectPath(QRectF(24, 102, 48, 22), 11), Tread);
    // Three wheels 13 pixels apart, each a metal disc with a dark hub.
    for (const qreal x : {35.0, 48.0, 61.0}) {
        PaintPart(p, EllipsePath(QPointF(x, 113), 5.5, 5.5), Metal);
        PaintPart(p, EllipsePath(QPointF(x, 113), 1.8, 1.8), Tread);
    }
}

void PaintBody(QPainter &p) {
    PaintPart(p, RoundedRectPath(QRectF(43, 48, 10, 9), 2), Metal.darker(125));
    PaintPart(p, RoundedRectPath(QRectF(29, 55, 38, 42), 8), Metal);
    PaintPart(p, RoundedRectPath(QRectF(36, 62, 24, 22), 4), Plate);
    const QColor lamps[] = {QColor(0xF0, 0x4A, 0x4A), QColor(0xF6, 0xD0, 0x3A),
                            QColor(0x5C, 0xD6, 0x5C)};
    // Lamps at x 42, 48 and 54 along one row.
    for (int i = 0; i < 3; ++i)
        PaintPart(p, EllipsePath(QPointF(42 + i * 6, 68), 2.2, 2.2), lamps[i]);
    p.setPen(QPen(Light, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {74.0, 78.0}) p.drawLine(QPointF(40, y), QPointF(56, y));
    for (const qreal x : {33.0, 63.0})
        PaintPart(p, EllipsePath(QPointF(x, 91), 1.3, 1.3), Metal.darker(150));
}

// The speaker grille: a lit smile at rest, an opening lit slot while speaking.
void PaintGrille(QPainter &p, double open) {
    // save and restore keep this function's pen from reaching the parts drawn after it, on both
    // return paths.
    p.save();
    // Values up to 0.02 count as closed, so a nearly shut mouth shows the smile rather than a
    // hairline slot.
    if (open <= 0.02) {
        QPainterPath smile;
        smile.moveTo(41, 39);
        smile.quadTo(48, 44, 55, 39);
        p.setPen(QPen(Light, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(smile);
        p.restore();
        return;
    }
    // The slot grows around y 41 from 2.5 pixels tall to 9 at open = 1, its top then at 36.5.
    const qreal height = 2.5 + 6.5 * open;
    const QRectF slot(40, 41 - height / 2, 16, height);
    PaintPart(p, RoundedRectPath(slot, 2), QColor(0x10, 0x18, 0x20));
    p.setPen(QPen(Light, 1.2));
    // At open = 1 the lines fall at y 38, 40, 42 and 44; the half-pixel margin keeps the last line
    // off the slot's lower edge.
    for (qreal y = slot.top() + 1.5; y < slot.bottom() - 0.5; y += 2)
        p.drawLine(QPointF(slot.left() + 2, y), QPointF(slot.right() - 2, y));
    p.restore();
}

void PaintHead(QPainter &p, const TFigureFrame &frame) {
    p.setPen(QPen(Metal.darker(160), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 16), QPointF(48, 7));
    // The antenna bulb turns paler once the mouth is open past 0.3.
    const QColor bulb = frame.mouthOpen > 0.3 ? QColor(0xFF, 0x8A, 0x7A) : QColor(0xE8, 0x3A, 0x3A);
    PaintPart(p, EllipsePath(QPointF(48, 6), 4, 4), bulb);
    // The ear plates go on before the head, which covers their inner two pixels.
    for (const qreal x : {23.0, 67.0})
        PaintPart(p, RoundedRectPath(QRectF(x, 25, 6, 14), 2), Joint);
    PaintPart(p, RoundedRectPath(QRectF(27, 15, 42, 35), 9), Metal);
    PaintPart(p, RoundedRectPath(QRectF(31, 19, 34, 27), 7), Plate);
    PaintEye(p, QPointF(41, 29), 5, Light.darker(130), frame.eyesClosed);
    PaintEye(p, QPointF(55, 29), 5, Light.darker(130), frame.eyesClosed);
    PaintGrille(p, frame.mouthOpen);
}

}  // namespace

void PaintRobby(QPainter &p, const TFigureFrame &frame) {
    // A robot is beamed in: a column of light that fades as he arrives.
    if (frame.appearance < 1) {
        QLinearGradient beam(0, 0, 0, 130);
        beam.setColorAt(0, QColor(0x46, 0xD8, 0xF0, 0));
        // Transparent at the top; at the bottom the alpha falls from 150 as the figure appears,
        // e.g. 75 at appearance 0.5.
        beam.setColorAt(1, QColor(0x46, 0xD8, 0xF0, qRound(150 * (1 - frame.appearance))));
        p.fillRect(QRectF(22, 0, 52, 126), beam);
    }
    GrowFrom(p, frame.appearance, QPointF(48, 124));
    const TArmLook arm{Metal.darker(115), Joint, Metal, 22, 8};
    // The far arm is painted before the body, which then covers its shoulder.
    PaintArm(p, QPointF(31, 62), 114, arm, 0);
    PaintBase(p);
    PaintBody(p);
    PaintHead(p, frame);
    const QPointF shoulder(65, 62);
    PaintArm(p, shoulder, ArmAngle(frame, 66), arm, ArmRaise(frame));
    PaintSparkles(p, LimbEnd(frame, shoulder, 66, HandReach(arm)), frame.magic);
}
