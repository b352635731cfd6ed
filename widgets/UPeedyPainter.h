#pragma once
#include <QPainter>

#include "widgets/UCharacterFigures.h"

// The speech figure "Peedy", a green parrot with a crest; his wing points and his beak speaks,
// drawn in a rect of CharacterFigureSize() at the origin.
void PaintPeedy(QPainter &painter, const TFigureFrame &frame);
