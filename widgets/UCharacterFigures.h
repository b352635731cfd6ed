#pragma once
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>

// The speech character's figures, our own drawings made with QPainter: a genie, a wizard, a
// parrot, a conjuror and a robot. A figure is drawn as one moment of its animation; the window
// that animates it decides which moment.

// One moment of a figure's animation.
struct TFigureFrame {
    // 0 = gone, 1 = fully there; the entrance and the leaving pass through the values between.
    double appearance = 1.0;
    // 0..1: the arm raised toward the right side of the picture.
    double pointing = 0.0;
    // 0..1
    double mouthOpen = 0.0;
    bool eyesClosed = false;
    // 0..1: progress of a magic flourish with sparkles; 0 is none.
    double magic = 0.0;
};

// "Genie", "Merlin", "Peedy", "Claude", "Robby", in that order.
QStringList CharacterFigureNames();
// Exact and case-sensitive.
bool IsCharacterFigure(const QString &name);
QSize CharacterFigureSize();
// Paints the figure into a rect of CharacterFigureSize() at the origin; an unknown name paints
// nothing.
void PaintCharacterFigure(QPainter &painter, const QString &name, const TFigureFrame &frame);
