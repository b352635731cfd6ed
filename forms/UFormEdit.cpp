/*
 * Builds the record editor from two group boxes: the pair's fields with OK, Storno and Nápověda,
 * and the report's description with its own save button. Each filtered field reports on focus
 * which language side it counts as. A shared change handler enables OK and, with the auto-save box
 * ticked, fills in the report description. LoadPair raises a loading flag so its own writes are
 * not counted as edits, and Values reads the fields back with the subject field as loaded. Each
 * closing button ends exec with its own TEditResult code, which Run returns.
 */
#include "forms/UFormEdit.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/ULanguages.h"
#include "widgets/UHelpContext.h"

namespace {

// First item of each article box; ArticleOf turns it back into an empty article, so this text is
// never handed out as an article.
const QString NoArticle = QStringLiteral("<bez členu>");
const QStringList Articles = {QStringLiteral("m"), QStringLiteral("f"), QStringLiteral("n"),
                              QStringLiteral("mn"), QStringLiteral("fn")};
// What the term and key columns of the dictionary file hold.
constexpr int TermLength = 255;
constexpr int KeyLength = 50;
// The profession list holds subject fields 0 to 14; LoadPair leaves a higher field unselected but
// still keeps it in field_.
constexpr int ListedSubjectFields = 15;
// Used both as the dialog's help context and as the topic the Nápověda button sends.
constexpr int HelpTopic = 115;

// The placeholder item gives an empty string; any other item is returned as its text.
QString ArticleOf(const QComboBox &box) {
    return box.currentText() == NoArticle ? QString() : box.currentText();
}

// An article the list lacks, including an empty one, makes findText return -1, which max turns
// into index 0, the placeholder. Example: "mn" selects index 4; an unknown "x" selects "<bez
// členu>".
void SelectArticle(QComboBox &box, const QString &article) {
    box.setCurrentIndex(std::max(0, box.findText(article)));
}

// The label is tied to its field as its buddy; the layout it is added to gives it a parent.
QLabel *BuddyLabel(const QString &text, QWidget *buddy) {
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// The pair group must be built before the focus call, because it creates editLang1_.
TFormEdit::TFormEdit(int lang1Id, int lang2Id, bool autoSaveAsError, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormEdit"));
    SetHelpContext(this, HelpTopic);
    setWindowTitle(QStringLiteral("User dictionary entry"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MakePairGroup(lang1Id, lang2Id));
    layout->addWidget(MakeReportGroup(autoSaveAsError));
    // The dialog keeps its layout's size; after ShowPairOnly hides the report group, it shrinks to
    // the pair group.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    editLang1_->setFocus();
}

QGroupBox *TFormEdit::MakePairGroup(int lang1Id, int lang2Id) {
    groupBox1_ = new QGroupBox(QStringLiteral("Výraz"), this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    editLang1_ = MakeEdit("EditLang1", TermLength);
    editArticle1_ = MakeArticleBox("EditArticle1");
    editKey1_ = MakeEdit("EditKey1", KeyLength);
    editLang2_ = MakeEdit("EditLang2", TermLength);
    editArticle2_ = MakeArticleBox("EditArticle2");
    editKey2_ = MakeEdit("EditKey2", KeyLength);
    // The comment is capped at KeyLength, 50 characters, like the keys.
    editComment_ = MakeEdit("EditComment", KeyLength);
    editProfession_ = new QComboBox;
    editProfession_->setObjectName(QStringLiteral("EditProfession"));
    for (int field = 0; field < ListedSubjectFields; ++field)
        editProfession_->addItem(Languages::SubjectFieldName(field));
    // Disabled, so the user cannot pick another field; Values returns field_, not the box's index.
    editProfession_->setEnabled(false);
    // The filter emits sideEntered when this box gets focus; the box counts as side 1.
    editProfession_->installEventFilter(this);
    connect(editProfession_, &QComboBox::currentIndexChanged, this, &TFormEdit::FieldChanged);

    // Both rows show the same captions; the description says whose language a field holds.
    const QString lang1 = Languages::Name(lang1Id);
    const QString lang2 = Languages::Name(lang2Id);
    editKey1_->setAccessibleDescription(lang1);
    editKey2_->setAccessibleDescription(lang2);
    editArticle1_->setAccessibleDescription(QStringLiteral("Člen – ") + lang1);
    editArticle2_->setAccessibleDescription(QStringLiteral("Člen – ") + lang2);

    auto *lang1Label = BuddyLabel(lang1, editLang1_);
    lang1Label->setObjectName(QStringLiteral("Lang1Label"));
    auto *lang2Label = BuddyLabel(lang2, editLang2_);
    lang2Label->setObjectName(QStringLiteral("Lang2Label"));

    auto *fields = new QGridLayout;
    fields->addWidget(lang1Label, 0, 0);
    fields->addWidget(editLang1_, 0, 1);
    fields->addWidget(editArticle1_, 0, 2);
    fields->addWidget(BuddyLabel(QStringLiteral("K heslu:"), editKey1_), 0, 3);
    fields->addWidget(editKey1_, 0, 4);
    fields->addWidget(lang2Label, 1, 0);
    fields->addWidget(editLang2_, 1, 1);
    fields->addWidget(editArticle2_, 1, 2);
    fields->addWidget(BuddyLabel(QStringLiteral("K heslu:"), editKey2_), 1, 3);
    fields->addWidget(editKey2_, 1, 4);
    fields->addWidget(BuddyLabel(QStringLiteral("Poznámka:"), editComment_), 2, 0);
    fields->addWidget(editComment_, 2, 1, 1, 4);
    fields->addWidget(BuddyLabel(QStringLiteral("Obor:"), editProfession_), 3, 0);
    fields->addWidget(editProfession_, 3, 1);
    fields->setColumnMinimumWidth(1, 220);
    fields->setColumnMinimumWidth(4, 120);

    button1_ = new QPushButton(QStringLiteral("OK"));
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setDefault(true);
    // OK starts disabled and only FieldChanged enables it, so an untouched pair cannot be
    // confirmed.
    button1_->setEnabled(false);
    auto *button2 = new QPushButton(QStringLiteral("Storno"));
    button2->setObjectName(QStringLiteral("Button2"));
    auto *button4 = new QPushButton(QStringLiteral("Nápověda"));
    button4->setObjectName(QStringLiteral("Button4"));
    // Each button ends exec with its own code, and Run casts the code back. Report is one above
    // Accepted, so the three codes stay distinct.
    connect(button1_, &QPushButton::clicked, this, [this] { done(int(TEditResult::Ok)); });
    connect(button2, &QPushButton::clicked, this, [this] { done(int(TEditResult::Cancel)); });
    // Help does not close the dialog; the topic goes to whatever handles helpRequested.
    connect(button4, &QPushButton::clicked, this, [this] { emit helpRequested(HelpTopic); });
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(button1_);
    buttons->addWidget(button2);
    buttons->addWidget(button4);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(groupBox1_);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    return groupBox1_;
}

QGroupBox *TFormEdit::MakeReportGroup(bool autoSaveAsError) {
    groupBox2_ = new QGroupBox(QStringLiteral("Uložit do chybovníku"), this);
    groupBox2_->setObjectName(QStringLiteral("GroupBox2"));
    // -1 sets no length limit, and MakeEdit connects no change signal for this field by its name.
    editErrorDescription_ = MakeEdit("EditErrorDescription", -1);
    autoSaveAsError_ = new QCheckBox(QStringLiteral("Uložit automaticky při změně záznamu"));
    autoSaveAsError_->setObjectName(QStringLiteral("AutoSaveAsError"));
    autoSaveAsError_->setChecked(autoSaveAsError);
    auto *button3 = new QPushButton(QStringLiteral("Uložit"));
    button3->setObjectName(QStringLiteral("Button3"));
    // Storing the report closes the dialog like OK, but with the Report code; nothing is written
    // here.
    connect(button3, &QPushButton::clicked, this, [this] { done(int(TEditResult::Report)); });

    auto *layout = new QGridLayout(groupBox2_);
    layout->addWidget(BuddyLabel(QStringLiteral("Popis chyby:"), editErrorDescription_), 0, 0);
    layout->addWidget(editErrorDescription_, 0, 1);
    layout->addWidget(button3, 0, 2);
    layout->addWidget(autoSaveAsError_, 1, 1, 1, 2);
    return groupBox2_;
}

QComboBox *TFormEdit::MakeArticleBox(const char *name) {
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItem(NoArticle);
    box->addItems(Articles);
    // Article boxes take part in focus tracking and change detection like the line edits.
    box->installEventFilter(this);
    connect(box, &QComboBox::currentIndexChanged, this, &TFormEdit::FieldChanged);
    return box;
}

QLineEdit *TFormEdit::MakeEdit(const char *name, int maxLength) {
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    // Zero or less keeps QLineEdit's default limit.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    edit->installEventFilter(this);
    // The description is the report's, not the pair's: typing there is no change.
    if (qstrcmp(name, "EditErrorDescription") != 0)
        connect(edit, &QLineEdit::textChanged, this, &TFormEdit::FieldChanged);
    return edit;
}

// A field getting focus names a side. The first term, its article, its key and the subject box
// count as side 1; every other filtered field, the comment and the report description included,
// counts as side 2. The event is then passed on unchanged, so the field still gets focus.
bool TFormEdit::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        const bool lang1 = watched == editLang1_ || watched == editArticle1_ ||
                           watched == editKey1_ || watched == editProfession_;
        emit sideEntered(lang1 ? TLanguageSide::Lang1 : TLanguageSide::Lang2);
    }
    return QDialog::eventFilter(watched, event);
}

// Ignored while LoadPair fills the fields. Otherwise OK becomes available, and with the auto-save
// box ticked each change overwrites the description with the automatic marker text, whatever was
// typed there.
void TFormEdit::FieldChanged() {
    if (loading_) return;
    button1_->setEnabled(true);
    if (autoSaveAsError_->isChecked())
        editErrorDescription_->setText(QStringLiteral("<Automaticky původní i změněný výraz>"));
}

// Both hidden and disabled; the fixed size constraint then shrinks the dialog to the pair group.
void TFormEdit::ShowPairOnly() {
    groupBox2_->setEnabled(false);
    groupBox2_->hide();
}

// Switches only the term, article and key of one side; the comment and the subject field are left
// as they are.
void TFormEdit::EnableSide(TLanguageSide side, bool enabled) {
    const bool lang1 = side == TLanguageSide::Lang1;
    for (QWidget *field : {lang1 ? static_cast<QWidget *>(editLang1_) : editLang2_,
                           lang1 ? static_cast<QWidget *>(editArticle1_) : editArticle2_,
                           lang1 ? static_cast<QWidget *>(editKey1_) : editKey2_}) {
        field->setEnabled(enabled);
    }
}

// Every setText and setCurrentIndex below fires a change signal; with loading_ set, FieldChanged
// ignores them, so OK stays disabled.
void TFormEdit::LoadPair(const TPairValues &pair) {
    loading_ = true;
    editLang1_->setText(pair.lang1);
    editLang2_->setText(pair.lang2);
    SelectArticle(*editArticle1_, pair.article1);
    SelectArticle(*editArticle2_, pair.article2);
    editKey1_->setText(pair.key1);
    editKey2_->setText(pair.key2);
    editComment_->setText(pair.comment);
    field_ = pair.field;
    // A field of 15 or more selects nothing (-1), while field_ still holds it for Values. Example:
    // field 20 shows an empty box and comes back as 20.
    editProfession_->setCurrentIndex(field_ < ListedSubjectFields ? field_ : -1);
    loading_ = false;
}

// Read from the widgets as they stand, so edits after LoadPair are included; field_ is never
// changed through the disabled box.
TPairValues TFormEdit::Values() const {
    TPairValues pair;
    pair.field = field_;
    pair.lang1 = editLang1_->text();
    pair.lang2 = editLang2_->text();
    pair.comment = editComment_->text();
    pair.article1 = ArticleOf(*editArticle1_);
    pair.article2 = ArticleOf(*editArticle2_);
    pair.key1 = editKey1_->text();
    pair.key2 = editKey2_->text();
    return pair;
}

// Built from Values, so an article left at the placeholder is reported empty; the keys are not
// part of the report.
TReportedEntry TFormEdit::ReportedEntry() const {
    const TPairValues pair = Values();
    return {pair.lang1, pair.article1, pair.lang2, pair.article2, pair.comment};
}

// The dialog's font reaches the children that are not set here: the subject box, the labels and
// the report's fields. Only the seven pair fields listed get the data font.
void TFormEdit::SetFonts(const QFont &caption, const QFont &data) {
    setFont(caption);
    for (QWidget *field :
         std::initializer_list<QWidget *>{editLang1_, editArticle1_, editKey1_, editLang2_,
                                          editArticle2_, editKey2_, editComment_})
        field->setFont(data);
}

// exec returns the code passed to done, or Rejected when the dialog closes any other way, which
// maps to Cancel.
TEditResult TFormEdit::Run() {
    return static_cast<TEditResult>(exec());
}
