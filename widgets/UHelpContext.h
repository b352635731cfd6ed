#pragma once
#include <QWidget>

// The help topic a window or control carries: F1 on a control opens the topic of the control
// or of the nearest parent that has one, up to its window.
void SetHelpContext(QWidget *widget, int context);
// 0 when neither the widget nor any parent carries one.
int HelpContextOf(const QWidget *widget);
