#pragma once
#include <QImage>

#include <cstdlib>

// How many pixels of two images of one size differ clearly, not by a rounding of
// anti-aliasing.
inline int ClearlyDifferentPixels(const QImage &a, const QImage &b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            different += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                             std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q)) >
                         60;
        }
    }
    return different;
}
