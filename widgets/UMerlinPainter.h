#pragma once
#include <QPainter>

#include "widgets/UCharacterFigures.h"

// The speech figure "Merlin", a wizard with a starry hat, a long white beard and a purple robe,
// drawn in a rect of CharacterFigureSize() at the origin.
void PaintMerlin(QPainter &painter, const TFigureFrame &frame);
