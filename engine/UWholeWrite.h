#pragma once
#include <QByteArray>
#include <QFileDevice>

// Writes every byte to a file opened unbuffered. A short write tells no reason, so the rest is
// written again until the system refuses it; false then, with the file's errorString() saying
// why (the system's text, "No space left on device" and the like).
bool WriteWhole(QFileDevice &file, const QByteArray &bytes);
