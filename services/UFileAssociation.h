#pragma once
#include <QImage>
#include <QString>

// The desktop's icon folder the icons go to: they are drawn this many pixels square.
inline constexpr int FileAssociationIconSize = 48;

// The two icons the desktop shows: the program's and a dictionary file's, drawn by the caller.
struct TFileAssociationIcons {
    QImage application;
    QImage dictionaryFile;
};

// Associates dictionary files (*.tvd) with the program on the desktop: a shared-mime-info
// type, a desktop entry that opens such a file with `programPath`, and their icons, all
// under the user's data folder ($XDG_DATA_HOME, else ~/.local/share). A file that already
// holds the right content is left alone, and the desktop's caches are refreshed (by the
// freedesktop tools, when installed) only after something was written. Every failure is
// ignored: the association is a convenience and start-up goes on without it.
void WriteFileAssociation(const QString &programPath, const TFileAssociationIcons &icons);
