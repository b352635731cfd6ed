/*
 * Builds the ribbon's skin row, fills its list from the skin library each time the window is
 * shown, and applies a skin when the user picks one. The picked name goes into the stored
 * properties even when the library cannot apply it.
 */
#include "shell/USkinController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

TSkinController::TSkinController(TStoredProperties &stored, const QString &skinsFolder,
                                 QWidget *window)
    : QObject(window), stored_(stored), library_(skinsFolder) {
    SkinRow = new QWidget(window);
    SkinRow->setObjectName(QStringLiteral("SkinRow"));
    auto *label = new QLabel(QStringLiteral("Skin"), SkinRow);
    SkinBarCombobox = new QComboBox(SkinRow);
    SkinBarCombobox->setObjectName(QStringLiteral("SkinBarCombobox"));
    SkinBarCombobox->setToolTip(QStringLiteral("Změnit celkový vzhled okna slovníku"));
    SkinBarCombobox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(SkinBarCombobox);
    auto *layout = new QHBoxLayout(SkinRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(SkinBarCombobox, 1);
    // activated, not currentIndexChanged: filling the list is no choice.
    connect(SkinBarCombobox, &QComboBox::activated, this,
            [this](int index) { SelectSkinName(SkinBarCombobox->itemText(index)); });
    window->installEventFilter(this);
}

void TSkinController::InitializeSkinList() {
    SkinBarCombobox->clear();
    SkinBarCombobox->addItems(library_.Names());
    // findText gives -1 for a stored name that is not in the list, and index -1 leaves the list
    // with no current item.
    SkinBarCombobox->setCurrentIndex(SkinBarCombobox->findText(stored_.skinName));
}

void TSkinController::SelectSkinName(const QString &name) {
    stored_.skinName = name;
    // When the name cannot be applied, the skin name of default-constructed properties is applied
    // instead, while the name that failed stays stored.
    if (!library_.Apply(name)) library_.Apply(TStoredProperties().skinName);
    SkinBarCombobox->setCurrentIndex(SkinBarCombobox->findText(name));
}

bool TSkinController::eventFilter(QObject *watched, QEvent *event) {
    // Only Show events of the window this controller is parented to refill the list; every event
    // is passed on unchanged.
    if (event->type() == QEvent::Show && watched == parent()) InitializeSkinList();
    return QObject::eventFilter(watched, event);
}
