/*
 * Tests the settings dialog over a dictionary engine with no dictionary open, driving it through
 * its real buttons and widgets and checking what reaches the engine's settings. The fixture builds
 * the recording UI, the engine, a fake keyboard-layout service and the form, and replaces the
 * form's character selector so each applied name is logged and stored. Tests that need stored
 * values set them before Show, because the dialog loads settings when it is shown, as the reopen
 * check in the cancel test relies on. Parameterized suites cover the caption, subject-field
 * ticking, character names and word-root sides.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "engine/UDictionary.h"
#include "engine/USettings.h"
#include "forms/USetupForm.h"
#include "services/UKeyboardLayouts.h"
#include "tests/support/TRecordingUserInterface.h"
#include "widgets/UMessageBox.h"

using testing::ElementsAre;

namespace {

// Returns whatever list the test puts in layouts and records each id passed to
// SwitchInputLanguage, so a test can prove that applying settings switched nothing.
class TFakeKeyboardLayouts : public TKeyboardLayouts {
public:
    QList<TKeyboardLayout> InstalledKeyboardLayouts() const override { return layouts; }
    void SwitchInputLanguage(int languageId) override { switched << languageId; }

    QList<TKeyboardLayout> layouts;
    QList<int> switched;
};

// A settings dialog over an engine with no dictionary open, shown as the user opens it.
class SetupFormTest : public testing::Test {
protected:
    // Replaces the form's own character choice: each applied name is appended to
    // selectedCharacters and written into the speech settings, so a test can check both the call
    // and the stored result.
    SetupFormTest() {
        form.SetCharacterSelector([this](const QString &name) {
            selectedCharacters << name;
            engine.Settings().Speech().SetCharacterName(name);
        });
    }

    // An ASSERT inside a helper ends only the helper, so a window that never appears is reported
    // as a failure while the calling test keeps running.
    void Show() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void Click(const char *button) {
        form.findChild<QPushButton *>(QLatin1String(button))->click();
    }
    TSettings &Settings() { return engine.Settings(); }
    // Renders each row of the dictionaries list as its text, with " [x]" appended when the row is
    // checked, for example "Konverzace [x]".
    QStringList ListLines() {
        QStringList lines;
        QListWidget &list = *form.DictionariesTab().DictionariesListView;
        for (int row = 0; row < list.count(); ++row)
            lines << list.item(row)->text() + (list.item(row)->checkState() == Qt::Checked
                                                   ? QStringLiteral(" [x]")
                                                   : QString());
        return lines;
    }

    // Members are built in declaration order, and each later one takes an earlier one: the engine
    // takes ui, and the form takes the engine and the fake layouts.
    TRecordingUserInterface ui;
    TDictionary engine{ui};
    TFakeKeyboardLayouts layouts;
    TSetupForm form{engine, &layouts};
    QStringList selectedCharacters;
};

struct TCaptionCase {
    const char *profile;
    const char *caption;
};

class SetupFormCaption : public SetupFormTest, public testing::WithParamInterface<TCaptionCase> {};

}  // namespace

TEST_P(SetupFormCaption, ShowsTheProfileWithThePathSeparatorsBack) {
    // Stored profiles use '#' where the caption shows '/': "D:#Slovniky#en cz.tvd" is captioned
    // "Nastavení: D:/Slovniky/en cz.tvd", while names without '#' pass through unchanged.
    Settings().SetProfile(QString::fromUtf8(GetParam().profile), {});
    Show();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, SetupFormCaption,
    testing::Values(TCaptionCase{"D:#Slovniky#en cz.tvd", "Nastavení: D:/Slovniky/en cz.tvd"},
                    TCaptionCase{"Moje nastaveni", "Nastavení: Moje nastaveni"},
                    TCaptionCase{"MyProfile", "Nastavení: MyProfile"}));

// Edits that have not been applied must stay in the widgets after a modal message box closes and
// the form is activated again, and the stored history maximum must still be 20.
TEST_F(SetupFormTest, AnUnappliedEditSurvivesAMessageBoxAndAnotherActivation) {
    Show();
    form.SearchTab().stHistoryMax->setValue(150);
    form.LayoutTab().stAlwaysOnTop->setChecked(true);

    // A zero-delay timer fires inside the message box's own event loop and accepts it, so
    // ShowMessageBox returns instead of waiting for a user.
    QTimer::singleShot(0, &form, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    ShowMessageBox(&form, QMessageBox::Information, QStringLiteral("Zpráva"),
                   QStringLiteral("Text"));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    EXPECT_EQ(form.SearchTab().stHistoryMax->value(), 150);
    EXPECT_TRUE(form.LayoutTab().stAlwaysOnTop->isChecked());
    EXPECT_EQ(Settings().Capture().HistoryMax(), 20);
}

// Apply writes the values but keeps the dialog open. Cancel then discards only the edit made after
// Apply, so 50 and 4000 stay in force rather than 70.
TEST_F(SetupFormTest, CancelAfterApplyKeepsTheAppliedValues) {
    Show();
    form.SearchTab().stHistoryMax->setValue(50);
    form.SearchTab().stIncrementalSearchDelay->setValue(4000);
    Click("stApplyButton");
    EXPECT_TRUE(form.isVisible());
    form.SearchTab().stHistoryMax->setValue(70);
    Click("stCancel");

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Settings().Capture().HistoryMax(), 50);
    EXPECT_EQ(Settings().Search().IncrementalSearchDelay(), 4000);
    // Opening again shows what is in force, not the cancelled edit.
    Show();
    EXPECT_EQ(form.SearchTab().stHistoryMax->value(), 50);
}

// Stored values outside a field's range are clamped to the nearest bound on showing, and OK writes
// the clamped value back: width 0 becomes 100, delay 20000 becomes 9000, and history shown 5
// becomes 10.
TEST_F(SetupFormTest, NumberFieldsShowAndApplyTheNearestBound) {
    Settings().Window().SetEditTermWidth(0);
    Settings().Search().SetIncrementalSearchDelay(20000);
    Settings().Capture().SetHistoryShown(5);
    Show();
    EXPECT_EQ(form.LayoutTab().stEditwidth->value(), 100);
    Click("stOK");

    EXPECT_EQ(Settings().Window().EditTermWidth(), 100);
    EXPECT_EQ(Settings().Search().IncrementalSearchDelay(), 9000);
    EXPECT_EQ(Settings().Capture().HistoryShown(), 10);
}

// Each delay field follows its own check box. Turning incremental search off disables only its
// delay field, and clicking the check box enables that field again.
TEST_F(SetupFormTest, DelayFieldsAreEnabledByTheirCheckBoxes) {
    Settings().Search().SetIncrementalSearch(false);
    Show();
    EXPECT_FALSE(form.SearchTab().stIncrementalSearchDelay->isEnabled());
    EXPECT_TRUE(form.SearchTab().stAfterSearchSelectDelay->isEnabled());
    form.SearchTab().stIncrementalSearch->click();
    EXPECT_TRUE(form.SearchTab().stIncrementalSearchDelay->isEnabled());
}

TEST_F(SetupFormTest, OnlyAvailableFieldsHaveALine) {
    // Fields 0, 1 and 3 are available and only 3 is selected, so exactly three lines appear and
    // only the last one is ticked.
    Settings().SubjectFields().SetAvailableSubjectFields(SetWith(SetWith(SetWith(0, 0), 1), 3));
    Settings().SubjectFields().SetSelectedSubjectFields(SetWith(0, 3));
    Show();
    EXPECT_THAT(ListLines(), ElementsAre(QStringLiteral("Uživatelský"), QStringLiteral("Všeobecný"),
                                         QStringLiteral("Konverzace [x]")));
}

struct TTickCase {
    const char *button;
    TSmallSet selected;
};

class SetupFormSubjectFields : public SetupFormTest,
                               public testing::WithParamInterface<TTickCase> {};

// Fields 0, 1, 4 and 16 are available and only 4 is selected. Select all must turn the selection
// into the whole available set, and Select none must turn it into the empty set 0.
TEST_P(SetupFormSubjectFields, TheTickedLinesBecomeTheSelection) {
    const TSmallSet available = SetWith(SetWith(SetWith(0, 1), 4), 16);
    Settings().SubjectFields().SetAvailableSubjectFields(available);
    Settings().SubjectFields().SetSelectedSubjectFields(SetWith(0, 4));
    Show();
    Click(GetParam().button);
    Click("stOK");
    EXPECT_EQ(Settings().SubjectFields().SelectedDicts(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SetupFormSubjectFields,
                         testing::Values(TTickCase{"SelectAllButton",
                                                   SetWith(SetWith(SetWith(0, 1), 4), 16)},
                                         TTickCase{"SelectNoneButton", 0}));

struct TCharacterCase {
    const char *stored;
    int shownIndex;
    const char *applied;
};

class SetupFormCharacter : public SetupFormTest,
                           public testing::WithParamInterface<TCharacterCase> {};

// Only a stored name that exactly matches an entry selects it, as "Merlin" selects index 3. An
// unknown "Bonzi" and a lowercase "merlin" leave no selection (-1), and OK then applies an empty
// name.
TEST_P(SetupFormCharacter, OnlyOneOfTheFiveIsChosen) {
    Settings().Speech().SetCharacterName(QString::fromUtf8(GetParam().stored));
    Show();
    EXPECT_EQ(form.SpeechTab().stCharacterName->currentIndex(), GetParam().shownIndex);
    Click("stOK");
    EXPECT_THAT(selectedCharacters, ElementsAre(QString::fromUtf8(GetParam().applied)));
    EXPECT_EQ(Settings().Speech().CharacterName(), QString::fromUtf8(GetParam().applied));
}

INSTANTIATE_TEST_SUITE_P(Names, SetupFormCharacter,
                         testing::Values(TCharacterCase{"Merlin", 3, "Merlin"},
                                         TCharacterCase{"Bonzi", -1, ""},
                                         TCharacterCase{"merlin", -1, ""}));

class SetupFormWordRoot : public SetupFormTest, public testing::WithParamInterface<TWordRoot> {};

// Off checks neither radio button. The stored side is changed to Left before OK, so the final
// check proves that OK writes back the side the dialog shows, not whatever is stored.
TEST_P(SetupFormWordRoot, ShowsTheSideAndStoresItBack) {
    Settings().Search().SetWordRoot(GetParam());
    Show();
    TRadioGroup &group = *form.SearchTab().stWordRoot;
    EXPECT_EQ(group.Item(0)->isChecked(), GetParam() == TWordRoot::Left);
    EXPECT_EQ(group.Item(1)->isChecked(), GetParam() == TWordRoot::Right);
    Settings().Search().SetWordRoot(TWordRoot::Left);
    Click("stOK");
    EXPECT_EQ(Settings().Search().WordRoot(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sides, SetupFormWordRoot,
                         testing::Values(TWordRoot::Off, TWordRoot::Left, TWordRoot::Right));

TEST_F(SetupFormTest, IgnoreDiacriticsIsShownAndAppliedBothWays) {
    // Both directions run in one test, and each pass shows the form again so the check box reloads
    // from the settings just set.
    for (const bool on : {true, false}) {
        Settings().Search().SetIgnoreDiacritics(on);
        Show();
        EXPECT_EQ(form.SearchTab().stIgnoreDiacritics->isChecked(), on);
        form.SearchTab().stIgnoreDiacritics->click();
        Click("stOK");
        EXPECT_EQ(Settings().Search().IgnoreDiacritics(), !on);
    }
}

// Two names share the prefix "čeština (Česko", and 10290 comes first, so choosing 1029 shows the
// match is by exact id. The id 4242 matches no layout, and index 3 maps to 1031.
TEST_F(SetupFormTest, KeyboardListsShowNamesAndChooseByTheExactIdentifier) {
    layouts.layouts = {{QStringLiteral("angličtina (USA)"), 1033},
                       {QStringLiteral("čeština (Česko)"), 10290},
                       {QStringLiteral("čeština (Česko, programátorská)"), 1029},
                       {QStringLiteral("němčina (Německo)"), 1031}};
    Settings().Keyboard().SetLang1KB(1029);
    Settings().Keyboard().SetLang2KB(4242);
    Show();
    EXPECT_EQ(form.SearchTab().stLang1KBComboBox->currentText(),
              QStringLiteral("čeština (Česko, programátorská)"));
    // No layout of that language: the first is offered.
    EXPECT_EQ(form.SearchTab().stLang2KBComboBox->currentText(),
              QStringLiteral("angličtina (USA)"));
    form.SearchTab().stLang2KBComboBox->setCurrentIndex(3);
    Click("stOK");
    EXPECT_EQ(Settings().Keyboard().Lang1KB(), 1029);
    EXPECT_EQ(Settings().Keyboard().Lang2KB(), 1031);
    EXPECT_TRUE(layouts.switched.isEmpty());
}

// With no installed layouts the combos stay empty and OK leaves both language ids as stored, while
// the auto-change check box is still applied.
TEST_F(SetupFormTest, WithoutKeyboardLayoutsTheKeyboardSettingsStay) {
    Settings().Keyboard().SetLang1KB(1033);
    Settings().Keyboard().SetLang2KB(1031);
    Show();
    EXPECT_EQ(form.SearchTab().stLang1KBComboBox->count(), 0);
    form.SearchTab().stAutoChangeKB->setChecked(true);
    Click("stOK");
    EXPECT_EQ(Settings().Keyboard().Lang1KB(), 1033);
    EXPECT_EQ(Settings().Keyboard().Lang2KB(), 1031);
    EXPECT_TRUE(Settings().Keyboard().AutoChangeKB());
}

// The help button is expected to emit helpRequested exactly once, with context 100.
TEST_F(SetupFormTest, HelpButtonAsksForTheDialogsTopic) {
    QList<int> contexts;
    QObject::connect(&form, &TSetupForm::helpRequested, &form,
                     [&](int context) { contexts << context; });
    Show();
    Click("Button4");
    EXPECT_THAT(contexts, ElementsAre(100));
}
