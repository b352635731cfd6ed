#pragma once
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <functional>

#include "widgets/UCharacterFigures.h"

// Parts the speech figures share: faces, arms, sparkles and the way a figure grows into view.
// Figures are drawn in pixels of CharacterFigureSize(); angles are in degrees, clockwise from
// the right, as the painter's y axis points down.

QPainterPath EllipsePath(const QPointF &centre, qreal rx, qreal ry);
QPainterPath RoundedRectPath(const QRectF &rect, qreal radius);
QPainterPath StarPath(const QPointF &centre, qreal outer, qreal inner, int points);
// Fills `path` with a soft shade of `colour` and the darker outline every figure wears.
void PaintPart(QPainter &painter, const QPainterPath &path, const QColor &colour);

// A round cartoon eye looking a little to the right; a closed one is a curved lash line.
void PaintEye(QPainter &painter, const QPointF &centre, qreal radius, const QColor &iris,
              bool closed);
// A smile `width` wide that opens downward as `open` grows from 0 to 1.
void PaintMouth(QPainter &painter, const QPointF &centre, qreal width, double open);
// Where sparkles come from at a moment (0..1) of the flourish that throws them.
using TSparkleSource = std::function<QPointF(double progress)>;
// Twinkling stars thrown off while `progress` runs from 0 to 1: each leaves the source where
// it was at its launch, drifts outward and fades.
void PaintSparkles(QPainter &painter, const TSparkleSource &sourceAt, double progress);

// How far the arm is raised: the pointing, or the lift of a magic flourish.
double ArmRaise(const TFigureFrame &frame);
// From `restDegrees` (hanging) to a little above the horizontal as ArmRaise grows, waving
// during a magic flourish.
qreal ArmAngle(const TFigureFrame &frame, qreal restDegrees);
QPointF Along(const QPointF &from, qreal degrees, qreal length);
// Runs `draw` with the x axis turned to leave `origin` at `degrees`.
void PaintTurned(QPainter &painter, const QPointF &origin, qreal degrees,
                 const std::function<void()> &draw);

struct TArmLook {
    QColor sleeve;
    QColor cuff;
    QColor hand;
    qreal length = 26;
    qreal width = 10;
};
// An arm from `shoulder` at `degrees`: a sleeve with a cuff and a hand whose index finger
// stretches as the arm is raised. `inHand` is drawn with the origin at the hand, x along the
// arm.
void PaintArm(QPainter &painter, const QPointF &shoulder, qreal degrees, const TArmLook &look,
              double raise, const std::function<void()> &inHand = {});
// How far the hand's centre lies from the shoulder.
qreal HandReach(const TArmLook &look);
// The end of a limb `reach` long from `shoulder` that swings by ArmAngle through a flourish.
TSparkleSource LimbEnd(const TFigureFrame &frame, const QPointF &shoulder, qreal restDegrees,
                       qreal reach);

// Scales the painter so that the figure grows from `anchor` while `appearance` runs to 1.
void GrowFrom(QPainter &painter, double appearance, const QPointF &anchor);
// A puff of soft clouds around `centre` that swells and fades while the figure appears.
void PaintPuff(QPainter &painter, const QPointF &centre, double appearance, const QColor &colour);
