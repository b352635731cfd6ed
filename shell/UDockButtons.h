#pragma once
#include <QDockWidget>

// Gives the float and close buttons of a panel's title bar names after its caption, kept as
// the caption changes, and puts them in the Tab order: Qt's own are English, alike for every
// panel and out of the keyboard's reach.
void MakeDockButtonsAccessible(QDockWidget &dock);
