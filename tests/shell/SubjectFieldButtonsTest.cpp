/*
 * Tests the bar of subject-field buttons over a TDictionary engine whose test dictionary lists
 * fields 0, 1 and 4. Which buttons show and work follows the open dictionary; clicks and commands
 * toggle fields in the selected set, and a label reports the selection. Fixture members are built
 * in declaration order, so the engine, its settings and the commands exist before buttons_ is
 * constructed from them.
 */
#include <gmock/gmock.h>

#include <QLabel>
#include <QWidget>

#include "engine/UDictionary.h"
#include "engine/USettings.h"
#include "shell/USubjectFieldButtons.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"

namespace {

// Builds a set from the empty set 0 by adding each member with SetWith.
TSmallSet FieldSet(std::initializer_list<int> members) {
    TSmallSet set = 0;
    for (int m : members) set = SetWith(set, m);
    return set;
}

// The buttons over an engine whose dictionary lists fields 0, 1 and 4.
class SubjectFieldButtons : public testing::Test {
protected:
    SubjectFieldButtons() {
        TNewDictionary properties = TTestDictionary::DefaultProperties();
        // The dictionary offers fields 0, 1 and 4 only.
        properties.availableDicts = QStringLiteral("0,1,4");
        dict_ = std::make_unique<TTestDictionary>(properties, QStringLiteral("a.tvd"));
        dict_->CloseConnection();
    }
    void Open() {
        engine_.SetDataSource(dict_->Path());
        engine_.OpenDictionary(false);
        ASSERT_TRUE(engine_.IsDictionaryOpen());
    }
    TSubjectFieldSelection &Fields() { return engine_.Settings().SubjectFields(); }
    std::vector<int> VisibleButtons() const {
        std::vector<int> visible;
        for (int i = 0; i < SubjectFieldButtonCount; ++i) {
            if (buttons_.ButtonVisible(i)) visible.push_back(i);
        }
        return visible;
    }
    std::vector<int> DownButtons() const {
        std::vector<int> down;
        for (int i = 0; i < SubjectFieldButtonCount; ++i) {
            if (buttons_.ButtonDown(i)) down.push_back(i);
        }
        return down;
    }

    std::unique_ptr<TTestDictionary> dict_;
    TRecordingUserInterface ui_;
    TDictionary engine_{ui_, QStringLiteral("/opt/tolvan")};
    QWidget window_;
    TMainCommands commands_{&window_};
    // Must stay declared after engine_ and commands_, whose settings, session and commands it is
    // built from.
    TSubjectFieldButtons buttons_{Fields(), engine_.Session(), commands_};
};

TEST_F(SubjectFieldButtons, WithoutADictionaryEveryButtonShowsAndNoneWorks) {
    // Without a dictionary all 16 buttons show but are disabled, and a toggle selects nothing.
    EXPECT_EQ(VisibleButtons().size(), 16U);
    EXPECT_TRUE(DownButtons().empty());
    EXPECT_FALSE(buttons_.ButtonsEnabled());
    buttons_.ToggleButton(4);
    EXPECT_EQ(engine_.SelectedDicts(), 0U);
}

TEST_F(SubjectFieldButtons, ShowTheAvailableFieldsAndSelectByClicks) {
    Open();
    EXPECT_THAT(VisibleButtons(), testing::ElementsAre(0, 1, 4));
    EXPECT_TRUE(buttons_.ButtonsEnabled());

    // The command and ToggleButton both toggle a field.
    commands_.SubjectFieldButtons[4]->trigger();
    buttons_.ToggleButton(1);
    EXPECT_EQ(engine_.SelectedDicts(), FieldSet({1, 4}));
    EXPECT_THAT(DownButtons(), testing::ElementsAre(1, 4));
    EXPECT_TRUE(commands_.SubjectFieldButtons[4]->isChecked());
    EXPECT_FALSE(commands_.SubjectFieldButtons[2]->isVisible());
    buttons_.ToggleButton(4);
    EXPECT_EQ(engine_.SelectedDicts(), FieldSet({1}));
}

TEST_F(SubjectFieldButtons, ThePanelSaysWhichFieldsNarrowTheLookups) {
    Open();
    QLabel panel;
    buttons_.ShowSelectionIn(panel);
    // Fields 0 and 1 and 4 are the dictionary's whole list, so selecting all of them shows the
    // same empty text as none.
    const struct {
        TSmallSet selected;
        const char *text;
    } cases[] = {
        {0, ""},
        {FieldSet({1}), "Vybrané obory: Všeobecný"},
        {FieldSet({0, 4}), "Vybrané obory: Uživatelský, Technický"},
        // Every field the dictionary has is as good as none.
        {FieldSet({0, 1, 4}), ""},
    };
    for (const auto &c : cases) {
        Fields().SetSelectedSubjectFields(c.selected);
        EXPECT_EQ(panel.text(), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST_F(SubjectFieldButtons, FieldWithoutAVisibleButtonOnlyLeavesAsItsButtonAllows) {
    Open();
    // Makes every field available so the selection below takes fields outside the dictionary's
    // list.
    Fields().SetAvailableSubjectFields(AllSubjectFields);
    // As the settings dialog selects them.
    Fields().SetSelectedSubjectFields(FieldSet({2, 15, 16}));
    EXPECT_TRUE(buttons_.ButtonDown(15));

    buttons_.ToggleButton(2);

    // 16 has no button, so the first click drops it; 15's button stays down, unseen.
    EXPECT_EQ(Fields().SelectedDicts(), FieldSet({15}));
    EXPECT_THAT(std::vector<int>(SubjectFieldBarOrder.begin(), SubjectFieldBarOrder.end()),
                testing::Not(testing::Contains(15)));
    EXPECT_FALSE(commands_.SubjectFieldButtons[15]->isVisible());
}

TEST_F(SubjectFieldButtons, ButtonsStopWorkingWhenTheDictionaryCannotBeOpened) {
    Open();
    // Reopening on a path that does not exist leaves no dictionary open.
    engine_.SetDataSource(QStringLiteral("/nonexistent/x.tvd"));
    engine_.OpenDictionary(false);

    EXPECT_FALSE(buttons_.ButtonsEnabled());
    EXPECT_FALSE(commands_.SubjectFieldButtons[1]->isEnabled());
    buttons_.ToggleButton(1);
    // With the buttons disabled a toggle selects nothing.
    EXPECT_EQ(engine_.SelectedDicts(), 0U);
}

}  // namespace
