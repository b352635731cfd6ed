/*
 * Holds the availability and selection sets of subject fields and emits a signal on every set,
 * even when the value is unchanged. ToggleButton builds a new selection from the buttons and
 * passes it through SetSelectedSubjectFields, which clips it to the available fields.
 */
#include "settings/USubjectFieldSelection.h"

namespace {

// Bits 0..15, one per button: with 16 buttons this is 0xFFFF, which leaves out bit 16.
constexpr TSmallSet ButtonFields = (1U << SubjectFieldButtonCount) - 1;

bool IsButton(int button) {
    return button >= 0 && button < SubjectFieldButtonCount;
}

}  // namespace

void TSubjectFieldSelection::SetAvailableSubjectFields(TSmallSet fields) {
    available_ = fields & AllSubjectFields;
    emit availabilityChanged(available_);
}

void TSubjectFieldSelection::SetSelectedSubjectFields(TSmallSet fields) {
    selected_ = fields & available_;
    emit selectionChanged(selected_);
}

bool TSubjectFieldSelection::ButtonVisible(int button) const {
    return IsButton(button) && SetContains(available_, button);
}

bool TSubjectFieldSelection::ButtonDown(int button) const {
    return IsButton(button) && SetContains(selected_, button);
}

void TSubjectFieldSelection::SetButtonsEnabled(bool enabled) {
    buttonsEnabled_ = enabled;
    emit buttonsEnabledChanged(enabled);
}

void TSubjectFieldSelection::ToggleButton(int button) {
    if (!buttonsEnabled_ || !IsButton(button)) return;
    // With fields 3 and 16 selected, a click on button 5 gives {3, 5}: field 16 is masked out
    // before the toggle.
    SetSelectedSubjectFields((selected_ & ButtonFields) ^ (1U << button));
}
