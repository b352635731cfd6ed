/*
 * Renders vector drawings into images at a chosen scale and fills shapes in a shaded, outlined
 * style; save and restore keep FillOutlined from changing the caller's painter.
 */
#include "widgets/UPictureCanvas.h"

#include <QLinearGradient>

QImage RenderPicture(int logicalSize, qreal scale, const std::function<void(QPainter &)> &draw) {
    // 16 units at scale 1.5 gives 24 × 24 pixels; with the ratio set before painting, draw still
    // works in 16 units.
    const int pixels = qRound(logicalSize * scale);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised, so it is cleared to transparent first.
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter);
    painter.end();
    return image;
}

void FillOutlined(QPainter &painter, const QPainterPath &path, const QColor &colour,
                  qreal outlineWidth) {
    const QRectF bounds = path.boundingRect();
    QLinearGradient shade(bounds.topLeft(), bounds.bottomLeft());
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(1, colour);
    painter.save();
    painter.setBrush(shade);
    QPen outline(colour.darker(170), outlineWidth);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.drawPath(path);
    painter.restore();
}

void FillOutlined(QPainter &painter, const QRectF &rect, const QColor &colour, qreal outlineWidth) {
    QPainterPath path;
    path.addRect(rect);
    FillOutlined(painter, path, colour, outlineWidth);
}
