#pragma once
#include <QCheckBox>
#include <QSpinBox>
#include <QString>
#include <QWidget>

// Gives the widget its object name and, when not 0, its help topic.
void NameControl(QWidget *widget, const char *name, int helpContext = 0);
QCheckBox *MakeSetupCheckBox(const char *name, const QString &caption, int helpContext = 0);
// A number field that shows and gives a value outside its range as the nearest bound.
QSpinBox *MakeNumberField(const char *name, int minimum, int maximum, int step,
                          int helpContext = 0);
