/*
 * Draws small coloured glyphs for subject fields, each in a 16 × 16 unit coordinate space, mostly
 * through the FillOutlined helper taking a rectangle or path and a fill colour. Shapes are built
 * as painter paths, often joined, cut or clipped, and drawn back to front so later parts overlap
 * earlier ones. PaintSubjectField is the entry point: it picks a painter from a static table by
 * field index. Several painters set the painter's pen or brush and leave them set, so the caller
 * sees a changed painter afterwards.
 */
#include "widgets/USubjectFieldPainter.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <functional>
#include <iterator>

#include "widgets/UPictureCanvas.h"

namespace {

// Closing the subpath joins the last point back to the first, so callers list each corner once.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The cream pages lie one unit right and below the cover, showing as an edge along two sides; the
// darker strip is the spine, the lighter one a label.
void PaintBook(QPainter &p, const QColor &cover) {
    FillOutlined(p, QRectF(4.5, 2.5, 9.5, 12.5), QColor(0xFB, 0xF8, 0xEE));
    QPainterPath front;
    front.addRoundedRect(QRectF(2.5, 1.5, 10, 12.5), 1.2, 1.2);
    FillOutlined(p, front, cover);
    p.fillRect(QRectF(3, 2, 1.5, 11.5), cover.darker(140));
    p.fillRect(QRectF(6.5, 4, 4.5, 2), cover.lighter(160));
}

void PaintPerson(QPainter &p) {
    const QColor green(0x2E, 0x8B, 0x57);
    QPainterPath body;
    body.moveTo(2.5, 15);
    body.cubicTo(2.5, 10.5, 5, 9, 8, 9);
    body.cubicTo(11, 9, 13.5, 10.5, 13.5, 15);
    body.closeSubpath();
    FillOutlined(p, body, green);
    QPainterPath head;
    head.addEllipse(QPointF(8, 5), 3.3, 3.3);
    FillOutlined(p, head, QColor(0xF1, 0xC2, 0x8E));
}

void PaintBadge(QPainter &p, const QColor &colour) {
    QPainterPath disc;
    disc.addEllipse(QPointF(11.5, 11.5), 4, 4);
    FillOutlined(p, disc, colour);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9.3, 11.5), QPointF(13.7, 11.5));
    p.drawLine(QPointF(11.5, 9.3), QPointF(11.5, 13.7));
}

// Each bubble is a rounded rectangle united with a triangular tail; the back one goes first so the
// front one overlaps it.
void PaintSpeechBubbles(QPainter &p) {
    QPainterPath back;
    back.addRoundedRect(QRectF(0.5, 1.5, 10, 7), 2.5, 2.5);
    back = back.united(Polygon({{2.5, 7}, {5.5, 7}, {2, 10.5}}));
    FillOutlined(p, back, QColor(0x4A, 0x90, 0xD9));
    QPainterPath front;
    front.addRoundedRect(QRectF(5.5, 6.5, 10, 7), 2.5, 2.5);
    front = front.united(Polygon({{13.5, 12}, {10.5, 12}, {14, 15.5}}));
    FillOutlined(p, front, QColor(0xF5, 0xA6, 0x23));
}

// Builds teeth × 4 rim points 11.25° apart (π/16), offset by half a step; i % 4 picks two outer
// then two inner points, so eight teeth each span 45°. The centre ellipse of radius 0.3 × outer
// becomes a hole through the odd-even fill rule.
void PaintGear(QPainter &p, const QPointF &centre, qreal outer, const QColor &colour) {
    const int teeth = 8;
    const qreal inner = outer * 0.72;
    QPolygonF rim;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth: two points on the outer circle, two on the inner one.
        const qreal angle = (i - 0.5) * M_PI / (teeth * 2);
        const qreal r = (i % 4 < 2) ? outer : inner;
        rim << centre + QPointF(r * qCos(angle), r * qSin(angle));
    }
    QPainterPath gear;
    gear.addPolygon(rim);
    gear.closeSubpath();
    gear.addEllipse(centre, outer * 0.3, outer * 0.3);
    gear.setFillRule(Qt::OddEvenFill);
    FillOutlined(p, gear, colour);
}

// The handle is a 3.4-wide stroke outline with round caps, so it can be united with the head
// circle and then cut by the jaw polygon.
void PaintWrench(QPainter &p) {
    QPainterPath handle;
    handle.moveTo(3, 13);
    handle.lineTo(10, 6);
    QPainterPathStroker stroker;
    stroker.setWidth(3.4);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath wrench = stroker.createStroke(handle);
    QPainterPath head;
    head.addEllipse(QPointF(11, 5), 4.2, 4.2);
    wrench = wrench.united(head);
    // The jaw opening faces the top right corner.
    QPainterPath jaw = Polygon({{11.2, 4.8}, {13.6, 0.2}, {16.4, 3}, {11.8, 5.4}});
    wrench = wrench.subtracted(jaw);
    FillOutlined(p, wrench, QColor(0x8A, 0x93, 0x9C));
}

// The roof base at y 8.2 overlaps the wall top at 7.5, hiding the seam; door and windows are plain
// fills over the wall.
void PaintHouse(QPainter &p) {
    FillOutlined(p, QRectF(3.5, 7.5, 9, 7), QColor(0xE8, 0xD3, 0xA8));
    FillOutlined(p, Polygon({{0.8, 8.2}, {8, 1.5}, {15.2, 8.2}}), QColor(0xC6, 0x3B, 0x2B));
    p.fillRect(QRectF(7, 10, 2.5, 4.5), QColor(0x7A, 0x4A, 0x22));
    p.fillRect(QRectF(4.5, 9, 1.5, 1.5), QColor(0x4A, 0x90, 0xD9));
    p.fillRect(QRectF(10.5, 9, 1.5, 1.5), QColor(0x4A, 0x90, 0xD9));
}

// One seven-point polygon: the zigzag goes down the left edge to the tip at (5, 15.5) and back up
// the right.
void PaintBolt(QPainter &p) {
    FillOutlined(
        p, Polygon({{10, 0.5}, {3, 9}, {7.3, 9}, {5, 15.5}, {13, 6.2}, {8.7, 6.2}, {11.5, 0.5}}),
        QColor(0xFF, 0xC4, 0x00));
}

// Post and beam come first, then strings from each beam end at x 3 and 13 down to y 9. The pans go
// last so they cover the string ends.
void PaintScales(QPainter &p) {
    const QColor brass(0xB0, 0x80, 0x20);
    p.setPen(QPen(brass.darker(130), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 2), QPointF(8, 14));
    p.drawLine(QPointF(2.5, 3.5), QPointF(13.5, 3.5));
    p.setPen(QPen(brass.darker(150), 0.8));
    for (const qreal x : {3.0, 13.0}) {
        p.drawLine(QPointF(x, 3.5), QPointF(x - 2.2, 9));
        p.drawLine(QPointF(x, 3.5), QPointF(x + 2.2, 9));
    }
    for (const qreal x : {3.0, 13.0}) {
        QPainterPath pan;
        pan.moveTo(x - 2.8, 9);
        // Starting at the left end and sweeping 180° counter-clockwise runs through the bottom, so
        // each pan is a bowl hanging from y 9 to 11.5.
        pan.arcTo(QRectF(x - 2.8, 6.5, 5.6, 5), 180, 180);
        pan.closeSubpath();
        FillOutlined(p, pan, QColor(0xE8, 0xB8, 0x40));
    }
    FillOutlined(p, QRectF(4.5, 13.5, 7, 2), brass);
}

// A grey rounded tile, then a red cross filled without an outline.
void PaintMedicalCross(QPainter &p) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    FillOutlined(p, tile, QColor(0xF4, 0xF4, 0xF4));
    QPainterPath cross;
    cross.addRect(QRectF(6, 2.5, 4, 11));
    cross.addRect(QRectF(2.5, 6, 11, 4));
    // Winding fill keeps the overlap of the two bars filled, and simplified merges them into one
    // outline.
    cross.setFillRule(Qt::WindingFill);
    p.fillPath(cross.simplified(), QColor(0xD8, 0x1E, 0x26));
}

void PaintFlask(QPainter &p) {
    const QPainterPath glass =
        Polygon({{6, 1.5}, {10, 1.5}, {10, 6}, {14.5, 14.5}, {1.5, 14.5}, {6, 6}});
    p.save();
    p.fillPath(glass, QColor(0xE8, 0xF4, 0xFA));
    p.setClipPath(glass);
    p.fillRect(QRectF(0, 9.5, 16, 6), QColor(0x3C, 0xB8, 0x4A));
    // Restoring drops the clip before the outline is stroked, so the outline is not cut in half.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3A, 0x55, 0x6A), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawPath(glass);
    // The lip runs from 5 to 11, one unit past the neck on each side.
    p.drawLine(QPointF(5, 1.5), QPointF(11, 1.5));
}

// The vane is two curves from (4, 12) to the tip (15, 0.5) and back; the shaft line is drawn over
// it.
void PaintQuill(QPainter &p) {
    QPainterPath vane;
    vane.moveTo(4, 12);
    vane.cubicTo(3.5, 6, 9, 1.5, 15, 0.5);
    vane.cubicTo(14, 6.5, 10, 11.5, 4, 12);
    FillOutlined(p, vane, QColor(0x8E, 0x5C, 0xC2));
    p.setPen(QPen(QColor(0x4A, 0x2A, 0x6E), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 15), QPointF(12.5, 3.5));
}

// Ten points alternate outer and inner radius, 36° apart, starting at -π/2, which points up since
// y grows downward. With centre (8, 8.6) and outer 7.6 the top point sits at y 1.
QPainterPath Star(const QPointF &centre, qreal outer, qreal inner) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = (i % 2 == 0) ? outer : inner;
        points << centre + QPointF(r * qCos(angle), r * qSin(angle));
    }
    QPainterPath star;
    star.addPolygon(points);
    star.closeSubpath();
    return star;
}

// Flat top, straight sides to y 7, then two curves meeting at the point (8, 15); two gold chevrons
// drop 3 units to the middle.
void PaintShield(QPainter &p) {
    QPainterPath shield;
    shield.moveTo(2, 1.5);
    shield.lineTo(14, 1.5);
    shield.lineTo(14, 7);
    shield.cubicTo(14, 11, 11, 13.5, 8, 15);
    shield.cubicTo(5, 13.5, 2, 11, 2, 7);
    shield.closeSubpath();
    FillOutlined(p, shield, QColor(0x5B, 0x6B, 0x2F));
    p.setPen(QPen(QColor(0xF2, 0xC1, 0x4E), 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (const qreal y : {4.5, 8.0}) {
        const QPolygonF chevron{{4.5, y}, {8, y + 3}, {11.5, y}};
        p.drawPolyline(chevron);
    }
}

// Stars and stripes, reduced to five stripes and four stars.
void PaintAmericanFlag(QPainter &p) {
    // Five 2-unit stripes fill y 3–13, red at even i: red, white, red, white, red. The 7 × 6 blue
    // canton covers the top three stripes.
    const QRectF flag(0, 3, 16, 10);
    const QColor red(0xB2, 0x22, 0x34);
    for (int i = 0; i < 5; ++i) p.fillRect(QRectF(0, 3 + 2 * i, 16, 2), i % 2 ? Qt::white : red);
    p.fillRect(QRectF(0, 3, 7, 6), QColor(0x3C, 0x3B, 0x6E));
    for (const QPointF &star : {QPointF(2, 5), QPointF(5, 5), QPointF(2, 7.5), QPointF(5, 7.5)})
        p.fillRect(QRectF(star - QPointF(0.6, 0.6), QSizeF(1.2, 1.2)), Qt::white);
    p.setPen(QPen(QColor(0, 0, 0, 80), 1));
    p.setBrush(Qt::NoBrush);
    // Insetting by half a unit keeps the 1-wide translucent border inside the flag.
    p.drawRect(flag.adjusted(0.5, 0.5, -0.5, -0.5));
}

// The flap line runs from the top corners to (8, 9.5); a red stamp sits in the lower right corner.
void PaintEnvelope(QPainter &p) {
    const QRectF body(0.5, 3.5, 15, 10);
    FillOutlined(p, body, QColor(0xFA, 0xF0, 0xD2));
    p.setPen(QPen(QColor(0x8A, 0x6D, 0x3B), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{1, 4}, {8, 9.5}, {15, 4}});
    p.fillRect(QRectF(11, 10, 3, 2.5), QColor(0xD8, 0x1E, 0x26));
}

// The reserve field has no meaning of its own: an empty dashed ring.
void PaintReserve(QPainter &p) {
    QPen pen(QColor(0x90, 0x90, 0x90), 1.4, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 6, 6);
}

}  // namespace

// The table is built once, on the first call; it holds 17 painters, so fields 0–16 draw.
bool PaintSubjectField(QPainter &p, int field) {
    // Indexed by subject field; the last one is the reserve.
    static const std::function<void(QPainter &)> painters[] = {
        PaintPerson,
        [](QPainter &q) { PaintBook(q, QColor(0x2F, 0x5F, 0xB3)); },
        [](QPainter &q) {
            PaintBook(q, QColor(0xA8, 0x32, 0x2D));
            PaintBadge(q, QColor(0x2E, 0x9E, 0x3E));
        },
        PaintSpeechBubbles,
        [](QPainter &q) { PaintGear(q, QPointF(8, 8), 7.3, QColor(0x4A, 0x78, 0xB5)); },
        PaintWrench,
        PaintHouse,
        PaintBolt,
        PaintScales,
        PaintMedicalCross,
        PaintFlask,
        PaintQuill,
        [](QPainter &q) {
            FillOutlined(q, Star(QPointF(8, 8.6), 7.6, 3.2), QColor(0xF5, 0xB8, 0));
        },
        PaintShield,
        PaintAmericanFlag,
        PaintEnvelope,
        PaintReserve,
    };
    // For example, -1 or 17 returns false without touching the painter.
    if (field < 0 || field >= static_cast<int>(std::size(painters))) return false;
    painters[field](p);
    return true;
}
