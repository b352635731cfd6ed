#pragma once
#include <QObject>

#include "common/UUtility.h"

// Subject fields 0..16 as a set.
inline constexpr TSmallSet AllSubjectFields = (1U << (SmallSetMaxElement + 1)) - 1;

// The subject fields present in the open dictionary (availability) and those the user narrows
// lookups to (selection; empty means every field). The selection only ever keeps fields that
// were available when it was set. Main thread only.
class TSubjectFieldSelection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TSmallSet AvailableDicts() const { return available_; }
    TSmallSet SelectedDicts() const { return selected_; }
    // The fields the open dictionary has; the selection is left as it is.
    void SetAvailableSubjectFields(TSmallSet fields);
    // Keeps the available fields of the set and makes them the selection.
    void SetSelectedSubjectFields(TSmallSet fields);

signals:
    void availabilityChanged(TSmallSet fields);
    void selectionChanged(TSmallSet fields);

private:
    TSmallSet available_ = AllSubjectFields;
    TSmallSet selected_ = 0;
};
