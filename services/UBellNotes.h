#pragma once
#include <QList>
#include <span>

// A struck note: it starts at `start` seconds and dies away over `length` seconds.
struct TBellNote {
    double frequency;
    double start;
    double length;
};

// The notes as 16-bit mono samples, each a sine with two soft overtones, struck within a few
// milliseconds and fading out; the sound lasts until the last note has faded. Gain scales the
// sum, which is clipped to full scale, so it should leave room for the notes that sound
// together.
QList<qint16> BellNotes(std::span<const TBellNote> notes, int sampleRate, double gain);
