#pragma once
#include <QPainter>

#include "widgets/UCharacterFigures.h"

// The speech figure "Claude", a small conjuror in a top hat and a cape, with a wand that leaves a
// golden trail in a flourish, drawn in a rect of CharacterFigureSize() at the origin.
void PaintClaude(QPainter &painter, const TFigureFrame &frame);
