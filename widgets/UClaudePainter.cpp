/*
 * Draws the conjuror for one animation frame, in figure coordinates, with later parts covering
 * earlier ones: the appearance puff and sparkles, the back arm, the caped body, the head with its
 * hat, then the front arm holding the wand. The frame's appearance value drives the puff, the
 * sparkles and GrowFrom. Its magic value drives the front arm's angle, the trail of earlier
 * wand-tip positions, the sparkles along the tip's path and a star flash. WandTip works out the
 * tip from the same shoulder, rest angle, arm look and wand geometry that the front arm is painted
 * with, so the trail and flash stay on the wand.
 */
#include "widgets/UClaudePainter.h"

#include <QtMath>

#include "widgets/UFigureParts.h"

namespace {

const QColor Black(0x2A, 0x2A, 0x3A);
const QColor Lining(0xC8, 0x28, 0x3A);
const QColor Suit(0x25, 0x2C, 0x4A);
const QColor Skin(0xF8, 0xD2, 0xB0);
const QColor Glove(0xFA, 0xFA, 0xFA);
const QColor Hair(0x6B, 0x42, 0x26);

// The front arm's pivot. PaintClaude and WandTip must both use it, or the trail and flash would
// drift off the painted wand.
const QPointF Shoulder(61, 63);
constexpr qreal RestDegrees = 62;
// The wand leaves the fist a little above the forearm's line.
constexpr qreal WandTurn = -28;
// The painted shaft starts 6 units behind the fist, so its rect is WandLength + 6 wide, and the
// glove-coloured tip ends near WandLength, the point that WandTip returns.
constexpr qreal WandLength = 20;
const TArmLook Arm{Suit, Glove, Glove, 21, 9};

// The legs at x 41 and 55 sit on either side of the centre line x = 48, which the head, shirt and
// bow share. The cape and its lining go on before the jacket, so only their sides and hem show.
void PaintBody(QPainter &p) {
    for (const qreal x : {41.0, 55.0}) {
        PaintPart(p, EllipsePath(QPointF(x, 116), 4, 8), Suit);
        PaintPart(p, EllipsePath(QPointF(x + 1, 124), 6, 3.5), Black);
    }
    QPainterPath cape;
    cape.moveTo(36, 57);
    cape.cubicTo(26, 62, 22, 92, 16, 116);
    cape.quadTo(48, 122, 80, 116);
    cape.cubicTo(74, 92, 70, 62, 60, 57);
    cape.closeSubpath();
    PaintPart(p, cape, Black);
    QPainterPath lining;
    lining.moveTo(38, 60);
    lining.cubicTo(33, 80, 30, 100, 27, 116);
    lining.quadTo(48, 119, 69, 116);
    lining.cubicTo(66, 100, 63, 80, 58, 60);
    lining.closeSubpath();
    PaintPart(p, lining, Lining);
    PaintPart(p, RoundedRectPath(QRectF(37, 58, 22, 54), 7), Suit);
    QPainterPath shirt;
    shirt.moveTo(41, 59);
    shirt.lineTo(55, 59);
    shirt.lineTo(48, 76);
    shirt.closeSubpath();
    PaintPart(p, shirt, Glove);
    for (const qreal y : {82.0, 92.0}) PaintPart(p, EllipsePath(QPointF(48, y), 1.6, 1.6), Lining);
    QPainterPath bow;
    bow.moveTo(48, 61);
    bow.lineTo(41, 57);
    bow.lineTo(41, 65);
    bow.closeSubpath();
    bow.moveTo(48, 61);
    bow.lineTo(55, 57);
    bow.lineTo(55, 65);
    bow.closeSubpath();
    PaintPart(p, bow, Lining);
    PaintPart(p, EllipsePath(QPointF(48, 61), 2, 2), Lining.darker(120));
}

void PaintHead(QPainter &p, const TFigureFrame &frame) {
    for (const qreal side : {-1.0, 1.0})
        PaintPart(p, EllipsePath(QPointF(48 + side * 14, 34), 4.5, 6), Hair);
    PaintPart(p, EllipsePath(QPointF(48, 42), 15.5, 15), Skin);
    for (const qreal x : {37.5, 58.5})
        PaintPart(p, EllipsePath(QPointF(x, 47), 3.2, 2.2), QColor(0xF2, 0x9A, 0x9A));
    PaintEye(p, QPointF(42, 40), 4.2, QColor(0x5A, 0x3A, 0x1C), frame.eyesClosed);
    PaintEye(p, QPointF(54, 40), 4.2, QColor(0x5A, 0x3A, 0x1C), frame.eyesClosed);
    PaintMouth(p, QPointF(48, 51.5), 9, frame.mouthOpen);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath curl;
        curl.moveTo(48, 47);
        curl.cubicTo(48 + side * 5, 45, 48 + side * 9, 47, 48 + side * 10, 44);
        curl.cubicTo(48 + side * 11, 47, 48 + side * 7, 50, 48, 49);
        PaintPart(p, curl, Black);
    }
    PaintPart(p, EllipsePath(QPointF(48, 45), 2.4, 2), Skin.darker(108));
    QPainterPath crown;
    crown.moveTo(36, 28);
    crown.lineTo(37, 6);
    crown.quadTo(48, 3, 59, 6);
    crown.lineTo(60, 28);
    crown.closeSubpath();
    PaintPart(p, crown, Black);
    PaintPart(p, RoundedRectPath(QRectF(36.5, 20, 23, 5.5), 0), Lining);
    PaintPart(p, EllipsePath(QPointF(48, 28.5), 18, 3.5), Black);
}

// Where the wand's tip is at a moment of the flourish.
QPointF WandTip(const TFigureFrame &frame, double magic) {
    // LimbEnd gives a function of magic, and calling it places the hand at that moment. The copied
    // frame, with magic replaced, makes ArmAngle answer for the same moment rather than for the
    // frame's own moment. The wand points WandTurn degrees off that arm angle.
    const QPointF hand = LimbEnd(frame, Shoulder, RestDegrees, HandReach(Arm))(magic);
    TFigureFrame then = frame;
    then.magic = magic;
    return Along(hand, ArmAngle(then, RestDegrees) + WandTurn, WandLength);
}

// The wand tip's recent path as a fading golden trail.
void PaintTrail(QPainter &p, const TFigureFrame &frame) {
    p.save();
    p.setPen(Qt::NoPen);
    // Draws up to ten dots, each 0.02 of magic further back, and stops at the flourish's start. At
    // magic 0.1 only steps 1 to 4 (magic 0.08 down to 0.02) are drawn. Opacity falls from 10/11
    // toward 1/11, and the radius falls from 2.42 toward 0.8.
    for (int step = 1; step <= 10; ++step) {
        const double earlier = frame.magic - step * 0.02;
        if (earlier <= 0) break;
        p.setOpacity(1 - step / 11.0);
        p.setBrush(QColor(0xFF, 0xD8, 0x4A));
        p.drawEllipse(WandTip(frame, earlier), 2.6 - step * 0.18, 2.6 - step * 0.18);
    }
    p.restore();
}

// The flourish's high point: a star flashes at the wand's tip.
void PaintFlash(QPainter &p, const QPointF &tip, double magic) {
    // Maps magic 0.45 to 0.8 onto local 0 to 1, and draws nothing outside that span. Swell peaks
    // at 1 when magic is 0.625; there the star's radii are 14 and 4.5, and it has turned 45 of its
    // 90 degrees.
    const double local = (magic - 0.45) / 0.35;
    if (local <= 0 || local >= 1) return;
    const qreal swell = qSin(M_PI * local);
    p.save();
    p.setOpacity(swell);
    p.translate(tip);
    p.rotate(90 * local);
    p.setPen(QPen(QColor(0xE0, 0x9A, 0x10), 0.8));
    p.setBrush(QColor(0xFF, 0xE0, 0x5A));
    p.drawPath(StarPath(QPointF(0, 0), 5 + 9 * swell, 2.5 + 2 * swell, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 2 + 2 * swell, 2 + 2 * swell);
    p.restore();
}

}  // namespace

void PaintClaude(QPainter &p, const TFigureFrame &frame) {
    PaintPuff(p, QPointF(48, 70), frame.appearance, QColor(0xF4, 0xF0, 0xFF));
    PaintSparkles(
        p, [](double) { return QPointF(48, 64); }, frame.appearance);
    GrowFrom(p, frame.appearance, QPointF(48, 126));
    // The back arm has a fixed angle of 118, no raise and nothing held. It is painted before the
    // body so that the body covers its root.
    PaintArm(p, QPointF(34, 63), 118, Arm, 0);
    PaintBody(p);
    PaintHead(p, frame);
    // The trail is drawn only strictly inside the flourish, and before the front arm so that the
    // arm and wand lie over it.
    if (frame.magic > 0 && frame.magic < 1) PaintTrail(p, frame);
    PaintArm(p, Shoulder, ArmAngle(frame, RestDegrees), Arm, ArmRaise(frame), [&] {
        PaintTurned(p, QPointF(0, 0), WandTurn, [&] {
            PaintPart(p, RoundedRectPath(QRectF(-6, -1.4, WandLength + 6, 2.8), 1.2), Black);
            PaintPart(p, RoundedRectPath(QRectF(WandLength - 5, -1.5, 5.5, 3), 1.2), Glove);
        });
    });
    PaintSparkles(
        p, [&](double magic) { return WandTip(frame, magic); }, frame.magic);
    PaintFlash(p, WandTip(frame, frame.magic), frame.magic);
}
