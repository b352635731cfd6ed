/*
 * Shows one checkable line for each available subject field and turns the ticked lines back into a
 * set of fields. Each line stores its field number under FieldRole. TickedSubjectFields therefore
 * reads field numbers rather than row positions, which differ as soon as a field is unavailable.
 * The two buttons tick or untick every line at once.
 */
#include "forms/USetupDictionariesTab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/ULanguages.h"
#include "forms/USetupControls.h"
#include "widgets/UPictures.h"

namespace {

// The item data role under which each line keeps its subject field number.
constexpr int FieldRole = Qt::UserRole;

}  // namespace

TSetupDictionariesTab::TSetupDictionariesTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stTabDictionaries"));
    DictionariesListView = new QListWidget;
    NameControl(DictionariesListView, "DictionariesListView", 470);
    DictionariesListView->setIconSize(QSize(TToolbarImages::Size, TToolbarImages::Size));
    DictionariesListView->setUniformItemSizes(true);
    // No label stands beside the list; the tab's caption alone does not say what is ticked.
    DictionariesListView->setAccessibleName(QStringLiteral("Prohledávané obory"));
    SelectAllButton = new QPushButton(QStringLiteral("Všechny"));
    SelectAllButton->setObjectName(QStringLiteral("SelectAllButton"));
    SelectNoneButton = new QPushButton(QStringLiteral("Žádný"));
    SelectNoneButton->setObjectName(QStringLiteral("SelectNoneButton"));
    connect(SelectAllButton, &QPushButton::clicked, this, [this] { TickAll(true); });
    connect(SelectNoneButton, &QPushButton::clicked, this, [this] { TickAll(false); });

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(SelectAllButton);
    buttons->addWidget(SelectNoneButton);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(DictionariesListView, 1);
    layout->addLayout(buttons);
}

void TSetupDictionariesTab::ShowSubjectFields(TSmallSet available, TSmallSet selected) {
    // The list is cleared first, because the form calls this on every show and after every
    // "Použít"; otherwise each call would add the lines again.
    DictionariesListView->clear();
    for (int field = 0; field < SubjectFieldCount; ++field) {
        // Unavailable fields get no line. For example, available {0, 2} gives row 0 for field 0
        // and row 1 for field 2.
        if (!SetContains(available, field)) continue;
        auto *line =
            new QListWidgetItem(TToolbarImages::Icon(TToolbarImages::SubjectFieldPosition(field)),
                                Languages::SubjectFieldName(field), DictionariesListView);
        line->setData(FieldRole, field);
        // ItemIsEditable is left out, so the user can tick a line but not rename it.
        line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        line->setCheckState(SetContains(selected, field) ? Qt::Checked : Qt::Unchecked);
    }
}

TSmallSet TSetupDictionariesTab::TickedSubjectFields() const {
    // Starts empty, so an empty list or no ticked line gives the empty set 0.
    TSmallSet fields = 0;
    for (int row = 0; row < DictionariesListView->count(); ++row) {
        const QListWidgetItem *line = DictionariesListView->item(row);
        if (line->checkState() == Qt::Checked)
            fields = SetWith(fields, line->data(FieldRole).toInt());
    }
    return fields;
}

void TSetupDictionariesTab::TickAll(bool ticked) {
    // Only the check states change; nothing reaches the settings until OK or "Použít".
    for (int row = 0; row < DictionariesListView->count(); ++row)
        DictionariesListView->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}
