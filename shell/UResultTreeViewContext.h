#pragma once
#include <QPixmap>
#include <QString>
#include <functional>

#include "engine/ULanguageSide.h"

// What a result-tree view reads from the lookup each time it paints.
struct TResultTreeViewContext {
    // The searched language: its nodes are bold navy and highlighted.
    std::function<TLanguageSide()> searchedSide;
    // The effective search text (term tree) or the phrase highlight text (phrase tree).
    std::function<QString()> highlightText;
    // The 16x16 picture of an image-list position; may be a null pixmap.
    std::function<QPixmap(int)> picture;
    // The lookup ignored accents: the highlight marks the letters matched without them.
    std::function<bool()> ignoresAccents = [] { return false; };
};
