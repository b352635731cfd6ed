/*
 * The settings dialog moves values both ways between the engine's settings and five tab widgets.
 * FillControls copies the settings into the controls, with FillSearchTab and FillApplicationTab
 * doing part of the work; it runs on a show caused by the program and after "Použít".
 * ApplySettings writes the controls back through the engine's setters; it runs on "OK" and on
 * "Použít", and "Použít" then refills so the controls show what the setters kept. The character
 * selector and the search-box focus are callbacks set from outside.
 */
#include "forms/USetupForm.h"

#include <QDir>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "engine/UDictionary.h"
#include "engine/ULanguagePair.h"
#include "engine/ULanguages.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "forms/UDatabasePropertiesBox.h"
#include "forms/USetupControls.h"
#include "services/UKeyboardLayouts.h"
#include "widgets/UHelpContext.h"
#include "widgets/UPictures.h"

namespace {

QPushButton *MakeButton(const char *name, const QString &caption) {
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

TSetupForm::TSetupForm(TDictionary &engine, const TKeyboardLayouts *keyboardLayouts,
                       QWidget *parent)
    : QDialog(parent), engine_(engine), keyboardLayouts_(keyboardLayouts) {
    setObjectName(QStringLiteral("SetupForm"));
    setWindowTitle(QStringLiteral("Nastavení"));
    setModal(true);
    // The default selector only stores the name in the speech settings; SetCharacterSelector
    // replaces it with something that can do more.
    selectCharacter_ = [this](const QString &name) {
        engine_.Settings().Speech().SetCharacterName(name);
    };
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The tabs are created without a parent; addTab reparents each one to the tab widget, which
    // then owns it.
    searchTab_ = new TSetupSearchTab;
    layoutTab_ = new TSetupLayoutTab;
    dictionariesTab_ = new TSetupDictionariesTab;
    applicationTab_ = new TSetupApplicationTab;
    speechTab_ = new TSetupSpeechTab;
    pages_->addTab(searchTab_, QStringLiteral("Vyhledávání"));
    pages_->addTab(layoutTab_, QStringLiteral("Vzhled okna"));
    pages_->addTab(dictionariesTab_, QStringLiteral("Slovníky"));
    pages_->addTab(applicationTab_, QStringLiteral("Aplikace"));
    pages_->addTab(speechTab_, QStringLiteral("Výslovnost"));
    // The properties box is opened with this dialog as its parent.
    connect(applicationTab_->Button1, &QPushButton::clicked, this,
            [this] { ShowDatabaseProperties(this, engine_); });
    SetHelpContext(this, HelpContext);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(MakeButtons());
    // With a fixed size constraint, the dialog takes its layout's size hint and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *TSetupForm::MakeButtons() {
    auto *buttons = new QWidget;
    QPushButton *ok = MakeButton("stOK", QStringLiteral("OK"));
    // As the default button, OK is pressed by Enter in any field that does not consume the key.
    ok->setDefault(true);
    QPushButton *cancel = MakeButton("stCancel", QStringLiteral("Storno"));
    QPushButton *apply = MakeButton("stApplyButton", QStringLiteral("Použít"));
    QPushButton *help = MakeButton("Button4", QStringLiteral("Nápověda"));
    // OK writes before it closes. Storno writes nothing; its edits stay in the controls until the
    // next show refills them.
    connect(ok, &QPushButton::clicked, this, [this] {
        ApplySettings();
        accept();
    });
    connect(apply, &QPushButton::clicked, this, &TSetupForm::Apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog does not open help itself; the owner receives the topic, HelpContext (100),
    // through the signal.
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(HelpContext); });
    auto *layout = new QHBoxLayout(buttons);
    // Zero margins line the button row up with the edges of the tab widget above it.
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes all four buttons to the right end.
    layout->addStretch();
    for (QPushButton *button : {ok, cancel, apply, help}) layout->addWidget(button);
    return buttons;
}

void TSetupForm::showEvent(QShowEvent *event) {
    // Spontaneous show events come from the window system, such as restoring after another program
    // was in front. Only a show caused by the program refills the controls, so unapplied edits
    // survive.
    if (!event->spontaneous()) FillControls();
    QDialog::showEvent(event);
}

void TSetupForm::Apply() {
    // The values are written, then read back, so each control shows what the setter actually
    // stored. Finally the dialog itself takes the focus.
    ApplySettings();
    FillControls();
    setFocus();
}

void TSetupForm::FillControls() {
    const TSettings &settings = engine_.Settings();
    // The profile of a file keeps its path with "#" for the separators.
    setWindowTitle(QStringLiteral("Nastavení: ") +
                   QString(settings.ProfileName()).replace(QLatin1Char('#'), QDir::separator()));
    const TSubjectFieldSelection &fields = settings.SubjectFields();
    dictionariesTab_->ShowSubjectFields(fields.AvailableDicts(), fields.SelectedDicts());
    FillSearchTab();

    TSetupLayoutTab &layout = *layoutTab_;
    layout.stUpdateTree->setChecked(settings.Results().UpdateTree());
    // The spin box range 2 to 12 shows any stored value outside it as the nearest bound.
    layout.stExpandLevel->setValue(settings.Results().ExpandLevel());
    // 0 until the dialog is first applied: shown as the field's least width.
    layout.stEditwidth->setValue(settings.Window().EditTermWidth());
    layout.stShowArticles->setChecked(settings.Results().ShowArticles());
    layout.stAlwaysOnTop->setChecked(settings.Window().AlwaysOnTop());
    layout.stMinimizeOnDeactivate->setChecked(settings.Window().MinimizeOnDeactivate());

    FillApplicationTab();

    const TSpeechSettings &speech = settings.Speech();
    TSetupSpeechTab &agent = *speechTab_;
    // findText gives -1 for a name that is not in the list, which leaves no item chosen.
    agent.stCharacterName->setCurrentIndex(agent.stCharacterName->findText(speech.CharacterName()));
    agent.stLang1Say->setChecked(speech.Lang1Say());
    agent.stLang2Say->setChecked(speech.Lang2Say());
    agent.stSoundEffects->setChecked(speech.SoundEffects());
    agent.stPlayGreetings->setChecked(speech.PlayGreetings());
    agent.stShowBalloon->setChecked(speech.ShowBalloon());
    agent.stShowGesture->setChecked(speech.ShowGesture());
    agent.stFollowText->setChecked(speech.FollowText());
    // The two check boxes are labelled with the current pair's language names on every fill, so a
    // change of pair shows up the next time the dialog opens.
    agent.stLang1Say->setText(Languages::Name(engine_.Languages().Lang1Id()));
    agent.stLang2Say->setText(Languages::Name(engine_.Languages().Lang2Id()));
}

void TSetupForm::FillSearchTab() {
    const TSettings &settings = engine_.Settings();
    const TSearchSettings &search = settings.Search();
    const int lang1 = engine_.Languages().Lang1Id();
    const int lang2 = engine_.Languages().Lang2Id();
    TSetupSearchTab &tab = *searchTab_;
    tab.stAutoFromClipboard->setChecked(settings.Capture().AutoFromClipboard());
    tab.stAutoIntoClipboard->setChecked(settings.Capture().AutoIntoClipboard());
    // Item 0 is the lang1-to-lang2 direction and item 1 the reverse. The direction's integer value
    // picks the item.
    tab.stDirection->SetItemText(0, Languages::DirectionTitle(lang1, lang2));
    tab.stDirection->SetItemText(1, Languages::DirectionTitle(lang2, lang1));
    tab.stDirection->SetItemIndex(static_cast<int>(search.Direction()));
    tab.stLang1KBLabel->setText(Languages::Name(lang1) + QLatin1Char(':'));
    tab.stLang2KBLabel->setText(Languages::Name(lang2) + QLatin1Char(':'));
    // "Off" has no item of its own: no choice is shown.
    tab.stWordRoot->SetItemIndex(static_cast<int>(search.WordRoot()) - 1);
    tab.stIgnoreDiacritics->setChecked(search.IgnoreDiacritics());
    tab.stIncrementalSearch->setChecked(search.IncrementalSearch());
    tab.stAfterSearchSelect->setChecked(search.AfterSearchSelect());
    tab.stIncrementalSearchDelay->setValue(search.IncrementalSearchDelay());
    tab.stAfterSearchSelectDelay->setValue(search.AfterSearchSelectDelay());
    tab.stHistoryMax->setValue(settings.Capture().HistoryMax());
    tab.stHistoryShown->setValue(settings.Capture().HistoryShown());
    const TKeyboardSettings &keyboard = settings.Keyboard();
    // Without a keyboard-layout service both lists stay empty. In that case ChosenKeyboardLayout
    // reports nothing, and the stored layouts are kept on apply. The "\t" separator must match
    // EntrySeparator in the search tab.
    tab.ShowKeyboardLayouts(
        keyboardLayouts_ ? KeyboardLayoutEntries(keyboardLayouts_->InstalledKeyboardLayouts(),
                                                 QStringLiteral("\t"))
                         : QStringList(),
        keyboard.Lang1KB(), keyboard.Lang2KB());
    tab.stAutoChangeKB->setChecked(keyboard.AutoChangeKB());
}

void TSetupForm::FillApplicationTab() {
    const TLanguagePair &languages = engine_.Languages();
    const TDatabaseSession &session = engine_.Session();
    TSetupApplicationTab &tab = *applicationTab_;
    tab.stChangeTitle->setChecked(languages.ChangeTitle());
    tab.stLang1Title->setText(languages.Lang1Title());
    tab.stLang2Title->setText(languages.Lang2Title());
    // Each label names a direction, lang1 to lang2 and then the reverse, so that the user can tell
    // which title belongs to which side.
    tab.stLang1Label->setText(Languages::DirectionTitle(languages.Lang1Id(), languages.Lang2Id()) +
                              QLatin1Char(':'));
    tab.stLang2Label->setText(Languages::DirectionTitle(languages.Lang2Id(), languages.Lang1Id()) +
                              QLatin1Char(':'));
    tab.stDataSource->setText(session.DataSource());
    tab.stDatabaseFileReadOnly->setChecked(session.DatabaseFileReadOnly());
    // An empty name leaves the label as it was: "<neznámá>" on the first fill, otherwise the last
    // name shown.
    if (!session.OriginalDatabaseName().isEmpty())
        tab.stOriginalDatabaseName->setText(session.OriginalDatabaseName());
    tab.stLangIconImage->setPixmap(TLangCombImages::Pixmap(languages.GetPairIcon()));
    // The properties button is disabled while no dictionary is open.
    tab.Button1->setEnabled(engine_.IsDictionaryOpen());
}

void TSetupForm::ApplySettings() {
    TSettings &settings = engine_.Settings();
    // The dictionaries tab gives back only ticked fields, so unticking every line stores the empty
    // set.
    settings.SubjectFields().SetSelectedSubjectFields(dictionariesTab_->TickedSubjectFields());
    settings.Window().SetAlwaysOnTop(layoutTab_->stAlwaysOnTop->isChecked());
    settings.Window().SetMinimizeOnDeactivate(layoutTab_->stMinimizeOnDeactivate->isChecked());
    // The search and capture values go first, ahead of the title, session and speech values.
    ApplySearchValues();

    TLanguagePair &languages = engine_.Languages();
    // The caption is recomputed with the titles in force before this step.
    languages.ApplyWindowTitle(applicationTab_->stChangeTitle->isChecked());
    languages.SetLang1Title(applicationTab_->stLang1Title->text());
    languages.SetLang2Title(applicationTab_->stLang2Title->text());
    // The read-only choice goes to the session, not to the settings object.
    engine_.Session().SetDatabaseFileReadOnly(applicationTab_->stDatabaseFileReadOnly->isChecked());
    settings.Results().SetShowArticles(layoutTab_->stShowArticles->isChecked());

    // No item chosen gives the empty name.
    selectCharacter_(speechTab_->stCharacterName->currentText());
    TSpeechSettings &speech = settings.Speech();
    speech.SetLang1Say(speechTab_->stLang1Say->isChecked());
    speech.SetLang2Say(speechTab_->stLang2Say->isChecked());
    speech.SetSoundEffects(speechTab_->stSoundEffects->isChecked());
    speech.SetShowBalloon(speechTab_->stShowBalloon->isChecked());
    speech.SetPlayGreetings(speechTab_->stPlayGreetings->isChecked());
    speech.SetShowGesture(speechTab_->stShowGesture->isChecked());
    speech.SetFollowText(speechTab_->stFollowText->isChecked());
    // The focus callback is optional; when it is unset, nothing takes the focus after applying.
    if (focusSearchBox_) focusSearchBox_();
}

void TSetupForm::ApplySearchValues() {
    TSettings &settings = engine_.Settings();
    TSearchSettings &search = settings.Search();
    TCaptureSettings &capture = settings.Capture();
    const TSetupSearchTab &tab = *searchTab_;
    // Switching the watcher again would take over the clipboard's text once more.
    if (tab.stAutoFromClipboard->isChecked() != capture.AutoFromClipboard())
        capture.SetAutoFromClipboard(tab.stAutoFromClipboard->isChecked());
    capture.SetAutoIntoClipboard(tab.stAutoIntoClipboard->isChecked());
    // Any index other than 1, including -1 for no choice, stores direction 0.
    engine_.SetDirection(static_cast<TDirection>(tab.stDirection->ItemIndex() == 1 ? 1 : 0));
    // The edit width is stored within the spin box's 100 to 300 range. A stored 0 is shown as 100,
    // so the first apply stores 100.
    settings.Window().SetEditTermWidth(layoutTab_->stEditwidth->value());
    // This reverses the fill's offset: index -1 becomes value 0, index 0 becomes 1, and index 1
    // becomes 2.
    search.SetWordRoot(static_cast<TWordRoot>(tab.stWordRoot->ItemIndex() + 1));
    search.SetIgnoreDiacritics(tab.stIgnoreDiacritics->isChecked());
    settings.Results().SetUpdateTree(layoutTab_->stUpdateTree->isChecked());
    settings.Results().SetExpandLevel(layoutTab_->stExpandLevel->value());
    search.SetIncrementalSearch(tab.stIncrementalSearch->isChecked());
    search.SetAfterSearchSelect(tab.stAfterSearchSelect->isChecked());
    search.SetIncrementalSearchDelay(tab.stIncrementalSearchDelay->value());
    search.SetAfterSearchSelectDelay(tab.stAfterSearchSelectDelay->value());
    capture.SetHistoryMax(tab.stHistoryMax->value());
    capture.SetHistoryShown(tab.stHistoryShown->value());
    TKeyboardSettings &keyboard = settings.Keyboard();
    // The id is written only when a layout is chosen, and only then is the matching setter called.
    int languageId = 0;
    if (TSetupSearchTab::ChosenKeyboardLayout(*tab.stLang1KBComboBox, languageId))
        keyboard.SetLang1KB(languageId);
    if (TSetupSearchTab::ChosenKeyboardLayout(*tab.stLang2KBComboBox, languageId))
        keyboard.SetLang2KB(languageId);
    keyboard.SetAutoChangeKB(tab.stAutoChangeKB->isChecked());
}
