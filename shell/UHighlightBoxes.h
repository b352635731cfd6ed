#pragma once
#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QString>

// The yellow boxes behind a node's text: for each "+"-separated part of the highlight, one box
// per exact, case-sensitive occurrence, measured piece by piece with the bold font from the
// left of textRect and as tall as textRect. With ignoreAccents an occurrence is one with case
// and accents ignored, and its box covers the text's own letters ("dů" of "dům" for "du").
QList<QRect> HighlightBoxes(const QString &text, const QString &highlight, const QFontMetrics &bold,
                            QRect textRect, bool ignoreAccents = false);
