/*
 * Stores both field sets, keeping availability within fields 0..16 and the selection within the
 * current availability, and emits each new set.
 */
#include "engine/USubjectFieldSelection.h"

void TSubjectFieldSelection::SetAvailableSubjectFields(TSmallSet fields) {
    available_ = fields & AllSubjectFields;
    emit availabilityChanged(available_);
}

void TSubjectFieldSelection::SetSelectedSubjectFields(TSmallSet fields) {
    selected_ = fields & available_;
    emit selectionChanged(selected_);
}
