/*
 * Builds and paints the pieces the speech figures share: shape paths, shaded parts with an ink
 * outline, eyes, mouths, arms, sparkles, and the grow-in and puff of a figure's appearance.
 * Animation state arrives as a TFigureFrame. ArmRaise and ArmAngle turn its pointing and magic
 * values into how far and at what angle an arm is held. LimbEnd reuses ArmAngle so that
 * PaintSparkles can ask where the hand was at any earlier moment of the flourish. The public
 * painters save and restore the painter around their own changes, except GrowFrom, whose scaling
 * stays in force for everything drawn after it.
 */
#include "widgets/UFigureParts.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace {

// Ink for lashes, smiles, pupils and eye outlines.
const QColor Ink(0x2A, 0x22, 0x30);
constexpr qreal OutlineWidth = 1.3;

// Smoothstep: it eases in and out, with zero slope at both ends; input outside 0..1 gives 0 or 1.
// For example, 0.5 gives 0.5 and 0.25 gives 0.15625.
double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Folds a point that would leave the figure's rect back inside it, as if it bounced off the
// edge: sparkles near an edge stay in the picture.
QPointF KeptInside(const QPointF &point) {
    const qreal margin = 9;
    const QSizeF size = CharacterFigureSize();
    const auto fold = [margin](qreal v, qreal end) {
        if (v < margin) return 2 * margin - v;
        if (v > end - margin) return 2 * (end - margin) - v;
        return v;
    };
    return QPointF(fold(point.x(), size.width()), fold(point.y(), size.height()));
}

// 0 outside a flourish, rising to 1 in its first fifth and falling in its last.
double MagicLift(double magic) {
    // For example, magic 0.1 gives 0.5, 0.5 gives 1, and 0.9 gives 0.5.
    if (magic <= 0 || magic >= 1) return 0;
    return std::min({1.0, magic / 0.2, (1 - magic) / 0.2});
}

// An ink line curving down between two points `half` to each side of the centre: a closed eye,
// a closed smile.
void PaintCurve(QPainter &painter, const QPointF &centre, qreal half, qreal sag) {
    // The control point lies `sag` below the ends, so the curve's lowest point is sag / 2 below
    // them. Pen and brush are set without save, so callers wrap this in save and restore.
    QPainterPath curve;
    curve.moveTo(centre + QPointF(-half, 0));
    curve.quadTo(centre + QPointF(0, sag), centre + QPointF(half, 0));
    painter.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

}  // namespace

QPainterPath EllipsePath(const QPointF &centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath RoundedRectPath(const QRectF &rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath StarPath(const QPointF &centre, qreal outer, qreal inner, int points) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate outer and inner, starting with an outer one straight up and stepping
        // 180 / points degrees. With 4 points, the 8 corners are 45° apart, with outer tips up,
        // right, down and left.
        const QPointF corner = Along(centre, -90 + i * 180.0 / points, i % 2 ? inner : outer);
        if (i == 0)
            star.moveTo(corner);
        else
            star.lineTo(corner);
    }
    star.closeSubpath();
    return star;
}

void PaintPart(QPainter &painter, const QPainterPath &path, const QColor &colour) {
    const QRectF bounds = path.boundingRect();
    // A diagonal gradient, lighter at the top left and darker at the bottom right, so every part
    // looks lit from the upper left.
    QLinearGradient shade(bounds.topLeft(), bounds.bottomRight());
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(1, colour.darker(110));
    painter.save();
    painter.setBrush(shade);
    QPen outline(colour.darker(220), OutlineWidth);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.drawPath(path);
    painter.restore();
}

void PaintEye(QPainter &painter, const QPointF &centre, qreal radius, const QColor &iris,
              bool closed) {
    painter.save();
    if (closed) {
        PaintCurve(painter, centre, radius, radius * 0.7);
        painter.restore();
        return;
    }
    // Slightly taller than wide; the clip below keeps the shifted iris and the highlight inside
    // the white.
    const QPainterPath ball = EllipsePath(centre, radius, radius * 1.15);
    painter.setPen(QPen(Ink, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(ball);
    painter.setClipPath(ball);
    // The iris sits a quarter radius right and a tenth down, which makes the eye look to the
    // right.
    const QPointF look = centre + QPointF(radius * 0.25, radius * 0.1);
    QRadialGradient shade(look, radius * 0.62);
    shade.setColorAt(0, iris.lighter(140));
    shade.setColorAt(1, iris.darker(130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(look, radius * 0.62, radius * 0.62);
    painter.setBrush(Ink);
    painter.drawEllipse(look, radius * 0.3, radius * 0.3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(look + QPointF(-radius * 0.22, -radius * 0.25), radius * 0.17,
                        radius * 0.17);
    painter.restore();
}

void PaintMouth(QPainter &painter, const QPointF &centre, qreal width, double open) {
    const qreal half = width / 2;
    painter.save();
    // Nearly zero counts as closed, so a shut mouth is a curve rather than a sliver of filled
    // path.
    if (open <= 0.02) {
        PaintCurve(painter, centre, half, width * 0.4);
        painter.restore();
        return;
    }
    // The depth runs from 0.3 to 0.9 of the width as `open` goes from 0 to 1, with larger values
    // capped. Width 11 at open 0.5 gives 6.6.
    const qreal depth = width * (0.3 + 0.6 * std::min(open, 1.0));
    QPainterPath mouth;
    mouth.moveTo(centre + QPointF(-half, 0));
    mouth.quadTo(centre + QPointF(0, width * 0.1), centre + QPointF(half, 0));
    // The upper lip sags slightly; the cubic closes back under it to the left corner.
    mouth.cubicTo(centre + QPointF(half * 0.8, depth), centre + QPointF(-half * 0.8, depth),
                  centre + QPointF(-half, 0));
    painter.setPen(QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0x6B, 0x1D, 0x24));
    painter.drawPath(mouth);
    // The clip keeps the tongue ellipse within the mouth's outline.
    painter.setClipPath(mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE8, 0x6F, 0x7C));
    painter.drawEllipse(centre + QPointF(0, depth * 0.75), half * 0.6, depth * 0.35);
    painter.restore();
}

void PaintSparkles(QPainter &painter, const TSparkleSource &sourceAt, double progress) {
    if (progress <= 0 || progress >= 1) return;
    static const QColor colours[] = {QColor(0xFF, 0xD2, 0x3F), QColor(0xFF, 0xFF, 0xFF),
                                     QColor(0xFF, 0x7B, 0xD5), QColor(0x7F, 0xE7, 0xFF)};
    // Each star lives 0.3 of the progress. Launches spread from 0 to 0.7 (star i at i · 0.7 / 15),
    // so the last star fades exactly as the progress reaches 1.
    const int count = 16;
    const double life = 0.3;
    painter.save();
    painter.setPen(Qt::NoPen);
    const QPointF source = sourceAt(progress);
    QRadialGradient glow(source, 12);
    // The glow's alpha follows sin(π·progress): 0 at both ends and 190 at the midpoint.
    glow.setColorAt(0, QColor(0xFF, 0xF3, 0xB0, qRound(190 * qSin(M_PI * progress))));
    glow.setColorAt(1, QColor(0xFF, 0xF3, 0xB0, 0));
    painter.setBrush(glow);
    painter.drawEllipse(source, 12, 12);
    for (int i = 0; i < count; ++i) {
        const double launch = i * (1 - life) / (count - 1);
        // The star's own 0..1 age. Star 3 launches at 0.14, so at progress 0.29 it is halfway
        // through its life.
        const double local = (progress - launch) / life;
        if (local <= 0 || local >= 1) continue;
        // The golden angle spreads the stars evenly whatever their number.
        const QPointF at = KeptInside(Along(sourceAt(launch), i * 137.5, 4 + 28 * Smooth(local)));
        // The size swells from 2.5 to 6.5 and back, times a fast ±30% twinkle.
        const qreal size = (2.5 + 4 * qSin(M_PI * local)) * (1 + 0.3 * qSin(local * 25 + i));
        // Opacity persists on the painter; each star sets its own, and the final restore clears
        // it.
        painter.setOpacity(qSin(M_PI * local));
        const QColor colour = colours[i % 4];
        painter.setBrush(colour);
        painter.setPen(QPen(colour.darker(150), 0.6));
        painter.drawPath(StarPath(at, size, size * 0.35, 4));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(at, size * 0.22, size * 0.22);
    }
    painter.restore();
}

double ArmRaise(const TFigureFrame &frame) {
    // The larger of the two motions wins, so pointing during a flourish does not add to it.
    return std::clamp(std::max(frame.pointing, MagicLift(frame.magic)), 0.0, 1.0);
}

qreal ArmAngle(const TFigureFrame &frame, qreal restDegrees) {
    // Pointing aims a little above the horizontal; a flourish swings the arm up high.
    const qreal pointed = -20, flourished = -55;
    const double pointing = std::clamp(frame.pointing, 0.0, 1.0), lift = MagicLift(frame.magic);
    const double raise = Smooth(ArmRaise(frame));
    // The early return also keeps the division below from dividing by zero. A positive raise means
    // pointing or lift is positive, and neither is negative.
    if (raise <= 0) return restDegrees;
    // A weighted blend of the two targets. Pointing alone gives −20; pointing 1 with lift 1 gives
    // −37.5.
    const qreal raised = (pointed * pointing + flourished * lift) / (pointing + lift);
    // The wave runs while the arm is up, so that a rising or falling arm keeps its path.
    const double wave = lift >= 1 ? qSin(4 * M_PI * (frame.magic - 0.2) / 0.6) : 0;
    // For example, rest 68 with full pointing and no magic gives 68 + (−20 − 68) · 1 = −20.
    return restDegrees + (raised - restDegrees) * raise + 24 * wave;
}

QPointF Along(const QPointF &from, qreal degrees, qreal length) {
    const qreal a = qDegreesToRadians(degrees);
    // The y axis points down, so positive degrees turn clockwise.
    return from + QPointF(length * qCos(a), length * qSin(a));
}

void PaintTurned(QPainter &painter, const QPointF &origin, qreal degrees,
                 const std::function<void()> &draw) {
    painter.save();
    painter.translate(origin);
    painter.rotate(degrees);
    draw();
    painter.restore();
}

void PaintArm(QPainter &painter, const QPointF &shoulder, qreal degrees, const TArmLook &look,
              double raise, const std::function<void()> &inHand) {
    const qreal w = look.width, length = look.length, handRadius = w * 0.5;
    PaintTurned(painter, shoulder, degrees, [&] {
        // A round shoulder joined to a tube that widens from 1.0 to 1.1 widths. The union gives
        // one outline with no seam at the join.
        QPainterPath sleeve = EllipsePath(QPointF(0, 0), w * 0.5, w * 0.5);
        QPainterPath tube;
        tube.moveTo(0, -w * 0.5);
        tube.lineTo(length, -w * 0.55);
        tube.lineTo(length, w * 0.55);
        tube.lineTo(0, w * 0.5);
        tube.closeSubpath();
        PaintPart(painter, sleeve.united(tube), look.sleeve);
        PaintPart(painter,
                  RoundedRectPath(QRectF(length - w * 0.35, -w * 0.62, w * 0.45, w * 1.24), 1.5),
                  look.cuff);
        // With a width of 10 the hand radius is 5, and the finger grows from 2 to 9 as `raise`
        // goes from 0 to 1.
        const QPointF hand(HandReach(look), 0);
        // Knuckles toward the outside of a turn past straight down, so a hanging left hand
        // does not show its thumb on the wrong side.
        const qreal side = degrees > 90 ? 1 : -1;
        const qreal finger = handRadius * (0.4 + 1.4 * raise);
        const QPainterPath pointer =
            RoundedRectPath(QRectF(hand.x(), side * handRadius * 0.55 - handRadius * 0.28,
                                   handRadius * 0.6 + finger, handRadius * 0.56),
                            handRadius * 0.28);
        QPainterPath palm = EllipsePath(hand, handRadius, handRadius * 0.95);
        PaintPart(painter, palm.united(pointer), look.hand);
        // The thumb sits on the side opposite the finger.
        PaintPart(painter,
                  EllipsePath(hand + QPointF(-handRadius * 0.1, -side * handRadius * 0.75),
                              handRadius * 0.45, handRadius * 0.3),
                  look.hand);
        // An empty function converts to false, so nothing is drawn in the hand.
        if (inHand) {
            painter.save();
            // The painter is still turned, so `inHand` gets x along the arm.
            painter.translate(hand);
            inHand();
            painter.restore();
        }
    });
}

qreal HandReach(const TArmLook &look) {
    // The default look reaches 26 + 4 = 30.
    return look.length + look.width * 0.4;
}

TSparkleSource LimbEnd(const TFigureFrame &frame, const QPointF &shoulder, qreal restDegrees,
                       qreal reach) {
    // The frame is captured by value. Only `magic` is replaced, so the pointing of the current
    // frame applies at every queried moment.
    return [frame, shoulder, restDegrees, reach](double magic) {
        TFigureFrame then = frame;
        then.magic = magic;
        return Along(shoulder, ArmAngle(then, restDegrees), reach);
    };
}

void GrowFrom(QPainter &painter, double appearance, const QPointF &anchor) {
    // The scale goes from 0.25 to 1. Translating around the scale keeps `anchor` fixed on screen.
    // The transform is not restored.
    const qreal scale = 0.25 + 0.75 * Smooth(appearance);
    painter.translate(anchor);
    painter.scale(scale, scale);
    painter.translate(-anchor);
}

void PaintPuff(QPainter &painter, const QPointF &centre, double appearance, const QColor &colour) {
    if (appearance <= 0 || appearance >= 1) return;
    const qreal swell = qSin(M_PI * appearance);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // Seven clouds, 360/7° apart from 20°, drift outward from 10 to 26 as the figure appears.
        const QPointF at = Along(centre, i * 360.0 / 7 + 20, 10 + 16 * appearance);
        // The base radii cycle 7, 10, 13 and are scaled by 0.4 to 1.4 as the puff swells.
        const qreal radius = (7 + 3 * (i % 3)) * (0.4 + swell);
        QRadialGradient cloud(at, radius);
        QColor core = colour;
        // The core holds to 60% of the radius, then fades to a transparent edge. Its alpha rises
        // and falls with the swell.
        core.setAlphaF(0.85 * swell);
        QColor edge = colour;
        edge.setAlphaF(0);
        cloud.setColorAt(0, core);
        cloud.setColorAt(0.6, core);
        cloud.setColorAt(1, edge);
        painter.setBrush(cloud);
        painter.drawEllipse(at, radius, radius);
    }
    painter.restore();
}
