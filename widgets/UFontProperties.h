#pragma once
#include <QFont>

#include "engine/UStoredProperties.h"

// Translates between the stored description of a font and Qt's font. A negative height is the
// character height in pixels, a positive one the cell height; the size is in points at 96 dots
// per inch. Colour, character set and orientation mean nothing to Qt: they are kept as stored.

// Style bits of the stored description.
enum TFontStyleBit : int { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

QFont FontFromProperties(const TFontProperties &properties);
// kept: the description the font came from, whose properties Qt cannot express.
TFontProperties PropertiesFromFont(const QFont &font, const TFontProperties &kept);
// Rows of a tree that shows data in this font: its height in pixels plus 5, at least 16.
int NodeHeightOf(const TFontProperties &properties);
