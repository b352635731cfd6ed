#pragma once
#include <QObject>

#include "settings/USubjectFieldSelection.h"
#include "shell/UMainCommands.h"

// The sixteen subject-field buttons of the ribbon as views of the engine's selection: visible
// when the field is available, down when it is selected, usable while a dictionary is open.
class TSubjectFieldButtons : public QObject {
    Q_OBJECT
public:
    TSubjectFieldButtons(TSubjectFieldSelection &fields, TMainCommands &commands,
                         QObject *parent = nullptr);

    // Captions and hints from the subject-field names.
    void LabelSubjectFieldButtons();

private:
    void Show();

    TSubjectFieldSelection &fields_;
    TMainCommands &commands_;
};
