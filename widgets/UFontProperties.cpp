/*
 * Converts between the stored font description and QFont, and derives tree row heights from it.
 * Both directions use 96 pixels against 72 points per inch, so 12 points is 16 pixels.
 */
#include "widgets/UFontProperties.h"

#include <QtMath>

namespace {

constexpr qreal PointsPerInch = 72.0;
constexpr qreal PixelsPerInch = 96.0;
constexpr int FixedPitch = 2;
constexpr int MinimumNodeHeight = 16;
constexpr int NodeMargin = 5;

int PixelHeight(const TFontProperties &properties) {
    // A nonzero height wins and its absolute value is used as pixels. Otherwise the size is
    // converted, so 9 points becomes 12 pixels.
    if (properties.height != 0) return qAbs(properties.height);
    return qRound(properties.size * PixelsPerInch / PointsPerInch);
}

}  // namespace

QFont FontFromProperties(const TFontProperties &properties) {
    QFont font(properties.name);
    // The value is kept at least 1, since a zero size or height would give 0.
    font.setPixelSize(std::max(1, PixelHeight(properties)));
    font.setBold(properties.style & FontBold);
    font.setItalic(properties.style & FontItalic);
    font.setUnderline(properties.style & FontUnderline);
    font.setStrikeOut(properties.style & FontStrikeOut);
    font.setFixedPitch(properties.pitch == FixedPitch);
    return font;
}

TFontProperties PropertiesFromFont(const QFont &font, const TFontProperties &kept) {
    TFontProperties properties = kept;
    properties.name = font.family();
    const qreal pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * PixelsPerInch / PointsPerInch;
    // The result is always stored as a character height: 16 pixels gives height −16 and size 12.
    properties.height = -qRound(pixels);
    properties.size = qRound(pixels * PointsPerInch / PixelsPerInch);
    properties.style = (font.bold() ? FontBold : 0) | (font.italic() ? FontItalic : 0) |
                       (font.underline() ? FontUnderline : 0) |
                       (font.strikeOut() ? FontStrikeOut : 0);
    // Pitch is changed only when fixedness differs. A fixed font sets 2, and a previously fixed
    // one reverts to 0; any other kept value stays.
    if (font.fixedPitch())
        properties.pitch = FixedPitch;
    else if (kept.pitch == FixedPitch)
        properties.pitch = 0;
    return properties;
}

int NodeHeightOf(const TFontProperties &properties) {
    // For example, size 9 gives 12 + 5 = 17, and height −8 gives the minimum of 16.
    return std::max(MinimumNodeHeight, PixelHeight(properties) + NodeMargin);
}
