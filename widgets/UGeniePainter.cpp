/*
 * Paints the genie back to front. The smoke puff comes first. Then, under GrowFrom's scaling, come
 * the tail, the hanging far arm, the torso, the head, and last the moving arm with its sparkles,
 * so each later part covers the earlier ones. Coordinates are fixed within the figure rect. Only
 * the frame's appearance, eye, mouth, pointing and magic values change the picture.
 */
#include "widgets/UGeniePainter.h"

#include "widgets/UFigureParts.h"

namespace {

const QColor Skin(0x3E, 0x8E, 0xDE);
const QColor Hair(0x1E, 0x1B, 0x2E);
const QColor Vest(0xB0, 0x2E, 0x5E);
const QColor Gold(0xF2, 0xB7, 0x2E);
const QColor Smoke(0xA9, 0xC8, 0xEE);

void PaintTail(QPainter &p) {
    QPainterPath tail;
    tail.moveTo(32, 84);
    tail.cubicTo(28, 100, 38, 108, 50, 113);
    tail.cubicTo(60, 117, 62, 124, 50, 125);
    tail.cubicTo(42, 125, 40, 119, 46, 118);
    tail.cubicTo(40, 121, 46, 130, 56, 127);
    tail.cubicTo(70, 123, 70, 110, 60, 103);
    tail.cubicTo(55, 99, 62, 92, 64, 84);
    tail.closeSubpath();
    // The tail fades from skin blue at the waist to smoke at the bottom.
    QLinearGradient shade(0, 84, 0, 128);
    shade.setColorAt(0, Skin);
    shade.setColorAt(1, Smoke);
    p.save();
    p.setBrush(shade);
    p.setPen(QPen(Skin.darker(180), 1.3));
    p.drawPath(tail);
    p.restore();
}

void PaintTorso(QPainter &p) {
    QPainterPath torso;
    torso.moveTo(24, 58);
    torso.cubicTo(24, 51, 34, 50, 47, 50);
    torso.cubicTo(60, 50, 70, 51, 70, 58);
    torso.lineTo(63, 88);
    torso.lineTo(31, 88);
    torso.closeSubpath();
    PaintPart(p, torso, Skin);
    p.setPen(QPen(Skin.darker(150), 1.0, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree; 200° to 340° gives downward-curving chest lines.
    p.drawArc(QRectF(36, 58, 11, 8), 200 * 16, 140 * 16);
    p.drawArc(QRectF(47, 58, 11, 8), 200 * 16, 140 * 16);
    // The two values mirror each vest panel around the body's centre line, x = 47.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath panel;
        panel.moveTo(47 + side * 23, 57);
        panel.cubicTo(47 + side * 21, 52, 47 + side * 16, 51, 47 + side * 12, 52);
        panel.cubicTo(47 + side * 9, 66, 47 + side * 12, 78, 47 + side * 10, 86);
        panel.lineTo(47 + side * 16, 86);
        panel.closeSubpath();
        PaintPart(p, panel, Vest);
    }
    // A gold belt across the bottom of the torso, with a round buckle.
    PaintPart(p, RoundedRectPath(QRectF(30, 82, 34, 8), 3), Gold);
    PaintPart(p, EllipsePath(QPointF(47, 86), 4, 4), Vest);
}

void PaintHead(QPainter &p, const TFigureFrame &frame) {
    // The ponytail and topknot come before the face, which covers their inner ends.
    QPainterPath ponytail;
    ponytail.moveTo(44, 12);
    ponytail.cubicTo(30, 6, 22, 14, 18, 26);
    ponytail.cubicTo(24, 18, 32, 14, 46, 17);
    ponytail.closeSubpath();
    PaintPart(p, ponytail, Hair);
    PaintPart(p, EllipsePath(QPointF(47, 13), 6, 5), Hair);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(47 + side * 14, 25);
        ear.lineTo(47 + side * 22, 22);
        ear.lineTo(47 + side * 15, 36);
        ear.closeSubpath();
        PaintPart(p, ear, Skin);
    }
    // An earring at the left ear, drawn before the face, which overlaps part of it.
    PaintPart(p, EllipsePath(QPointF(30, 38), 2.2, 2.6), Gold);
    PaintPart(p, EllipsePath(QPointF(47, 31), 16, 17), Skin);
    p.setPen(QPen(Hair, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Eyebrows: upper arcs from 30° to 150°.
    p.drawArc(QRectF(36, 20, 10, 6), 30 * 16, 120 * 16);
    p.drawArc(QRectF(49, 20, 10, 6), 30 * 16, 120 * 16);
    PaintEye(p, QPointF(41, 29), 4.6, QColor(0x20, 0x30, 0x60), frame.eyesClosed);
    PaintEye(p, QPointF(54, 29), 4.6, QColor(0x20, 0x30, 0x60), frame.eyesClosed);
    // The nose, drawn after the eyes so it sits on top.
    PaintPart(p, EllipsePath(QPointF(48, 35), 2.6, 2.2), Skin);
    PaintMouth(p, QPointF(48, 40.5), 11, frame.mouthOpen);
    QPainterPath goatee;
    goatee.moveTo(44, 47);
    goatee.quadTo(48, 49, 52, 47);
    goatee.quadTo(50, 55, 48, 56);
    goatee.quadTo(46, 55, 44, 47);
    PaintPart(p, goatee, Hair);
}

}  // namespace

void PaintGenie(QPainter &p, const TFigureFrame &frame) {
    // The puff is drawn before GrowFrom, so it keeps its full size while the body grows from (54,
    // 126) near the tail's tip.
    PaintPuff(p, QPointF(54, 116), frame.appearance, Smoke);
    GrowFrom(p, frame.appearance, QPointF(54, 126));
    // A skin sleeve, a gold cuff and a skin hand; 24 long and 10 wide, so the hand reaches 28.
    const TArmLook arm{Skin, Gold, Skin, 24, 10};
    PaintTail(p);
    // The far arm hangs fixed at 112° with no raise, and is drawn before the torso so the body
    // hides its shoulder.
    PaintArm(p, QPointF(27, 58), 112, arm, 0);
    PaintTorso(p);
    PaintHead(p, frame);
    const QPointF shoulder(67, 58);
    PaintArm(p, shoulder, ArmAngle(frame, 68), arm, ArmRaise(frame));
    // The same shoulder, rest angle and reach as the arm above, so the sparkles leave the hand
    // where it was at each launch.
    PaintSparkles(p, LimbEnd(frame, shoulder, 68, HandReach(arm)), frame.magic);
}
