/*
 * Draws the two icons with fixed coordinates in the 48-unit square, filling and outlining each
 * shape with FillOutlined. The document icon reuses the book, scaled and shifted, so any change to
 * the book shows in both icons.
 */
#include "widgets/UApplicationPainter.h"

#include <QPainterPath>
#include <QPolygonF>

#include "widgets/UPictureCanvas.h"

void PaintApplicationBook(QPainter &p) {
    // Pages first, showing at the right and bottom edges of the cover.
    QPainterPath pages;
    pages.addRoundedRect(QRectF(11.5, 6.5, 32, 39), 2, 2);
    FillOutlined(p, pages, QColor(0xFB, 0xF6, 0xE6), 1.5);
    p.setPen(QPen(QColor(0xD8, 0xCF, 0xB8), 1));
    for (const qreal offset : {3.0, 6.0}) {
        // Offsets 3 and 6 put the page lines at x 40 and 38.5.
        p.drawLine(QPointF(41.5 - offset / 2, 9), QPointF(41.5 - offset / 2, 43));
    }
    QPainterPath cover;
    cover.addRoundedRect(QRectF(4.5, 2.5, 34, 40), 3, 3);
    FillOutlined(p, cover, QColor(0xA8, 0x32, 0x2D), 1.5);
    p.fillRect(QRectF(5.5, 3.5, 4.5, 38), QColor(0x7E, 0x22, 0x1E));

    QPainterPath letter;
    letter.addRect(QRectF(14, 11, 20, 6));
    letter.addRect(QRectF(21, 11, 6, 24));
    letter.setFillRule(Qt::WindingFill);
    // WindingFill fills where the bar and the stem overlap, and simplified merges them so no
    // outline runs across the overlap.
    FillOutlined(p, letter.simplified(), QColor(0xF2, 0xC1, 0x4E), 1.2);
}

void PaintDictionaryDocument(QPainter &p) {
    const qreal fold = 11;
    QPainterPath sheet;
    sheet.addPolygon(
        QPolygonF{{6.5, 1.5}, {41.5 - fold, 1.5}, {41.5, 1.5 + fold}, {41.5, 46.5}, {6.5, 46.5}});
    sheet.closeSubpath();
    FillOutlined(p, sheet, QColor(0xFA, 0xFA, 0xFA), 1.5);
    QPainterPath corner;
    corner.addPolygon(QPolygonF{{41.5 - fold, 1.5}, {41.5 - fold, 1.5 + fold}, {41.5, 1.5 + fold}});
    corner.closeSubpath();
    FillOutlined(p, corner, QColor(0xD8, 0xD8, 0xD8), 1.5);
    p.save();
    p.translate(11, 14);
    // The 48-unit book becomes 28.8 units, spanning about (11, 14) to (39.8, 42.8) on the sheet.
    p.scale(0.6, 0.6);
    PaintApplicationBook(p);
    // The restore keeps the transform from reaching the caller's painter.
    p.restore();
}
