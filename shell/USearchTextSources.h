#pragma once
#include <QObject>

class QLineEdit;
class QWidget;
class TResultPanels;
class TSearchController;

// The ways besides typing and the clipboard that text comes into the search box: dropped on
// the docking area or the ribbon, or typed while a result tree has the focus. Only the
// program's own widgets are watched; nothing listens to the keyboard system-wide.
class TSearchTextSources : public QObject {
public:
    TSearchTextSources(TSearchController &search, QLineEdit &editTerm, TResultPanels &panels,
                       QWidget &ribbon);
};
