/*
 * Keeps a table of the five figures, each name with its paint function, and finds a figure by
 * exact name. PaintCharacterFigure clips to the figure's size. A fully shown figure is painted
 * straight through; a partly faded one is painted into an offscreen layer first and then drawn
 * with reduced opacity. The painter's state is saved and restored on both paths.
 */
#include "widgets/UCharacterFigures.h"

#include <QImage>

#include <algorithm>
#include <iterator>

#include "widgets/UClaudePainter.h"
#include "widgets/UGeniePainter.h"
#include "widgets/UMerlinPainter.h"
#include "widgets/UPeedyPainter.h"
#include "widgets/URobbyPainter.h"

namespace {

struct TFigure {
    const char *name;
    void (*paint)(QPainter &, const TFigureFrame &);
};

// The order here is the order CharacterFigureNames returns.
const TFigure Figures[] = {
    {"Genie", PaintGenie},   {"Merlin", PaintMerlin}, {"Peedy", PaintPeedy},
    {"Claude", PaintClaude}, {"Robby", PaintRobby},
};

const TFigure *FindFigure(const QString &name) {
    const auto found = std::find_if(std::begin(Figures), std::end(Figures), [&](const TFigure &f) {
        return name == QLatin1String(f.name);
    });
    // Null for an unknown name; callers treat it as "no figure".
    return found == std::end(Figures) ? nullptr : found;
}

}  // namespace

QStringList CharacterFigureNames() {
    QStringList names;
    for (const TFigure &f : Figures) names << QString::fromLatin1(f.name);
    return names;
}

bool IsCharacterFigure(const QString &name) {
    return FindFigure(name) != nullptr;
}

QSize CharacterFigureSize() {
    return QSize(110, 130);
}

void PaintCharacterFigure(QPainter &painter, const QString &name, const TFigureFrame &frame) {
    const TFigure *figure = FindFigure(name);
    // An appearance of 0 or less paints nothing.
    if (!figure || frame.appearance <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Glows and sparkles near the edge stop at it, as they would at the window's edge.
    painter.setClipRect(QRect(QPoint(0, 0), CharacterFigureSize()), Qt::IntersectClip);
    if (frame.appearance >= 1) {
        figure->paint(painter, frame);
        painter.restore();
        return;
    }
    // A figure coming or going fades as one picture; faded part by part, its parts would show
    // through each other.
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Sized in device pixels, so a fading figure is as sharp as a shown one.
    QImage layer(CharacterFigureSize() * scale, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    QPainter layerPainter(&layer);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    figure->paint(layerPainter, frame);
    layerPainter.end();
    // The opacity is 2.5 × appearance, capped at 1. Appearance 0.2 gives 0.5, and from 0.4 the
    // figure is fully opaque, so the fade uses the first 40% of the range. It multiplies any
    // opacity the caller set.
    painter.setOpacity(painter.opacity() * std::min(1.0, frame.appearance * 2.5));
    painter.drawImage(QRectF(QPointF(0, 0), CharacterFigureSize()), layer);
    painter.restore();
}
