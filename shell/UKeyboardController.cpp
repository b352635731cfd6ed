/*
 * Builds the check box and the two layout rows for the ribbon and keeps them tied to
 * TKeyboardSettings: a settings change reselects a list, a user's pick writes the setting and
 * moves the focus on, and a language change relabels the rows. The lists stay empty until
 * FillLayoutLists fills them from the installed layouts. SideEntered then switches the input
 * layout from the stored identifiers.
 */
#include "shell/UKeyboardController.h"

#include <QHBoxLayout>

#include "engine/ULanguagePair.h"
#include "engine/ULanguages.h"
#include "engine/USettings.h"

namespace {

// Sits between a layout's name and its identifier in each list entry; KeyboardLayoutEntryId reads
// the identifier back with the same separator, so both uses must agree.
const QString EntrySeparator = QStringLiteral(" | ");

}  // namespace

TKeyboardController::TKeyboardController(TDictionary &engine,
                                         std::unique_ptr<TKeyboardLayouts> layouts, QWidget *parent)
    : QObject(parent),
      engine_(engine),
      keyboard_(engine.Settings().Keyboard()),
      layouts_(std::move(layouts)) {
    const QString caption = QStringLiteral("Přepínat klávesnici");
    AutoChangeKeyboardCheckBox = new QCheckBox(caption, parent);
    AutoChangeKeyboardCheckBox->setObjectName(QStringLiteral("AutoChangeKeyboardCheckBox"));
    AutoChangeKeyboardCheckBox->setToolTip(caption);
    AutoChangeKeyboardCheckBox->setChecked(keyboard_.AutoChangeKB());
    // Check box and setting feed each other; Qt's setChecked emits toggled only on a change, which
    // ends the round trip.
    connect(&keyboard_, &TKeyboardSettings::autoChangeKBChanged, AutoChangeKeyboardCheckBox,
            &QCheckBox::setChecked);
    connect(AutoChangeKeyboardCheckBox, &QCheckBox::toggled, &keyboard_,
            &TKeyboardSettings::SetAutoChangeKB);

    KeyboardLang1Row = MakeRow("KeyboardLang1", KeyboardLang1Label, KeyboardLang1ComboBox, parent);
    KeyboardLang2Row = MakeRow("KeyboardLang2", KeyboardLang2Label, KeyboardLang2ComboBox, parent);
    // activated, not currentIndexChanged: filling and showing a setting are no choice.
    connect(KeyboardLang1ComboBox, &QComboBox::activated, this,
            [this] { ListChosen(*KeyboardLang1ComboBox, &TKeyboardSettings::SetLang1KB); });
    connect(KeyboardLang2ComboBox, &QComboBox::activated, this,
            [this] { ListChosen(*KeyboardLang2ComboBox, &TKeyboardSettings::SetLang2KB); });
    // The list is the receiver context, so the connection ends when the list is destroyed.
    connect(&keyboard_, &TKeyboardSettings::lang1KBChanged, KeyboardLang1ComboBox,
            [this](int id) { ShowSetting(*KeyboardLang1ComboBox, id); });
    connect(&keyboard_, &TKeyboardSettings::lang2KBChanged, KeyboardLang2ComboBox,
            [this](int id) { ShowSetting(*KeyboardLang2ComboBox, id); });

    const TLanguagePair &languages = engine_.Languages();
    // Either identifier change relabels both rows, since they share one width.
    connect(&languages, &TLanguagePair::lang1IdChanged, this,
            &TKeyboardController::ShowLanguageNames);
    connect(&languages, &TLanguagePair::lang2IdChanged, this,
            &TKeyboardController::ShowLanguageNames);
    ShowLanguageNames();
}

QWidget *TKeyboardController::MakeRow(const char *name, QLabel *&label, QComboBox *&list,
                                      QWidget *parent) {
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name) + QStringLiteral("Row"));
    label = new QLabel(row);
    label->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    list = new QComboBox(row);
    list->setObjectName(QLatin1String(name) + QStringLiteral("ComboBox"));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Most names and their identifiers whole; the open list shows the longer ones.
    list->setMinimumContentsLength(24);
    label->setBuddy(list);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    return row;
}

void TKeyboardController::ShowLanguageNames() {
    const TLanguagePair &languages = engine_.Languages();
    KeyboardLang1Label->setText(Languages::Name(languages.Lang1Id()));
    KeyboardLang2Label->setText(Languages::Name(languages.Lang2Id()));
    // Both labels as wide as the wider one, so the two lists line up.
    const int width =
        std::max(KeyboardLang1Label->sizeHint().width(), KeyboardLang2Label->sizeHint().width());
    KeyboardLang1Label->setFixedWidth(width);
    KeyboardLang2Label->setFixedWidth(width);
}

void TKeyboardController::FillLayoutLists() {
    const QStringList entries =
        KeyboardLayoutEntries(layouts_->InstalledKeyboardLayouts(), EntrySeparator);
    for (QComboBox *list : {KeyboardLang1ComboBox, KeyboardLang2ComboBox}) {
        list->clear();
        list->addItems(entries);
    }
    // clear() drops the selection, so each list is reselected from its setting afterwards.
    ShowSetting(*KeyboardLang1ComboBox, keyboard_.Lang1KB());
    ShowSetting(*KeyboardLang2ComboBox, keyboard_.Lang2KB());
}

void TKeyboardController::ShowSetting(QComboBox &list, int languageId) {
    // The first entry whose identifier equals the setting wins; with none, index -1 leaves the
    // list blank rather than showing another layout.
    for (int i = 0; i < list.count(); ++i) {
        if (KeyboardLayoutEntryId(list.itemText(i), EntrySeparator) == languageId) {
            list.setCurrentIndex(i);
            return;
        }
    }
    list.setCurrentIndex(-1);
}

void TKeyboardController::ListChosen(QComboBox &list, void (TKeyboardSettings::*set)(int)) {
    const int id = KeyboardLayoutEntryId(list.currentText(), EntrySeparator);
    // A parsed identifier of 0 changes nothing, neither the setting nor the focus.
    if (id == 0) return;
    (keyboard_.*set)(id);
    if (enterSearchBox_) enterSearchBox_();
}

void TKeyboardController::SideEntered(TLanguageSide side) {
    if (!keyboard_.AutoChangeKB()) return;
    // Only the stored identifier is passed; whether that layout is installed is left to
    // TKeyboardLayouts.
    layouts_->SwitchInputLanguage(side == TLanguageSide::Lang1 ? keyboard_.Lang1KB()
                                                               : keyboard_.Lang2KB());
}
