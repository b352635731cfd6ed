/*
 * Keeps the subject-field commands in step with the engine's field selection and with the
 * session's open state. Every change of availability, selection or open state runs Show, which
 * sets each command's visibility, check mark and enabled state and refreshes the selection panel.
 * A click flips one button's bit and writes back only the bits that have buttons.
 */
#include "shell/USubjectFieldButtons.h"

#include <algorithm>

#include "engine/ULanguages.h"
#include "engine/USession.h"
#include "widgets/UGuardedApplication.h"
#include "widgets/UPictures.h"

namespace {

// Mask of the fields that have buttons: a count n gives bits 0 to n−1, so sixteen buttons give
// bits 0 to 15.
constexpr TSmallSet ButtonFields = (1U << SubjectFieldButtonCount) - 1;

bool IsButton(int button) {
    return button >= 0 && button < SubjectFieldButtonCount;
}

// Linear search of the bar order; a button missing from it is never made visible.
bool StandsOnBar(int button) {
    return std::find(SubjectFieldBarOrder.begin(), SubjectFieldBarOrder.end(), button) !=
           SubjectFieldBarOrder.end();
}

}  // namespace

TSubjectFieldButtons::TSubjectFieldButtons(TSubjectFieldSelection &fields,
                                           TDatabaseSession &session, TMainCommands &commands,
                                           QObject *parent)
    : QObject(parent),
      fields_(fields),
      commands_(commands),
      buttonsEnabled_(session.IsDictionaryOpen()) {
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        QAction *button = commands_.SubjectFieldButtons[i];
        button->setIcon(TToolbarImages::Icon(TToolbarImages::SubjectFieldPosition(i)));
        OnCommand(button, this, [this, i] { ToggleButton(i); });
    }
    connect(&fields_, &TSubjectFieldSelection::availabilityChanged, this,
            &TSubjectFieldButtons::Show);
    connect(&fields_, &TSubjectFieldSelection::selectionChanged, this, &TSubjectFieldButtons::Show);
    connect(&session, &TDatabaseSession::openStateChanged, this,
            &TSubjectFieldButtons::SetButtonsEnabled);
    Show();
}

void TSubjectFieldButtons::LabelSubjectFieldButtons() {
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        commands_.SubjectFieldButtons[i]->setText(Languages::SubjectFieldName(i));
        commands_.SubjectFieldButtons[i]->setToolTip(Languages::SubjectFieldName(i));
    }
}

bool TSubjectFieldButtons::ButtonVisible(int button) const {
    return IsButton(button) && SetContains(fields_.AvailableDicts(), button);
}

bool TSubjectFieldButtons::ButtonDown(int button) const {
    return IsButton(button) && SetContains(fields_.SelectedDicts(), button);
}

void TSubjectFieldButtons::ToggleButton(int button) {
    if (!buttonsEnabled_ || !IsButton(button)) return;
    // The mask keeps only fields that have a button, then XOR flips the clicked one. For example,
    // with sixteen buttons, selected bits 1 and 16 and a click on 3 give bits 1 and 3.
    fields_.SetSelectedSubjectFields((fields_.SelectedDicts() & ButtonFields) ^ (1U << button));
}

void TSubjectFieldButtons::SetButtonsEnabled(bool enabled) {
    buttonsEnabled_ = enabled;
    Show();
}

void TSubjectFieldButtons::ShowSelectionIn(QLabel &panel) {
    selectionPanel_ = &panel;
    Show();
}

QString TSubjectFieldButtons::SelectionText() const {
    const TSmallSet selected = fields_.SelectedDicts();
    // Empty when nothing is selected or the selection equals the available fields; a selection
    // that includes unavailable fields counts as narrowed.
    if (selected == 0 || selected == fields_.AvailableDicts()) return {};
    QStringList names;
    // Walks every possible field of the set, not only those with buttons, so fields without
    // buttons are named too.
    for (int field = 0; field <= SmallSetMaxElement; ++field) {
        if (SetContains(selected, field)) names << Languages::SubjectFieldName(field);
    }
    return QStringLiteral("Vybrané obory: ") + names.join(QStringLiteral(", "));
}

void TSubjectFieldButtons::Show() {
    if (selectionPanel_) selectionPanel_->setText(SelectionText());
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        QAction *button = commands_.SubjectFieldButtons[i];
        // Visible only when the button stands on the bar and its field is available; the check
        // mark and enabled state are set regardless.
        button->setVisible(StandsOnBar(i) && ButtonVisible(i));
        button->setChecked(ButtonDown(i));
        button->setEnabled(buttonsEnabled_);
    }
}
