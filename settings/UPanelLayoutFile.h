#pragma once
#include <QByteArray>
#include <QString>

// A file that holds one docking layout of the main window, as the window saves it.
// TPanelLayoutFolders says where such files are.

// Empty when the file is missing or holds no layout.
QByteArray ReadPanelLayoutFile(const QString &path);
bool WritePanelLayoutFile(const QString &path, const QByteArray &layout);
