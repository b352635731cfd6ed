/*
 * Builds the "Aplikace" tab: a caption group, where a check box enables the two title fields
 * beside a language-pair picture, and a database group with a read-only path, a read-only check
 * box and a properties button. The constructor only creates and arranges the widgets.
 * TSetupForm::FillApplicationTab sets the labels' texts, the fields' values and the picture, and
 * TSetupForm::ApplySettings reads the check boxes and titles back.
 */
#include "forms/USetupApplicationTab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "forms/USetupControls.h"
#include "widgets/UPictures.h"

TSetupApplicationTab::TSetupApplicationTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stTabApplication"));
    auto *title = new QGroupBox(QStringLiteral("Titulek"));
    stChangeTitle = MakeSetupCheckBox(
        "stChangeTitle", QStringLiteral("Používat změnu titulku při změně jazyka"), 480);
    // Left without text here; the form gives each label its direction title followed by ":".
    stLang1Label = new QLabel;
    stLang1Label->setObjectName(QStringLiteral("stLang1Label"));
    stLang1Title = new QLineEdit;
    NameControl(stLang1Title, "stLang1Title", 500);
    stLang2Label = new QLabel;
    stLang2Label->setObjectName(QStringLiteral("stLang2Label"));
    stLang2Title = new QLineEdit;
    NameControl(stLang2Title, "stLang2Title", 510);
    stLangIconImage = new QLabel;
    stLangIconImage->setObjectName(QStringLiteral("stLangIconImage"));
    // The label gets a fixed square of the pair-image size, so setting the pixmap later does not
    // move the grid.
    stLangIconImage->setFixedSize(TLangCombImages::Size, TLangCombImages::Size);
    // The fields start disabled to match the box's unchecked start. toggled then keeps them in
    // step, also when FillControls checks the box.
    for (QLineEdit *field : {stLang1Title, stLang2Title}) {
        field->setEnabled(false);
        connect(stChangeTitle, &QCheckBox::toggled, field, &QWidget::setEnabled);
    }
    // With a buddy set, a mnemonic in the label's text moves the focus to its field.
    stLang1Label->setBuddy(stLang1Title);
    stLang2Label->setBuddy(stLang2Title);
    auto *titleLayout = new QGridLayout(title);
    titleLayout->addWidget(stChangeTitle, 0, 0, 1, 2);
    // The picture spans rows 0 to 2 of column 2, at the top right, beside the check box and both
    // title rows.
    titleLayout->addWidget(stLangIconImage, 0, 2, 3, 1, Qt::AlignTop | Qt::AlignRight);
    titleLayout->addWidget(stLang1Label, 1, 0);
    titleLayout->addWidget(stLang1Title, 1, 1);
    titleLayout->addWidget(stLang2Label, 2, 0);
    titleLayout->addWidget(stLang2Title, 2, 1);
    // Only the field column stretches, so the title fields take the spare width.
    titleLayout->setColumnStretch(1, 1);

    auto *database = new QGroupBox(QStringLiteral("Databáze"));
    // This text stays until a session reports a non-empty original name, because
    // FillApplicationTab skips empty names. Plain-text format keeps a name from being read as rich
    // text.
    stOriginalDatabaseName = new QLabel(QStringLiteral("<neznámá>"));
    stOriginalDatabaseName->setObjectName(QStringLiteral("stOriginalDatabaseName"));
    stOriginalDatabaseName->setTextFormat(Qt::PlainText);
    stDataSource = new QLineEdit;
    NameControl(stDataSource, "stDataSource", 490);
    // The path is shown, not edited; ApplySettings never reads this field.
    stDataSource->setReadOnly(true);
    stDatabaseFileReadOnly =
        MakeSetupCheckBox("stDatabaseFileReadOnly", QStringLiteral("&Jen pro čtení"));
    // Shown for information: the Tab key passes it by, its mnemonic reaches it.
    stDatabaseFileReadOnly->setFocusPolicy(Qt::ClickFocus);
    // TSetupForm connects the click to the properties box, and enables the button only while a
    // dictionary is open.
    Button1 = new QPushButton(QStringLiteral("Vlastnosti databáze..."));
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *databaseLayout = new QGridLayout(database);
    databaseLayout->addWidget(stOriginalDatabaseName, 0, 0, 1, 2);
    databaseLayout->addWidget(stDataSource, 1, 0, 1, 2);
    databaseLayout->addWidget(stDatabaseFileReadOnly, 2, 0);
    databaseLayout->addWidget(Button1, 2, 1, Qt::AlignRight);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(database);
    layout->addStretch();
}
