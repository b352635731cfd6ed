#pragma once
#include <QString>

// Where the program's read-only resources are (skins, panel layouts, the bundled dictionary):
// "<prefix>/share/tolvan" for a program installed in "<prefix>/bin", the program's own folder
// in a build tree. The program never writes there.

inline constexpr char BundledDictionaryFileName[] = "anglicko-cesky.tvd";

// programFolder: the folder of the running executable.
QString ResourceFolderOf(const QString &programFolder);
// The bundled dictionary in the resource folder, empty when there is none.
QString BundledDictionaryIn(const QString &resourceFolder);
