#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

#include "engine/UDictionary.h"
#include "engine/UKeyboardSettings.h"
#include "engine/ULanguageSide.h"
#include "services/UKeyboardLayouts.h"

// The keyboard switching of the main window: the ribbon's check box and the two lists of
// installed layouts, one per language of the pair, kept in step with the keyboard settings,
// and the switch itself when the search box or a field of the record editor is entered.
// A list shows the layout whose identifier is exactly the setting's, or none; only the user's
// choice in a list changes the setting.
class TKeyboardController : public QObject {
    Q_OBJECT
public:
    TKeyboardController(TDictionary &engine, std::unique_ptr<TKeyboardLayouts> layouts,
                        QWidget *parent);

    TKeyboardLayouts &Layouts() { return *layouts_; }

    // Refills both lists from the installed layouts: at settings load.
    void FillLayoutLists();
    // A field of the side was entered: with AutoChangeKB on, that side's layout is switched on.
    void SideEntered(TLanguageSide side);
    // Where the focus goes after a choice in a list: the search box.
    void SetSearchBoxEnter(std::function<void()> enter) { enterSearchBox_ = std::move(enter); }

    QCheckBox *AutoChangeKeyboardCheckBox;
    // A list with the language's name beside it, as one ribbon row.
    QWidget *KeyboardLang1Row;
    QWidget *KeyboardLang2Row;
    QLabel *KeyboardLang1Label;
    QLabel *KeyboardLang2Label;
    QComboBox *KeyboardLang1ComboBox;
    QComboBox *KeyboardLang2ComboBox;

private:
    QWidget *MakeRow(const char *name, QLabel *&label, QComboBox *&list, QWidget *parent);
    void ShowLanguageNames();
    void ShowSetting(QComboBox &list, int languageId);
    void ListChosen(QComboBox &list, void (TKeyboardSettings::*set)(int));

    TDictionary &engine_;
    TKeyboardSettings &keyboard_;
    std::unique_ptr<TKeyboardLayouts> layouts_;
    std::function<void()> enterSearchBox_;
};
