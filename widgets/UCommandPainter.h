#pragma once
#include <QPainter>

// Pictures of the main window's commands, drawn in a 16 × 16 unit square.

// Paints the picture of a command position of TToolbarImages (Start, Stop, OpenFile, …);
// positions that are no command paint nothing and return false.
bool PaintCommand(QPainter &painter, int position);
