/*
 * Builds the speech tab: one group box holding two uncaptioned language check boxes, a character
 * list and five option check boxes as form rows, above a stretch. Each control gets its object
 * name and a number through the USetupControls helpers, and the dialog fills and reads the public
 * fields.
 */
#include "forms/USetupSpeechTab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "forms/USetupControls.h"

TSetupSpeechTab::TSetupSpeechTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stTabAgent"));
    auto *group = new QGroupBox(QStringLiteral("Animace/výslovnost"));
    stLang1Say = MakeSetupCheckBox("stLang1Say", QString(), 520);
    stLang2Say = MakeSetupCheckBox("stLang2Say", QString(), 530);
    stCharacterName = new QComboBox;
    NameControl(stCharacterName, "stCharacterName", 540);
    // The character list holds just these five names in this order, and a plain combo box is not
    // editable, so a chosen name is always one of them.
    stCharacterName->addItems({QStringLiteral("Peedy"), QStringLiteral("Genie"),
                               QStringLiteral("Claude"), QStringLiteral("Merlin"),
                               QStringLiteral("Robby")});
    stSoundEffects = MakeSetupCheckBox("stSoundEffects", QStringLiteral("Zvukové efekty"), 550);
    stPlayGreetings = MakeSetupCheckBox("stPlayGreetings", QStringLiteral("Pozdrav"), 560);
    stShowBalloon = MakeSetupCheckBox("stShowBalloon", QStringLiteral("Zobrazit text"), 570);
    stShowGesture = MakeSetupCheckBox("stShowGesture", QStringLiteral("Ukazovat"), 580);
    stFollowText = MakeSetupCheckBox("stFollowText", QStringLiteral("Sledovat text"), 590);

    auto *groupLayout = new QFormLayout(group);
    // FieldsStayAtSizeHint keeps the character list at its natural width instead of stretching it
    // across the tab.
    groupLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    groupLayout->addRow(stLang1Say);
    groupLayout->addRow(stLang2Say);
    groupLayout->addRow(QStringLiteral("Postavička:"), stCharacterName);
    // A check box added as a single row spans both form columns, so these line up with the two
    // language boxes above.
    for (QCheckBox *box :
         {stSoundEffects, stPlayGreetings, stShowBalloon, stShowGesture, stFollowText})
        groupLayout->addRow(box);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    // The stretch takes the leftover height so the group stays at the top of the tab.
    layout->addStretch();
}
