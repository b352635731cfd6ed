/*
 * Builds the "Vyhledávání" tab from groups for direction, clipboard, word root, keyboard, search
 * delays and history, and fills and reads the two keyboard-layout lists. In each keyboard entry,
 * the first tab-separated section is the text shown. The whole entry is kept as item data, and
 * KeyboardLayoutEntryId takes the language id from it. A check box enables each control that
 * depends on it through toggled. These controls start disabled, matching the boxes' unchecked
 * start.
 */
#include "forms/USetupSearchTab.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "forms/USetupControls.h"
#include "services/UKeyboardLayouts.h"

namespace {

// The same separator the form passes to KeyboardLayoutEntries; an entry split by a different one
// would show wrong text and ids.
const QString EntrySeparator = QStringLiteral("\t");
constexpr int EntryRole = Qt::UserRole;

void FillKeyboardList(QComboBox &list, const QStringList &entries, int languageId) {
    list.clear();
    // Each item shows the entry's first section and stores the whole entry under Qt::UserRole, the
    // role addItem uses for its data.
    for (const QString &entry : entries) list.addItem(entry.section(EntrySeparator, 0, 0), entry);
    // The first entry is chosen by default; an empty list gets -1, meaning no choice.
    list.setCurrentIndex(entries.isEmpty() ? -1 : 0);
    // The entry whose id matches is chosen. With duplicate ids the last match wins; with no match
    // the first entry stays chosen.
    for (int i = 0; i < entries.size(); ++i)
        if (KeyboardLayoutEntryId(entries[i], EntrySeparator) == languageId)
            list.setCurrentIndex(i);
}

QLabel *UnitLabel() {
    // A new label is made on each call, since one widget can stand in only one place of a layout.
    return new QLabel(QStringLiteral("ms"));
}

}  // namespace

TSetupSearchTab::TSetupSearchTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stTabSearching"));
    // Both items start with empty text; FillSearchTab sets them to the direction titles.
    stDirection = new TRadioGroup(QStringLiteral("Slovník"), {QString(), QString()});
    NameControl(stDirection, "stDirection", 230);

    auto *clipboard = new QGroupBox(QStringLiteral("Schránka Windows"));
    stAutoFromClipboard =
        MakeSetupCheckBox("stAutoFromClipboard", QStringLiteral("Automaticky ze schránky"), 190);
    stAutoIntoClipboard =
        MakeSetupCheckBox("stAutoIntoClipboard", QStringLiteral("Automaticky do schránky"), 200);
    auto *clipboardLayout = new QVBoxLayout(clipboard);
    clipboardLayout->addWidget(stAutoFromClipboard);
    clipboardLayout->addWidget(stAutoIntoClipboard);

    // The two items, at indexes 0 and 1, stand for word-root values 1 and 2 in the form's fill and
    // apply code.
    stWordRoot = new TRadioGroup(QStringLiteral("Hledej základ"),
                                 {QStringLiteral("Vlevo (LT)"), QStringLiteral("Vpravo (RT)")}, 2);
    NameControl(stWordRoot, "stWordRoot", 210);
    stIgnoreDiacritics = MakeSetupCheckBox("stIgnoreDiacritics", QStringLiteral("Bez diakritiky"));
    stIgnoreDiacritics->setToolTip(QStringLiteral("„dum“ najde i „dům“, „cafe“ i „café“"));

    auto *left = new QVBoxLayout;
    left->addWidget(stDirection);
    left->addWidget(clipboard);
    left->addWidget(stWordRoot);
    left->addWidget(stIgnoreDiacritics);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(MakeKeyboardGroup());
    right->addWidget(MakeSearchGroup());
    right->addWidget(MakeHistoryGroup());
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

QWidget *TSetupSearchTab::MakeKeyboardGroup() {
    auto *group = new QGroupBox(QStringLiteral("Klávesnice"));
    stAutoChangeKB =
        MakeSetupCheckBox("stAutoChangeKB", QStringLiteral("Automaticky nastavit"), 240);
    stLang1KBLabel = new QLabel;
    stLang1KBLabel->setObjectName(QStringLiteral("stLang1KBLabel"));
    stLang1KBComboBox = new QComboBox;
    stLang1KBComboBox->setObjectName(QStringLiteral("stLang1KBComboBox"));
    stLang2KBLabel = new QLabel;
    stLang2KBLabel->setObjectName(QStringLiteral("stLang2KBLabel"));
    stLang2KBComboBox = new QComboBox;
    stLang2KBComboBox->setObjectName(QStringLiteral("stLang2KBComboBox"));
    // Both lists start disabled and follow stAutoChangeKB. The form's check of that box on a fill
    // enables them.
    for (QComboBox *list : {stLang1KBComboBox, stLang2KBComboBox}) {
        // The width is sized for 16 characters, so long layout names do not widen the dialog.
        list->setMinimumContentsLength(16);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setEnabled(false);
        connect(stAutoChangeKB, &QCheckBox::toggled, list, &QWidget::setEnabled);
    }
    stLang1KBLabel->setBuddy(stLang1KBComboBox);
    stLang2KBLabel->setBuddy(stLang2KBComboBox);
    auto *layout = new QGridLayout(group);
    layout->addWidget(stAutoChangeKB, 0, 0, 1, 2);
    layout->addWidget(stLang1KBLabel, 1, 0);
    layout->addWidget(stLang1KBComboBox, 1, 1);
    layout->addWidget(stLang2KBLabel, 2, 0);
    layout->addWidget(stLang2KBComboBox, 2, 1);
    layout->setColumnStretch(1, 1);
    return group;
}

QWidget *TSetupSearchTab::MakeSearchGroup() {
    auto *group = new QGroupBox(QStringLiteral("Hledání"));
    stIncrementalSearch =
        MakeSetupCheckBox("stIncrementalSearch", QStringLiteral("Automaticky spustit po:"), 250);
    stIncrementalSearchDelay = MakeNumberField("stIncrementalSearchDelay", 100, 9000, 100);
    stAfterSearchSelect =
        MakeSetupCheckBox("stAfterSearchSelect", QStringLiteral("Automaticky označit po:"), 260);
    stAfterSearchSelectDelay = MakeNumberField("stAfterSearchSelectDelay", 1000, 32000, 500);
    auto *layout = new QGridLayout(group);
    int row = 0;
    for (auto [box, field] : {std::pair{stIncrementalSearch, stIncrementalSearchDelay},
                              std::pair{stAfterSearchSelect, stAfterSearchSelectDelay}}) {
        // A check box, not a label, stands before the field: it lends the field its words.
        field->setAccessibleName(box->text().remove(QLatin1Char(':')));
        field->setAccessibleDescription(QStringLiteral("milisekund"));
        // Each delay field starts disabled and is enabled only while its check box is ticked.
        field->setEnabled(false);
        connect(box, &QCheckBox::toggled, field, &QWidget::setEnabled);
        layout->addWidget(box, row, 0);
        layout->addWidget(field, row, 1);
        // Column 2 holds the "ms" unit after each field; only column 0, the check boxes,
        // stretches.
        layout->addWidget(UnitLabel(), row, 2);
        ++row;
    }
    layout->setColumnStretch(0, 1);
    return group;
}

QWidget *TSetupSearchTab::MakeHistoryGroup() {
    auto *group = new QGroupBox(QStringLiteral("Historie"));
    // The history sizes are 10 to 200 stored entries in steps of 10, and 10 to 90 shown entries in
    // steps of 2.
    stHistoryMax = MakeNumberField("stHistoryMax", 10, 200, 10, 290);
    stHistoryShown = MakeNumberField("stHistoryShown", 10, 90, 2, 300);
    auto *layout = new QFormLayout(group);
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addRow(QStringLiteral("Uložit:"), stHistoryMax);
    layout->addRow(QStringLiteral("Zobrazit:"), stHistoryShown);
    return group;
}

// The same entries fill both lists, and each list gets its own preselected language id.
void TSetupSearchTab::ShowKeyboardLayouts(const QStringList &entries, int lang1KB, int lang2KB) {
    FillKeyboardList(*stLang1KBComboBox, entries, lang1KB);
    FillKeyboardList(*stLang2KBComboBox, entries, lang2KB);
}

bool TSetupSearchTab::ChosenKeyboardLayout(const QComboBox &list, int &languageId) {
    // When no item is chosen, languageId is left untouched and false tells the caller to keep the
    // stored layout.
    if (list.currentIndex() < 0) return false;
    // The id is read from the full entry kept as item data, not from the shown text, which holds
    // only the first section.
    languageId = KeyboardLayoutEntryId(list.currentData(EntryRole).toString(), EntrySeparator);
    return true;
}
