/*
 * Checks how the subject-field selection keeps its available set, its selected set and the visible
 * and down states of its buttons apart. The first tests use a bare TSubjectFieldSelection; the
 * fixture tests reach the same selection through a TDictionary engine that opens test dictionary
 * files. The free helpers turn a field list into a TSmallSet and read back the visible or down
 * buttons as plain index lists. Clicks change the selection only after SetButtonsEnabled(true),
 * which the engine applies while a dictionary is open.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>

#include "engine/UDictionary.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"

namespace {

// Starts from 0, the empty set, and adds each member with SetWith, so Fields({1, 16}) is the set
// of fields 1 and 16 that SelectedDicts() is compared with.
TSmallSet Fields(std::initializer_list<int> members) {
    TSmallSet set = 0;
    for (int m : members) set = SetWith(set, m);
    return set;
}

// Asks only indices below SubjectFieldButtonCount, in order, so a field with no button, like 16
// below, never appears even when it is available.
std::vector<int> VisibleButtons(const TSubjectFieldSelection &fields) {
    std::vector<int> visible;
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        if (fields.ButtonVisible(i)) visible.push_back(i);
    }
    return visible;
}

// A button can be down while hidden, so this list may hold indices that VisibleButtons leaves out.
std::vector<int> DownButtons(const TSubjectFieldSelection &fields) {
    std::vector<int> down;
    for (int i = 0; i < SubjectFieldButtonCount; ++i) {
        if (fields.ButtonDown(i)) down.push_back(i);
    }
    return down;
}

TEST(SubjectFieldSelection, FreshSetsShowEveryButtonAndSelectNothing) {
    TSubjectFieldSelection fields;
    EXPECT_EQ(fields.AvailableDicts(), AllSubjectFields);
    EXPECT_EQ(fields.SelectedDicts(), 0U);
    EXPECT_EQ(VisibleButtons(fields).size(), 16U);
    EXPECT_TRUE(DownButtons(fields).empty());
    // Buttons start disabled, so a fresh selection ignores clicks until a dictionary enables them.
    EXPECT_FALSE(fields.ButtonsEnabled());
}

TEST(SubjectFieldSelection, SelectionKeepsOnlyAvailableFields) {
    TSubjectFieldSelection fields;
    // Only the SetSelectedSubjectFields call below should emit; its first argument carries the set
    // that was kept.
    QSignalSpy selections(&fields, &TSubjectFieldSelection::selectionChanged);
    fields.SetAvailableSubjectFields(Fields({0, 1, 4, 16}));
    EXPECT_THAT(VisibleButtons(fields), testing::ElementsAre(0, 1, 4));

    // Field 3 is not available and is dropped, while 16 stays although it has no button, so only
    // button 1 is down.
    fields.SetSelectedSubjectFields(Fields({1, 3, 16}));

    EXPECT_EQ(fields.SelectedDicts(), Fields({1, 16}));
    EXPECT_THAT(DownButtons(fields), testing::ElementsAre(1));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).value<TSmallSet>(), Fields({1, 16}));
    // Availability alone does not narrow the selection; applying it again does.
    fields.SetAvailableSubjectFields(Fields({0}));
    EXPECT_EQ(fields.SelectedDicts(), Fields({1, 16}));
}

TEST(SubjectFieldSelection, ClicksSelectFromTheButtonsThatAreDown) {
    TSubjectFieldSelection fields;
    fields.ToggleButton(4);
    EXPECT_EQ(fields.SelectedDicts(), 0U) << "buttons are disabled without a dictionary";

    fields.SetButtonsEnabled(true);
    // Each enabled click flips one field: 4 then 7 give {4, 7}, and a second click on 4 leaves
    // {7}.
    fields.ToggleButton(4);
    fields.ToggleButton(7);
    EXPECT_EQ(fields.SelectedDicts(), Fields({4, 7}));
    fields.ToggleButton(4);
    EXPECT_EQ(fields.SelectedDicts(), Fields({7}));
}

TEST(SubjectFieldSelection, FieldWithoutAVisibleButtonOnlyLeavesAsItsButtonAllows) {
    TSubjectFieldSelection fields;
    fields.SetButtonsEnabled(true);
    // As the settings dialog selects them.
    fields.SetSelectedSubjectFields(Fields({2, 15, 16}));
    EXPECT_TRUE(fields.ButtonDown(15));

    // A click takes the new selection from the down buttons alone, so 2 goes and a selected field
    // without a button is lost.
    fields.ToggleButton(2);

    // 16 has no button, so the first click drops it; 15's button stays down, unseen.
    EXPECT_EQ(fields.SelectedDicts(), Fields({15}));
    // The bar lays out no button for 15, so its down button can be neither seen nor clicked.
    EXPECT_THAT(std::vector<int>(SubjectFieldBarOrder.begin(), SubjectFieldBarOrder.end()),
                testing::Not(testing::Contains(15)));
}

// Opens test dictionary files in a real engine, with a recording user interface, and reaches the
// selection through the engine's settings.
class SubjectFieldsWithDictionaries : public testing::Test {
protected:
    // A dictionary whose properties list the given subject fields.
    static std::unique_ptr<TTestDictionary> DictionaryWith(const char *fields,
                                                           const char *fileName) {
        // Only the list of available fields is overridden, given as comma-separated text such as
        // "0,1,4".
        TNewDictionary properties = TTestDictionary::DefaultProperties();
        properties.availableDicts = QString::fromLatin1(fields);
        auto dict = std::make_unique<TTestDictionary>(properties, QString::fromLatin1(fileName));
        dict->CloseConnection();
        return dict;
    }
    void Open(const TTestDictionary &dict) {
        // A file that does not open fails the test here.
        engine_.SetDataSource(dict.Path());
        engine_.OpenDictionary(false);
        ASSERT_TRUE(engine_.IsDictionaryOpen());
    }
    TSubjectFieldSelection &Fields() { return engine_.Settings().SubjectFields(); }

    TRecordingUserInterface ui_;
    TDictionary engine_{ui_, QStringLiteral("/opt/tolvan")};
};

TEST_F(SubjectFieldsWithDictionaries, FieldMissingFromAnOpenedFileIsDroppedForGood) {
    const auto withFour = DictionaryWith("0,1,4", "a.tvd");
    const auto withoutFour = DictionaryWith("0,1", "b.tvd");
    Open(*withFour);
    EXPECT_THAT(VisibleButtons(Fields()), testing::ElementsAre(0, 1, 4));
    EXPECT_TRUE(Fields().ButtonsEnabled());
    Fields().ToggleButton(4);
    // SetWith(0, 4) is the set that holds field 4 alone.
    ASSERT_EQ(engine_.SelectedDicts(), SetWith(0, 4));

    Open(*withoutFour);
    EXPECT_EQ(engine_.SelectedDicts(), 0U);
    EXPECT_THAT(VisibleButtons(Fields()), testing::ElementsAre(0, 1));

    Open(*withFour);
    // Reopening the first file shows button 4 again but does not restore it to the selection.
    EXPECT_EQ(engine_.SelectedDicts(), 0U);
}

TEST_F(SubjectFieldsWithDictionaries, ButtonsWorkOnlyWhileADictionaryIsOpen) {
    const auto dict = DictionaryWith("0,1,4", "a.tvd");
    Open(*dict);
    // A path that does not exist leaves no dictionary open, which disables the buttons, so the
    // click below is ignored.
    engine_.SetDataSource(QStringLiteral("/nonexistent/x.tvd"));
    engine_.OpenDictionary(false);

    EXPECT_FALSE(Fields().ButtonsEnabled());
    Fields().ToggleButton(1);
    EXPECT_EQ(engine_.SelectedDicts(), 0U);
}

}  // namespace
