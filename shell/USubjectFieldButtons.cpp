#include "shell/USubjectFieldButtons.h"

#include <algorithm>

#include "engine/ULanguages.h"
#include "shell/UPictures.h"

namespace {

bool StandsOnBar(int button) {
    return std::find(SubjectFieldBarOrder.begin(), SubjectFieldBarOrder.end(), button) !=
           SubjectFieldBarOrder.end();
}

}  // namespace

TSubjectFieldButtons::TSubjectFieldButtons(TSubjectFieldSelection &fields, TMainCommands &commands,
                                           QObject *parent)
    : QObject(parent), fields_(fields), commands_(commands) {
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        QAction *button = commands_.SubjectFieldButtons[i];
        button->setIcon(TToolbarImages::Icon(TToolbarImages::SubjectFieldPosition(i)));
        connect(button, &QAction::triggered, this, [this, i] { fields_.ToggleButton(i); });
    }
    connect(&fields_, &TSubjectFieldSelection::availabilityChanged, this,
            &TSubjectFieldButtons::Show);
    connect(&fields_, &TSubjectFieldSelection::selectionChanged, this, &TSubjectFieldButtons::Show);
    connect(&fields_, &TSubjectFieldSelection::buttonsEnabledChanged, this,
            &TSubjectFieldButtons::Show);
    Show();
}

void TSubjectFieldButtons::LabelSubjectFieldButtons() {
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        commands_.SubjectFieldButtons[i]->setText(Languages::SubjectFieldName(i));
        commands_.SubjectFieldButtons[i]->setToolTip(Languages::SubjectFieldName(i));
    }
}

void TSubjectFieldButtons::Show() {
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        QAction *button = commands_.SubjectFieldButtons[i];
        button->setVisible(StandsOnBar(i) && fields_.ButtonVisible(i));
        button->setChecked(fields_.ButtonDown(i));
        button->setEnabled(fields_.ButtonsEnabled());
    }
}
