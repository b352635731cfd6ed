#pragma once
#include <QPainter>

#include "widgets/UCharacterFigures.h"

// The speech figure "Genie", a friendly blue genie with a topknot and a red vest, rising from a
// wisp of smoke, drawn in a rect of CharacterFigureSize() at the origin.
void PaintGenie(QPainter &painter, const TFigureFrame &frame);
