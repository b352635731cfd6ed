/*
 * Paints the wizard figure in fixed figure coordinates, its paired parts mirrored about x 48.
 * PaintMerlin sets the order: puff, back arm, robe, face, hat, front arm, sparkles, so each later
 * part covers the earlier ones. The frame supplies the eyes, mouth, arm, appearance and magic.
 */
#include "widgets/UMerlinPainter.h"

#include "widgets/UFigureParts.h"

namespace {

const QColor Robe(0x6A, 0x3F, 0xB0);
const QColor Gold(0xF4, 0xC4, 0x30);
const QColor Skin(0xF6, 0xCD, 0xA8);
const QColor Beard(0xF4, 0xF4, 0xF8);

void PaintStars(QPainter &p, std::initializer_list<QPointF> places, qreal size) {
    for (const QPointF &at : places) PaintPart(p, StarPath(at, size, size * 0.45, 5), Gold);
}

void PaintRobe(QPainter &p) {
    QPainterPath robe;
    robe.moveTo(38, 62);
    robe.cubicTo(30, 64, 26, 68, 26, 76);
    robe.cubicTo(24, 94, 18, 112, 14, 124);
    robe.quadTo(48, 130, 82, 124);
    robe.cubicTo(78, 112, 72, 94, 70, 76);
    robe.cubicTo(70, 68, 66, 64, 58, 62);
    robe.closeSubpath();
    PaintPart(p, robe, Robe);
    // The hem band runs from a curve 4 units higher down to the robe's own bottom curve, so it
    // trims the robe's foot.
    QPainterPath hem;
    hem.moveTo(15, 120);
    hem.quadTo(48, 126, 81, 120);
    hem.lineTo(82, 124);
    hem.quadTo(48, 130, 14, 124);
    hem.closeSubpath();
    PaintPart(p, hem, Gold);
    PaintStars(p, {{30, 96}, {62, 104}, {40, 114}, {66, 84}}, 3.6);
}

void PaintHat(QPainter &p) {
    QPainterPath cone;
    cone.moveTo(29, 38);
    cone.cubicTo(36, 26, 44, 10, 62, 2);
    cone.quadTo(72, 0, 78, 10);
    cone.quadTo(70, 6, 64, 10);
    cone.cubicTo(60, 18, 62, 28, 67, 38);
    cone.closeSubpath();
    PaintPart(p, cone, Robe);
    PaintPart(p, EllipsePath(QPointF(48, 38.5), 27, 4.5), Robe.darker(115));
    // A circle minus one shifted by (3, −2) leaves a crescent.
    QPainterPath moon = EllipsePath(QPointF(49, 26), 5.5, 5.5);
    moon = moon.subtracted(EllipsePath(QPointF(52, 24), 4.8, 4.8));
    PaintPart(p, moon, Gold);
    PaintStars(p, {{59, 20}, {41, 32}, {62, 8}}, 2.8);
    // Bushy brows over the brim's edge.
    p.setPen(QPen(Beard, 2.6, Qt::SolidLine, Qt::RoundCap));
    // side −1 and +1 mirror each brow about x 48: the left runs from x 45.5 to 38.5, the right
    // from 50.5 to 57.5.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath brow;
        brow.moveTo(48 + side * 2.5, 43.2);
        brow.quadTo(48 + side * 6, 41.8, 48 + side * 9.5, 43.6);
        p.drawPath(brow);
    }
}

void PaintFace(QPainter &p, const TFigureFrame &frame) {
    // Centred at x 35 and 61 and painted before the face ellipse around x 48, which goes over
    // their inner parts.
    for (const qreal side : {-1.0, 1.0})
        PaintPart(p, EllipsePath(QPointF(48 + side * 13, 50), 5, 8), Beard);
    PaintPart(p, EllipsePath(QPointF(48, 50), 13, 12.5), Skin);
    QPainterPath beard;
    beard.moveTo(35, 51);
    beard.cubicTo(36, 60, 42, 56, 48, 57);
    beard.cubicTo(54, 56, 60, 60, 61, 51);
    beard.cubicTo(66, 64, 62, 72, 60, 80);
    beard.cubicTo(58, 88, 52, 92, 48, 100);
    beard.cubicTo(44, 92, 38, 88, 36, 80);
    beard.cubicTo(34, 72, 30, 64, 35, 51);
    PaintPart(p, beard, Beard);
    p.setPen(QPen(Beard.darker(140), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 72), QPointF(44, 84));
    p.drawLine(QPointF(54, 72), QPointF(52, 84));
    PaintMouth(p, QPointF(48, 61), 9, frame.mouthOpen);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath whisker;
        whisker.moveTo(48, 57);
        whisker.cubicTo(48 + side * 4, 54, 48 + side * 10, 56, 48 + side * 12, 61);
        whisker.cubicTo(48 + side * 8, 59, 48 + side * 4, 60, 48, 59);
        PaintPart(p, whisker, Beard);
    }
    PaintEye(p, QPointF(43, 47.5), 3.6, QColor(0x2E, 0x6E, 0xC8), frame.eyesClosed);
    PaintEye(p, QPointF(53.5, 47.5), 3.6, QColor(0x2E, 0x6E, 0xC8), frame.eyesClosed);
    PaintPart(p, EllipsePath(QPointF(48.5, 53), 3.4, 3), QColor(0xEE, 0xA0, 0x88));
}

}  // namespace

// GrowFrom is called only after the puff, so whatever it does to the painter reaches the figure
// but not the puff.
void PaintMerlin(QPainter &p, const TFigureFrame &frame) {
    PaintPuff(p, QPointF(48, 100), frame.appearance, Robe.lighter(160));
    GrowFrom(p, frame.appearance, QPointF(48, 126));
    const TArmLook arm{Robe, Gold, Skin, 24, 12};
    // The back arm keeps a fixed angle of 116 and no raise; it goes before the robe so the robe
    // covers its shoulder.
    PaintArm(p, QPointF(31, 74), 116, arm, 0);
    PaintRobe(p);
    PaintFace(p, frame);
    PaintHat(p);
    const QPointF shoulder(65, 74);
    // The front arm and the sparkle point get the same shoulder and 64, so the sparkles stay at
    // the hand as the arm moves.
    PaintArm(p, shoulder, ArmAngle(frame, 64), arm, ArmRaise(frame));
    PaintSparkles(p, LimbEnd(frame, shoulder, 64, HandReach(arm)), frame.magic);
}
