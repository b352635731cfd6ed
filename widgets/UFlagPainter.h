#pragma once
#include <QPainter>
#include <QRectF>

// Simplified national flags of the dictionary languages, recognisable down to 16×12 pixels.

// Paints the flag of language `language` (0 Czech … 6 Polish) into `rect`, with a thin
// frame so that white stripes stay visible; the empty languages and unknown ones paint
// nothing. `rect` should lie on whole units so that the stripes stay sharp.
void PaintFlag(QPainter &painter, int language, const QRectF &rect);

// A plain grey flag for a language that has none.
void PaintNeutralFlag(QPainter &painter, const QRectF &rect, const QColor &colour);
