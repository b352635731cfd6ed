#pragma once
#include <QPainter>

#include "widgets/UCharacterFigures.h"

// The speech figure "Robby", a friendly grey robot on treads, with an antenna and a lit speaker
// grille, drawn in a rect of CharacterFigureSize() at the origin.
void PaintRobby(QPainter &painter, const TFigureFrame &frame);
