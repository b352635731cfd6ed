#pragma once
#include <QString>

// The program's name, the caption of a message box that has none of its own. Not Qt's
// application display name: the window system would append that to every window's caption.
inline const QString ProgramTitle = QStringLiteral("Tolvan 2009");
