/*
 * Small factories that give each setup control its object name, an optional help topic and, for
 * number fields, a range, a step and right alignment.
 */
#include "forms/USetupControls.h"

#include "widgets/UHelpContext.h"

void NameControl(QWidget *widget, const char *name, int helpContext) {
    widget->setObjectName(QLatin1String(name));
    // A help context of 0 means no topic: SetHelpContext is not called at all.
    if (helpContext != 0) SetHelpContext(widget, helpContext);
}

QCheckBox *MakeSetupCheckBox(const char *name, const QString &caption, int helpContext) {
    auto *box = new QCheckBox(caption);
    NameControl(box, name, helpContext);
    return box;
}

QSpinBox *MakeNumberField(const char *name, int minimum, int maximum, int step, int helpContext) {
    auto *field = new QSpinBox;
    NameControl(field, name, helpContext);
    field->setRange(minimum, maximum);
    field->setSingleStep(step);
    field->setAlignment(Qt::AlignRight);
    return field;
}
