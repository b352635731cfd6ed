#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

// The settings dialog's tab "Vzhled okna": the main window's behaviour, the search box's
// width and the result trees. The language and bar-style lists show their only choice and
// change nothing.
class TSetupLayoutTab : public QWidget {
    Q_OBJECT
public:
    explicit TSetupLayoutTab(QWidget *parent = nullptr);

    QCheckBox *stAlwaysOnTop;
    QCheckBox *stMinimizeOnDeactivate;
    QSpinBox *stEditwidth;
    QComboBox *stCommunicationLang;
    QCheckBox *stShowArticles;
    QSpinBox *stExpandLevel;
    // Kept for the setting; never shown.
    QCheckBox *stUpdateTree;
    QComboBox *stToolbarStyleCombo;
};
