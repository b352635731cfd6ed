#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <functional>

// Shared ground of the program's drawings: every picture is drawn in a square of logical
// units and rendered at any pixel scale, so one drawing serves every screen density.

// Renders `draw`, made in a square of `logicalSize` units, into a transparent image of
// logicalSize × scale pixels with anti-aliasing; the image carries `scale` as its
// device pixel ratio.
QImage RenderPicture(int logicalSize, qreal scale, const std::function<void(QPainter &)> &draw);

// Fills `path` with a soft top-to-bottom shade of `colour` and outlines it a little darker,
// which keeps light shapes visible on light and dark backgrounds alike.
void FillOutlined(QPainter &painter, const QPainterPath &path, const QColor &colour,
                  qreal outlineWidth = 1.0);
void FillOutlined(QPainter &painter, const QRectF &rect, const QColor &colour,
                  qreal outlineWidth = 1.0);
