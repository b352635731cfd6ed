#pragma once
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <array>

#include "engine/USubjectFieldSelection.h"
#include "shell/UMainCommands.h"

class TDatabaseSession;

// The buttons in their order on the ribbon bar. Button 15 stands on no bar and is never seen,
// so a click can never take field 15 out of the selection.
inline constexpr std::array<int, 15> SubjectFieldBarOrder = {0, 1, 2,  3,  4,  5,  6, 7,
                                                             8, 9, 10, 11, 12, 14, 13};

// The sixteen subject-field buttons of the ribbon as views of the engine's selection: button
// i is visible when field i is available, down when it is selected, and the buttons work only
// while a dictionary is open.
class TSubjectFieldButtons : public QObject {
    Q_OBJECT
public:
    TSubjectFieldButtons(TSubjectFieldSelection &fields, TDatabaseSession &session,
                         TMainCommands &commands, QObject *parent = nullptr);

    // Captions and hints from the subject-field names.
    void LabelSubjectFieldButtons();
    // The panel that tells which fields narrow the lookups, so that narrowed results are
    // never a riddle.
    void ShowSelectionIn(QLabel &panel);
    // "Vybrané obory: Lékařský, Právní" while some fields are chosen and not all; else empty.
    QString SelectionText() const;

    bool ButtonVisible(int button) const;
    bool ButtonDown(int button) const;
    bool ButtonsEnabled() const { return buttonsEnabled_; }
    // A click on a button: it toggles, and the buttons that are down become the selection, so
    // field 16, which has no button, leaves it.
    void ToggleButton(int button);

private:
    void SetButtonsEnabled(bool enabled);
    void Show();

    TSubjectFieldSelection &fields_;
    TMainCommands &commands_;
    QPointer<QLabel> selectionPanel_;
    bool buttonsEnabled_ = false;
};
