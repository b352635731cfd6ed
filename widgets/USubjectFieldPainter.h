#pragma once
#include <QPainter>

// Small coloured glyphs of the subject fields, drawn in a 16 × 16 unit square.

// Paints the glyph of subject field `field` (0–16, 16 being the reserve entry); other
// indices paint nothing and return false.
bool PaintSubjectField(QPainter &painter, int field);
