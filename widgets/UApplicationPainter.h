#pragma once
#include <QPainter>

// The program's own icon and its dictionary files' icon, drawn in a 48 × 48 unit square.

// A red book with a golden "T" on its cover.
void PaintApplicationBook(QPainter &painter);

// A sheet of paper with a folded corner and the program's book on it.
void PaintDictionaryDocument(QPainter &painter);
