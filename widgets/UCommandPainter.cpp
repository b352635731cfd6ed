/*
 * Paints the toolbar command pictures as vector drawings whose coordinates lie in a box about 16
 * units square. PaintCommand looks the position up in a table that is built once, mapping
 * TToolbarImages values to painting functions, and returns false without drawing for any position
 * the table lacks. The pictures share a few building blocks: the magnifier, the arrow, the sheet,
 * the database, the letter disc and the panes, plus FillOutlined for filled shapes with an
 * outline. Several helpers change the pen, brush or font without restoring them, so the painter's
 * state afterwards depends on the picture; only PaintPin and PaintPencil save and restore, to undo
 * their rotation.
 */
#include "widgets/UCommandPainter.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <functional>
#include <map>

#include "widgets/UPictureCanvas.h"
#include "widgets/UPictures.h"

namespace {

// Ink and Blue are shared by many pictures, so changing either recolours all of them.
const QColor Ink(0x2D, 0x4A, 0x6B);
const QColor Blue(0x3B, 0x7D, 0xD8);

// The lens centred at `centre` with `radius`, its handle towards the bottom right corner.
void PaintMagnifier(QPainter &p, const QPointF &centre, qreal radius) {
    // The handle is drawn first so the lens covers its inner end. It runs from 0.72 to 1.75 radii
    // along the diagonal; for Start (centre 6.5, radius 4.8) it ends at 14.9, just inside the box.
    const qreal reach = radius * 0.72;
    p.setPen(QPen(QColor(0x4A, 0x35, 0x20), radius * 0.62, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(reach, reach), centre + QPointF(radius * 1.75, radius * 1.75));
    // Shifting the gradient's centre a third of a radius up and left puts the brightest glass at
    // the upper left.
    QRadialGradient glass(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    glass.setColorAt(0, QColor(0xFF, 0xFF, 0xFF, 235));
    glass.setColorAt(1, QColor(0x9C, 0xCB, 0xF0, 220));
    p.setBrush(glass);
    p.setPen(QPen(QColor(0x2D, 0x4A, 0x6B), radius * 0.36));
    p.drawEllipse(centre, radius, radius);
}

// An asterisk of three strokes, the pattern search's wildcard.
void PaintAsterisk(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour) {
    p.setPen(QPen(colour, radius * 0.5, Qt::SolidLine, Qt::RoundCap));
    // Three strokes through the centre at 90, 30 and 150 degrees give six arms, 60 degrees apart.
    for (const int degrees : {90, 30, 150}) {
        const qreal a = qDegreesToRadians(static_cast<qreal>(degrees));
        const QPointF reach(radius * qCos(a), radius * qSin(a));
        p.drawLine(centre - reach, centre + reach);
    }
}

void PaintStopSign(QPainter &p) {
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // The vertices sit at 22.5 + 45·i degrees around (8, 8), so the octagon has flat edges at
        // the top, bottom and sides. The white bar, 9 by 2.5, is centred on (8, 8).
        const qreal a = M_PI / 8 + i * M_PI / 4;
        octagon << QPointF(8 + 7.4 * qCos(a), 8 + 7.4 * qSin(a));
    }
    QPainterPath sign;
    sign.addPolygon(octagon);
    sign.closeSubpath();
    FillOutlined(p, sign, QColor(0xD9, 0x26, 0x1C));
    p.fillRect(QRectF(3.5, 6.75, 9, 2.5), Qt::white);
}

// An arrow along a horizontal or vertical line, head at `to`.
void PaintArrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour,
                qreal width) {
    // The unit direction and its perpendicular, `across`, shape the head. The shaft stops one head
    // length short of `to`, so its flat end stays inside the triangle. The triangle's base lies
    // 1.3 head lengths back and is 2·head wide; at width 2.2 the head is 3.96 long and its base
    // 7.92 wide.
    const QPointF direction = (to - from) / QLineF(from, to).length();
    const QPointF across(-direction.y(), direction.x());
    const qreal head = width * 1.8;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to - direction * head);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{to, to - direction * head * 1.3 + across * head,
                            to - direction * head * 1.3 - across * head});
}

void PaintFolder(QPainter &p) {
    QPainterPath back;
    back.addPolygon(
        QPolygonF{{1.5, 2.5}, {6, 2.5}, {7.5, 4}, {13.5, 4}, {13.5, 13.5}, {1.5, 13.5}});
    back.closeSubpath();
    FillOutlined(p, back, QColor(0xD9, 0xA5, 0x20));
    // The front panel is skewed right and drawn after the back, so it covers the lower part of the
    // tabbed back.
    QPainterPath front;
    front.addPolygon(QPolygonF{{3.5, 7}, {15.5, 7}, {13.5, 13.5}, {1.5, 13.5}});
    front.closeSubpath();
    FillOutlined(p, front, QColor(0xF7, 0xCE, 0x4E));
}

void PaintExitDoor(QPainter &p) {
    // The door frame comes first, then the dark opening inset by 1 unit and the knob. The green
    // arrow leaves through the door to the right edge.
    FillOutlined(p, QRectF(1.5, 1.5, 8, 13), QColor(0x9A, 0x62, 0x35));
    p.fillRect(QRectF(2.5, 2.5, 6, 11), QColor(0x3A, 0x2A, 0x1E));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xC1, 0x4E));
    p.drawEllipse(QPointF(7, 8.5), 0.9, 0.9);
    PaintArrow(p, QPointF(6, 8), QPointF(15.5, 8), QColor(0x2E, 0x9E, 0x3E), 2.2);
}

void PaintSort(QPainter &p) {
    // Four bars, 3, 5, 7 and 9 wide and 3.5 apart, stand beside a downward arrow.
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(1, 2 + 3.5 * i, 3 + 2 * i, 2), Blue);
    PaintArrow(p, QPointF(13, 1), QPointF(13, 15), Ink, 1.6);
}

// A word as five letters; the root that is kept is solid, the cut letters hollow.
void PaintWordRoot(QPainter &p, bool keepLeft) {
    for (int i = 0; i < 5; ++i) {
        // Keeping the left root keeps letters 0 to 2, and keeping the right keeps letters 2 to 4,
        // so the middle letter is solid either way. Cut letters get a dotted outline inset by 0.4.
        const bool kept = keepLeft ? i < 3 : i >= 2;
        const QRectF letter(0.5 + 3 * i, 5.5, 2.4, 6);
        if (kept) {
            p.fillRect(letter, Ink);
        } else {
            p.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.8, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(letter.adjusted(0.4, 0.4, -0.4, -0.4));
        }
    }
    // A bracket under the kept root.
    const qreal from = keepLeft ? 0.5 : 6.5, to = keepLeft ? 9.3 : 15.4;
    p.setPen(QPen(QColor(0xD9, 0x6A, 0x1C), 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{from, 12.5}, {from, 14.5}, {to, 14.5}, {to, 12.5}});
}

void PaintAutostart(QPainter &p) {
    QPainterPath disc;
    // A green disc with a white play triangle, and two short dashes to its left at y 5.5 and 10.5.
    disc.addEllipse(QPointF(9.5, 8), 6, 6);
    FillOutlined(p, disc, QColor(0x2E, 0x9E, 0x3E));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{8, 5}, {8, 11}, {12.5, 8}});
    p.setPen(QPen(QColor(0x2E, 0x9E, 0x3E), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.8, 5.5), QPointF(2.5, 5.5));
    p.drawLine(QPointF(0.8, 10.5), QPointF(2.5, 10.5));
}

// The search box with what the search kind compares: the beginning, a pattern or all.
void PaintSearchField(QPainter &p) {
    // The white field is shared by the three search-kind pictures. The blue blocks drawn on it
    // mark what is compared: a block at the start with grey dots after it, two blocks with an
    // asterisk between them, or one block across.
    FillOutlined(p, QRectF(0.5, 3.5, 15, 9), Qt::white);
}

void PaintSearchKindBeginning(QPainter &p) {
    PaintSearchField(p);
    p.fillRect(QRectF(2.5, 6, 6, 4), Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x99, 0x99, 0x99));
    for (const qreal x : {10.5, 12.5}) p.drawEllipse(QPointF(x, 9), 0.7, 0.7);
}

void PaintSearchKindPattern(QPainter &p) {
    PaintSearchField(p);
    p.fillRect(QRectF(2.5, 6, 3, 4), Blue);
    p.fillRect(QRectF(10.5, 6, 3, 4), Blue);
    PaintAsterisk(p, QPointF(8, 8), 2.3, QColor(0xD9, 0x6A, 0x1C));
}

void PaintSearchKindEntire(QPainter &p) {
    PaintSearchField(p);
    p.fillRect(QRectF(2.5, 6, 11, 4), Blue);
}

void PaintDirection(QPainter &p, bool forward) {
    // Forward is a blue arrow from left to right. Backward swaps the ends and turns the arrow
    // orange.
    const QColor colour = forward ? Blue : QColor(0xD9, 0x6A, 0x1C);
    const QPointF left(1, 8), right(15, 8);
    PaintArrow(p, forward ? left : right, forward ? right : left, colour, 2.6);
}

// A tree: expand all shows a plus with two children, collapse all two closed minus nodes.
void PaintTreeNode(QPainter &p, const QPointF &topLeft, bool plus) {
    // A 6-unit white box always gets the horizontal bar; only `plus` adds the vertical bar.
    FillOutlined(p, QRectF(topLeft, QSizeF(6, 6)), Qt::white);
    p.setPen(QPen(Ink, 1));
    const QPointF centre = topLeft + QPointF(3, 3);
    p.drawLine(centre - QPointF(1.8, 0), centre + QPointF(1.8, 0));
    if (plus) p.drawLine(centre - QPointF(0, 1.8), centre + QPointF(0, 1.8));
}

void PaintExpandAll(QPainter &p) {
    // The grey connectors run from under the node down to the two child rows at y 9.5 and 13. They
    // are drawn before the node, whose box covers their top.
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1));
    p.drawPolyline(QPolygonF{{4.5, 7.5}, {4.5, 13}, {7, 13}});
    p.drawLine(QPointF(4.5, 9.5), QPointF(7, 9.5));
    PaintTreeNode(p, QPointF(1.5, 1.5), true);
    p.fillRect(QRectF(9, 3.5, 6, 2), Ink);
    p.fillRect(QRectF(8, 8.5, 7, 2), Blue);
    p.fillRect(QRectF(8, 12, 7, 2), Blue);
}

void PaintCollapseAll(QPainter &p) {
    // Two collapsed nodes, at y 1.5 and 8.5, each with its label bar 2 units below the node's top.
    for (const qreal y : {1.5, 8.5}) {
        PaintTreeNode(p, QPointF(1.5, y), false);
        p.fillRect(QRectF(9, y + 2, 6, 2), Ink);
    }
}

void PaintPin(QPainter &p) {
    p.save();
    // Translates to (9, 7) and turns 45 degrees, so the pin drawn upright leans. The needle,
    // collar and head are drawn in that order so the head lies on top.
    p.translate(9, 7);
    p.rotate(45);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, 8));
    FillOutlined(p, QRectF(-2.5, -1.5, 5, 1.8), QColor(0xB0, 0x1E, 0x1E));
    QPainterPath head;
    head.addEllipse(QPointF(0, -4.2), 3.3, 3.3);
    FillOutlined(p, head, QColor(0xE0, 0x33, 0x2A));
    p.restore();
}

void PaintDiagnostics(QPainter &p) {
    FillOutlined(p, QRectF(2.5, 0.5, 11, 15), QColor(0xFB, 0xFB, 0xFB));
    p.setPen(QPen(QColor(0xD9, 0x26, 0x1C), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A red trace zigzags across the page.
    p.drawPolyline(QPolygonF{{3.5, 9}, {5.5, 9}, {7, 4}, {9, 12.5}, {10.5, 7.5}, {12.5, 7.5}});
}

void PaintFindSelected(QPainter &p) {
    // A yellow highlight holds the selected text, and the lens sits over its lower right.
    p.fillRect(QRectF(0.5, 1.5, 12, 5), QColor(0xFF, 0xE0, 0x3A));
    p.fillRect(QRectF(2, 3, 8, 2), Ink);
    PaintMagnifier(p, QPointF(9.5, 10), 3.3);
}

void PaintSliders(QPainter &p) {
    // Three tracks at y 3, 8 and 13, each with its knob at its own x.
    const qreal rows[] = {3, 8, 13};
    const qreal knobs[] = {5, 11, 7.5};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1.5, rows[i]), QPointF(14.5, rows[i]));
        QPainterPath knob;
        knob.addEllipse(QPointF(knobs[i], rows[i]), 2.2, 2.2);
        FillOutlined(p, knob, Blue);
    }
}

void PaintMinimizeOnDeactivate(QPainter &p) {
    // A window with a blue title bar, and an arrow down to the strip at the bottom.
    FillOutlined(p, QRectF(1.5, 0.5, 13, 9), Qt::white);
    p.fillRect(QRectF(2, 1, 12, 2.5), Blue);
    PaintArrow(p, QPointF(8, 4.5), QPointF(8, 12.5), Ink, 1.8);
    p.fillRect(QRectF(3, 13.5, 10, 2), Ink);
}

// A closed book standing upright: the user's own dictionary.
void PaintBook(QPainter &p) {
    // The cover, a light page edge at the bottom, a darker spine down the left side, and a title
    // label.
    FillOutlined(p, QRectF(3.5, 1.5, 10, 13), QColor(0x2E, 0x8B, 0x57));
    p.fillRect(QRectF(4, 12, 9, 2), QColor(0xF4, 0xF1, 0xE6));
    p.fillRect(QRectF(3.5, 1.5, 1.8, 13), QColor(0x1E, 0x5E, 0x3A));
    p.fillRect(QRectF(7, 4, 5, 1.4), QColor(0xF4, 0xF1, 0xE6));
}

// A sheet of paper with a folded corner, the text file and the record.
void PaintSheet(QPainter &p, const QRectF &sheet) {
    QPainterPath page;
    // The fold is a third of the width, and it cuts the top-right corner at 45 degrees. The ruled
    // lines start 1.5 below the fold and repeat every 2.2 while more than 1 unit above the bottom.
    // For NewRecord's 10 by 13 sheet at y 0.5, that gives four lines: 5.33, 7.53, 9.73 and 11.93.
    const qreal fold = sheet.width() / 3;
    page.addPolygon(QPolygonF{sheet.topLeft(), sheet.topRight() - QPointF(fold, 0),
                              sheet.topRight() + QPointF(0, fold), sheet.bottomRight(),
                              sheet.bottomLeft()});
    page.closeSubpath();
    FillOutlined(p, page, Qt::white);
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB0), 0.9));
    for (qreal y = sheet.top() + fold + 1.5; y < sheet.bottom() - 1; y += 2.2)
        p.drawLine(QPointF(sheet.left() + 1.8, y), QPointF(sheet.right() - 1.8, y));
}

void PaintNewRecord(QPainter &p) {
    PaintSheet(p, QRectF(1.5, 0.5, 10, 13));
    // A green plus centred at (12, 12), over the sheet's lower right.
    p.setPen(QPen(QColor(0x2E, 0x9E, 0x3E), 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(12, 8.5), QPointF(12, 15.5));
    p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
}

void PaintPencil(QPainter &p) {
    p.save();
    // Turns 45 degrees about the box's centre. The body, the tip below it and the eraser band at
    // its top are then drawn upright.
    p.translate(8, 8);
    p.rotate(45);
    FillOutlined(p, QRectF(-2, -7.5, 4, 10.5), QColor(0xF2, 0xB1, 0x34));
    QPainterPath tip;
    tip.addPolygon(QPolygonF{{-2, 3}, {2, 3}, {0, 7.2}});
    tip.closeSubpath();
    FillOutlined(p, tip, QColor(0xF3, 0xD9, 0xA6));
    p.fillRect(QRectF(-2, -7.5, 4, 2), QColor(0xE0, 0x6C, 0x75));
    p.restore();
}

void PaintCross(QPainter &p) {
    // A red cross corner to corner, with round caps.
    p.setPen(QPen(QColor(0xD9, 0x26, 0x1C), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

// The text file with an arrow into it (import) or out of it (export).
void PaintTextExchange(QPainter &p, bool into) {
    PaintSheet(p, QRectF(5.5, 0.5, 10, 14));
    const QColor green(0x2E, 0x9E, 0x3E);
    // Import draws a green arrow from the left edge into the sheet. Export draws a blue arrow from
    // inside the sheet out to the right edge.
    if (into) {
        PaintArrow(p, QPointF(0.5, 9), QPointF(9.5, 9), green, 2.2);
    } else {
        PaintArrow(p, QPointF(7, 9), QPointF(15.5, 9), Blue, 2.2);
    }
}

void PaintRefresh(QPainter &p) {
    p.setPen(QPen(QColor(0x2E, 0x9E, 0x3E), 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. This arc
    // starts at the top and sweeps 270 degrees, leaving the upper-right quarter open; the
    // arrowhead at the top points right, into the gap.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x9E, 0x3E));
    p.drawPolygon(QPolygonF{{8, 0}, {12, 3}, {8, 6}});
}

// A white letter on a disc: "?" for the help, "i" for the information.
void PaintLetterDisc(QPainter &p, const QString &letter, const QPointF &centre = {8, 8},
                     qreal radius = 7) {
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    FillOutlined(p, circle, Blue);
    // The font's pixel size is 1.6 radii, rounded: 11 for radius 7 and 7 for 4.5. The changed font
    // stays set on the painter, and the letter is centred in the disc's bounding square.
    QFont font = p.font();
    font.setPixelSize(qRound(radius * 1.6));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
               Qt::AlignCenter, letter);
}

// A database: a cylinder of discs, narrower when something stands beside it.
void PaintDatabase(QPainter &p, const QRectF &box) {
    // The caps are ellipses a fifth of the box high. The body path runs down the left side, round
    // the bottom rim from 180 to 360 degrees, up the right side and over the top back to the left.
    // The top ellipse is then drawn over it. Compact's 6.5-high box gives a 1.3-high cap.
    const qreal cap = box.height() / 5;
    QPainterPath body;
    body.moveTo(box.left(), box.top() + cap / 2);
    body.lineTo(box.left(), box.bottom() - cap / 2);
    body.arcTo(QRectF(box.left(), box.bottom() - cap, box.width(), cap), 180, 180);
    body.lineTo(box.right(), box.top() + cap / 2);
    body.arcTo(QRectF(box.left(), box.top(), box.width(), cap), 0, 180);
    FillOutlined(p, body, QColor(0xE8, 0xB9, 0x4A));
    QPainterPath top;
    top.addEllipse(QRectF(box.left(), box.top(), box.width(), cap));
    FillOutlined(p, top, QColor(0xF7, 0xDC, 0x8E));
}

// A globe with its meridian and parallels.
void PaintGlobe(QPainter &p) {
    QPainterPath globe;
    globe.addEllipse(QPointF(8, 8), 7, 7);
    // A narrow ellipse for the meridian, with the equator and two parallels drawn over the blue
    // disc.
    FillOutlined(p, globe, QColor(0x5B, 0xA8, 0xE6));
    p.setPen(QPen(Qt::white, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 3, 7);
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.drawLine(QPointF(2.5, 4.5), QPointF(13.5, 4.5));
    p.drawLine(QPointF(2.5, 11.5), QPointF(13.5, 11.5));
}

// A keyboard seen from above: three rows of keys and the space bar.
void PaintKeyboard(QPainter &p) {
    FillOutlined(p, QRectF(0.5, 3.5, 15, 10), QColor(0xD8, 0xDD, 0xE4));
    // Two rows of five keys, 2.6 apart, then the space bar.
    for (int row = 0; row < 2; ++row) {
        for (int key = 0; key < 5; ++key)
            p.fillRect(QRectF(2 + key * 2.6, 5 + row * 2.6, 1.8, 1.8), Ink);
    }
    p.fillRect(QRectF(4, 10.4, 8, 1.6), Ink);
}

// A panel with three knobs: the control program.
void PaintControlPanel(QPainter &p) {
    FillOutlined(p, QRectF(0.5, 2.5, 15, 11), QColor(0x6C, 0x7A, 0x89));
    for (const qreal x : {4.0, 8.0, 12.0}) {
        QPainterPath knob;
        knob.addEllipse(QPointF(x, 8), 2, 2);
        FillOutlined(p, knob, QColor(0xF2, 0xB1, 0x34), 0.8);
    }
}

// An arrow down into a tray: a newer version comes in.
void PaintUpdate(QPainter &p) {
    p.setPen(QPen(Ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tray is an open-topped U, and the arrow from the top ends inside it.
    p.drawPolyline(QPolygonF{{1.5, 10}, {1.5, 14.5}, {14.5, 14.5}, {14.5, 10}});
    PaintArrow(p, QPointF(8, 0.5), QPointF(8, 12), QColor(0x2E, 0x9E, 0x3E), 2.4);
}

// The database and an arrow that fills it.
void PaintDatabaseImport(QPainter &p) {
    PaintDatabase(p, QRectF(6.5, 2.5, 9, 13));
    // The arrow from the left ends at x 9, inside the database's body.
    PaintArrow(p, QPointF(0.5, 9), QPointF(9, 9), QColor(0x2E, 0x9E, 0x3E), 2.2);
}

// The database pressed together from above and below.
void PaintCompact(QPainter &p) {
    // The database is squeezed into a 6.5-high box. The red arrows end at 5.5 and 11, just inside
    // its top and bottom edges.
    PaintDatabase(p, QRectF(3.5, 5, 9, 6.5));
    const QColor red(0xC0, 0x39, 0x2B);
    PaintArrow(p, QPointF(8, 0), QPointF(8, 5.5), red, 1.8);
    PaintArrow(p, QPointF(8, 16), QPointF(8, 11), red, 1.8);
}

// A clipboard board with its sheet, standing on `left`.
void PaintClipboard(QPainter &p, qreal left) {
    // The board is drawn first, then the white sheet inset on it and its lines at y 6.5, 8.7 and
    // 10.9. The clip goes on last, over the board's top edge.
    FillOutlined(p, QRectF(left + 0.5, 2, 10, 13.5), QColor(0xB0, 0x7A, 0x3C));
    p.fillRect(QRectF(left + 2, 4, 7, 10), Qt::white);
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB0), 0.9));
    for (qreal y = 6.5; y < 13; y += 2.2) p.drawLine(QPointF(left + 3, y), QPointF(left + 8, y));
    FillOutlined(p, QRectF(left + 3.5, 0.5, 4, 3), QColor(0xB8, 0xBE, 0xC6), 0.8);
}

// The clipboard and the lens that looks its text up.
void PaintClipboardCapture(QPainter &p) {
    PaintClipboard(p, 0);
    PaintMagnifier(p, QPointF(10, 9.5), 3.4);
}

// An arrow into the clipboard.
void PaintClipboardOutput(QPainter &p) {
    // The board is shifted 5 to the right to make room for the arrow that enters it from the left.
    PaintClipboard(p, 5);
    PaintArrow(p, QPointF(0.5, 9.5), QPointF(10, 9.5), QColor(0x2E, 0x9E, 0x3E), 2.2);
}

// A clock with an arrow running back round it.
void PaintHistory(QPainter &p) {
    QPainterPath face;
    face.addEllipse(QPointF(8.5, 8.5), 6, 6);
    FillOutlined(p, face, Qt::white);
    p.setPen(QPen(Ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The hands point up and to the lower right. The green arc runs from 100 to 180 degrees over
    // the upper left, and the arrowhead at its left end points down.
    p.drawLine(QPointF(8.5, 8.5), QPointF(8.5, 4.5));
    p.drawLine(QPointF(8.5, 8.5), QPointF(11.5, 10));
    const QColor green(0x2E, 0x9E, 0x3E);
    p.setPen(QPen(green, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(0.8, 0.8, 15.4, 15.4), 100 * 16, 80 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPolygon(QPolygonF{{0, 6.5}, {4, 6.5}, {2, 10}});
}

// A diskette: the settings are written to disk.
void PaintDiskette(QPainter &p) {
    QPainterPath body;
    // The body's top-right corner is cut. A light shutter with a dark slot sits at the top, and a
    // white label with two lines sits below.
    body.addPolygon(QPolygonF{{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}});
    body.closeSubpath();
    FillOutlined(p, body, Blue);
    p.fillRect(QRectF(4, 2, 7, 4.5), QColor(0xE8, 0xEC, 0xF0));
    p.fillRect(QRectF(8.5, 2.8, 1.6, 2.9), Ink);
    p.fillRect(QRectF(3.5, 9, 9, 5), Qt::white);
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB0), 0.9));
    for (const qreal y : {10.8, 12.6}) p.drawLine(QPointF(4.8, y), QPointF(11.2, y));
}

// A head in profile speaking: sound waves leave its mouth.
void PaintSpeakingHead(QPainter &p) {
    QPainterPath head;
    // A head facing right, from the neck up the back of the head to the forehead, out to the nose
    // tip at (11.3, 8.5), then down the chin back to the neck.
    head.moveTo(2, 15.5);
    head.lineTo(2.5, 11);
    head.cubicTo(0, 8, 0.5, 1.5, 5.5, 1);
    head.cubicTo(9, 0.8, 10.5, 3.5, 10, 6);
    head.lineTo(11.3, 8.5);
    head.lineTo(10, 9);
    head.cubicTo(10.3, 11, 9.5, 12, 7.5, 11.8);
    head.lineTo(7.5, 15.5);
    head.closeSubpath();
    FillOutlined(p, head, QColor(0xF2, 0xC8, 0x9A));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Blue, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Two arcs, of radius 2.5 and 4.8, are centred near the mouth at (11, 8.5). Each spans −40 to
    // +40 degrees, opening to the right.
    for (const qreal radius : {2.5, 4.8}) {
        p.drawArc(QRectF(11 - radius, 8.5 - radius, 2 * radius, 2 * radius), -40 * 16, 80 * 16);
    }
}

// A letter A with a pen's stroke under it: the font commands.
void PaintFontLetter(QPainter &p) {
    p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{2.5, 13}, {7, 2}, {11.5, 13}});
    p.drawLine(QPointF(4.4, 9), QPointF(9.6, 9));
    p.setPen(QPen(Blue, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 15), QPointF(15, 15));
}

// A window frame with its panes: the panel arrangements and the bars.
void PaintPanes(QPainter &p, std::initializer_list<QRectF> panes) {
    // The light-blue frame fills most of the box, and each listed pane is drawn on it in white.
    FillOutlined(p, QRectF(0.5, 1.5, 15, 13), QColor(0xB8, 0xC8, 0xDC));
    for (const QRectF &pane : panes) FillOutlined(p, pane, Qt::white, 0.8);
}

void PaintToolbars(QPainter &p) {
    // A single pane low in the frame, with two blue bars above it that stand for the toolbars.
    PaintPanes(p, {QRectF(2, 6.5, 12, 6.5)});
    p.setPen(QPen(Blue, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2.5, 4), QPointF(6.5, 4));
    p.drawLine(QPointF(8, 4), QPointF(13.5, 4));
}

}  // namespace

bool PaintCommand(QPainter &p, int position) {
    using Images = TToolbarImages;
    // The table is a function-local static, so it is built once, on the first call. Lambdas wrap
    // the helpers that need fixed arguments, such as the root side, the direction, the letter or
    // the pane rects.
    static const std::map<int, std::function<void(QPainter &)>> painters = {
        {Images::Start, [](QPainter &q) { PaintMagnifier(q, QPointF(6.5, 6.5), 4.8); }},
        {Images::StartPattern,
         [](QPainter &q) {
             // The Start lens with a red asterisk centred in the glass.
             PaintMagnifier(q, QPointF(6.5, 6.5), 4.8);
             PaintAsterisk(q, QPointF(6.5, 6.5), 2.6, QColor(0xD0, 0x30, 0x30));
         }},
        {Images::Stop, PaintStopSign},
        {Images::OpenFile, PaintFolder},
        {Images::Quit, PaintExitDoor},
        {Images::Sort, PaintSort},
        {Images::WordRootLeft, [](QPainter &q) { PaintWordRoot(q, true); }},
        {Images::WordRootRight, [](QPainter &q) { PaintWordRoot(q, false); }},
        {Images::Autostart, PaintAutostart},
        {Images::SearchKindBeginning, PaintSearchKindBeginning},
        {Images::SearchKindPattern, PaintSearchKindPattern},
        {Images::SearchKindEntire, PaintSearchKindEntire},
        {Images::Direction1, [](QPainter &q) { PaintDirection(q, true); }},
        {Images::Direction2, [](QPainter &q) { PaintDirection(q, false); }},
        {Images::ExpandAll, PaintExpandAll},
        {Images::CollapseAll, PaintCollapseAll},
        {Images::AlwaysOnTop, PaintPin},
        {Images::Diagnostics, PaintDiagnostics},
        {Images::FindSelected, PaintFindSelected},
        {Images::Settings, PaintSliders},
        {Images::MinimizeOnDeactivate, PaintMinimizeOnDeactivate},
        {Images::UserDictionary, PaintBook},
        {Images::NewRecord, PaintNewRecord},
        {Images::EditRecord, PaintPencil},
        {Images::DeleteRecord, PaintCross},
        {Images::ImportText, [](QPainter &q) { PaintTextExchange(q, true); }},
        {Images::ExportText, [](QPainter &q) { PaintTextExchange(q, false); }},
        {Images::Refresh, PaintRefresh},
        {Images::Help, [](QPainter &q) { PaintLetterDisc(q, QStringLiteral("?")); }},
        {Images::ClipboardCapture, PaintClipboardCapture},
        {Images::ClipboardOutput, PaintClipboardOutput},
        {Images::History, PaintHistory},
        {Images::SaveSettings, PaintDiskette},
        {Images::Speech, PaintSpeakingHead},
        {Images::Font, PaintFontLetter},
        {Images::LayoutHorizontal,
         [](QPainter &q) {
             // Two side-by-side panes over a wide strip. The vertical layout stacks two panes, and
             // the minimal layout has a single pane.
             PaintPanes(q, {QRectF(2, 3, 5.5, 7), QRectF(8.5, 3, 5.5, 7), QRectF(2, 11, 12, 2.5)});
         }},
        {Images::LayoutVertical,
         [](QPainter &q) {
             PaintPanes(q, {QRectF(2, 3, 12, 4.5), QRectF(2, 8.5, 12, 5)});
         }},
        {Images::LayoutMinimal, [](QPainter &q) { PaintPanes(q, {QRectF(2, 3, 12, 10.5)}); }},
        {Images::Toolbars, PaintToolbars},
        {Images::DatabaseProperties,
         [](QPainter &q) {
             // The database with a small "i" disc of radius 4.5 over its lower right corner.
             PaintDatabase(q, QRectF(0.5, 1.5, 10, 14));
             PaintLetterDisc(q, QStringLiteral("i"), QPointF(11.5, 11.5), 4.5);
         }},
        {Images::About, [](QPainter &q) { PaintLetterDisc(q, QStringLiteral("i")); }},
        {Images::Web, PaintGlobe},
        {Images::OnScreenKeyboard, PaintKeyboard},
        {Images::ControlPanel, PaintControlPanel},
        {Images::Update, PaintUpdate},
        {Images::DatabaseImport, PaintDatabaseImport},
        {Images::Compact, PaintCompact},
    };
    // Positions missing from the table draw nothing and return false.
    const auto painter = painters.find(position);
    if (painter == painters.end()) return false;
    painter->second(p);
    return true;
}
