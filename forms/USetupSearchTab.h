#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

#include "forms/URadioGroup.h"

// The settings dialog's tab "Vyhledávání": direction, clipboard, word root, accents, keyboard
// layouts, automatic search and history. The dialog fills and applies the controls; the tab only
// enables the fields that belong to a check box.
class TSetupSearchTab : public QWidget {
    Q_OBJECT
public:
    explicit TSetupSearchTab(QWidget *parent = nullptr);

    // Shows the names of the entries (name, tab, identifier); the first entry is chosen, then
    // the last one whose identifier is exactly the given one.
    void ShowKeyboardLayouts(const QStringList &entries, int lang1KB, int lang2KB);
    // The identifier of the chosen layout; false when the list has none chosen.
    static bool ChosenKeyboardLayout(const QComboBox &list, int &languageId);

    TRadioGroup *stDirection;
    QCheckBox *stAutoFromClipboard;
    QCheckBox *stAutoIntoClipboard;
    TRadioGroup *stWordRoot;
    QCheckBox *stIgnoreDiacritics;
    QCheckBox *stAutoChangeKB;
    QLabel *stLang1KBLabel;
    QComboBox *stLang1KBComboBox;
    QLabel *stLang2KBLabel;
    QComboBox *stLang2KBComboBox;
    QCheckBox *stIncrementalSearch;
    QSpinBox *stIncrementalSearchDelay;
    QCheckBox *stAfterSearchSelect;
    QSpinBox *stAfterSearchSelectDelay;
    QSpinBox *stHistoryMax;
    QSpinBox *stHistoryShown;

private:
    QWidget *MakeKeyboardGroup();
    QWidget *MakeSearchGroup();
    QWidget *MakeHistoryGroup();
};
