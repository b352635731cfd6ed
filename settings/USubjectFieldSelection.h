#pragma once
#include <QObject>
#include <array>

#include "common/UUtility.h"

// Subject fields 0..16 as a set.
inline constexpr TSmallSet AllSubjectFields = (1U << (SmallSetMaxElement + 1)) - 1;
// Fields 0..15 have a ribbon button each; field 16 has none.
inline constexpr int SubjectFieldButtonCount = 16;
// The buttons in their order on the ribbon bar. Button 15 stands on no bar and is never seen,
// so a click can never take field 15 out of the selection.
inline constexpr std::array<int, 15> SubjectFieldBarOrder = {0, 1, 2,  3,  4,  5,  6, 7,
                                                             8, 9, 10, 11, 12, 14, 13};

// The subject fields present in the open dictionary (availability) and those the user narrows
// lookups to (selection; empty means every field), with the state of the ribbon buttons:
// button i is visible when field i is available and down when it is selected. The selection
// only ever keeps fields that were available when it was set. Main thread only.
class TSubjectFieldSelection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TSmallSet AvailableDicts() const { return available_; }
    TSmallSet SelectedDicts() const { return selected_; }
    // Shows exactly the buttons of the given fields; the selection is left as it is.
    void SetAvailableSubjectFields(TSmallSet fields);
    // Keeps the available fields of the set and makes them the selection.
    void SetSelectedSubjectFields(TSmallSet fields);

    bool ButtonVisible(int button) const;
    bool ButtonDown(int button) const;
    // The buttons work only while a dictionary is open.
    bool ButtonsEnabled() const { return buttonsEnabled_; }
    void SetButtonsEnabled(bool enabled);
    // A click on a button: it toggles, and the buttons that are down become the selection, so
    // field 16, which has no button, leaves it.
    void ToggleButton(int button);

signals:
    void availabilityChanged(TSmallSet fields);
    void selectionChanged(TSmallSet fields);
    void buttonsEnabledChanged(bool enabled);

private:
    TSmallSet available_ = AllSubjectFields;
    TSmallSet selected_ = 0;
    bool buttonsEnabled_ = false;
};
