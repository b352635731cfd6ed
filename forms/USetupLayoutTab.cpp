/*
 * Builds the "Vzhled okna" tab from four groups in two equal columns: the window and communication
 * groups on the left, the tree and toolbar groups on the right. TSetupForm fills and reads
 * stAlwaysOnTop, stMinimizeOnDeactivate, stEditwidth, stShowArticles, stExpandLevel and
 * stUpdateTree. The form's fill and apply code never touches the communication and toolbar-style
 * lists.
 */
#include "forms/USetupLayoutTab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "forms/USetupControls.h"

TSetupLayoutTab::TSetupLayoutTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stTabLayout"));
    auto *window = new QGroupBox(QStringLiteral("Okno slovníku"));
    stAlwaysOnTop =
        MakeSetupCheckBox("stAlwaysOnTop", QStringLiteral("Vždy nahoře (překryvné)"), 320);
    stMinimizeOnDeactivate = MakeSetupCheckBox("stMinimizeOnDeactivate",
                                               QStringLiteral("Při opuštění minimalizovat"), 330);
    // Range 100 to 300 in steps of 10, with no help topic. A stored value below 100, such as 0, is
    // shown as 100.
    stEditwidth = MakeNumberField("stEditwidth", 100, 300, 10);
    auto *windowLayout = new QFormLayout(window);
    windowLayout->addRow(stAlwaysOnTop);
    windowLayout->addRow(stMinimizeOnDeactivate);
    windowLayout->addRow(QStringLiteral("Šířka vyhledávacího pole:"), stEditwidth);

    auto *communication = new QGroupBox(QStringLiteral("Komunikace"));
    stCommunicationLang = new QComboBox;
    NameControl(stCommunicationLang, "stCommunicationLang", 310);
    // This is the list's single item, selected as soon as it is added.
    stCommunicationLang->addItem(QStringLiteral("Česky"));
    (new QVBoxLayout(communication))->addWidget(stCommunicationLang);

    auto *tree = new QGroupBox(QStringLiteral("Treeview"));
    stShowArticles = MakeSetupCheckBox("stShowArticles", QStringLiteral("Zobrazovat členy"), 370);
    // The nesting level runs from 2 to 12 in steps of 1; the spin box shows stored values outside
    // that range as the nearest bound.
    stExpandLevel = MakeNumberField("stExpandLevel", 2, 12, 1, 380);
    stUpdateTree = MakeSetupCheckBox("stUpdateTree", QStringLiteral("Aktualizovat ihned"), 360);
    // The check box is hidden and placed in no layout. The form still copies the update-tree
    // setting through it in both directions.
    stUpdateTree->setVisible(false);
    auto *treeLayout = new QFormLayout(tree);
    // The spin box keeps its size hint instead of stretching across the group.
    treeLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    treeLayout->addRow(stShowArticles);
    treeLayout->addRow(QStringLiteral("Max. úroveň vnoření:"), stExpandLevel);

    auto *bars = new QGroupBox(QStringLiteral("Nástrojové lišty"));
    stToolbarStyleCombo = new QComboBox;
    stToolbarStyleCombo->setObjectName(QStringLiteral("stToolbarStyleCombo"));
    stToolbarStyleCombo->addItems({QStringLiteral("Standardní"), QStringLiteral("Office 2003"),
                                   QStringLiteral("Windows XP")});
    // Index 1 is chosen here, and nothing in the form resets or reads it.
    stToolbarStyleCombo->setCurrentIndex(1);
    (new QVBoxLayout(bars))->addWidget(stToolbarStyleCombo);

    auto *left = new QVBoxLayout;
    left->addWidget(window);
    left->addWidget(communication);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(tree);
    right->addWidget(bars);
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    // Equal stretch factors give the two columns the same share of any extra width.
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}
