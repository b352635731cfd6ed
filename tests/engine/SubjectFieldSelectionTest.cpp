/*
 * Tests TSubjectFieldSelection, which holds the subject fields a dictionary offers and the subset
 * selected, each as a TSmallSet, and signals when the selection changes. It also tests how
 * TDictionary applies the field list stored in each file it opens, so that a selected field the
 * file lacks is cleared.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>

#include "engine/UDictionary.h"
#include "engine/USettings.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"

namespace {

TSmallSet Fields(std::initializer_list<int> members) {
    // Builds a TSmallSet from the empty value 0 with SetWith, one member at a time.
    TSmallSet set = 0;
    for (int m : members) set = SetWith(set, m);
    return set;
}

TEST(SubjectFieldSelection, FreshSetsMakeEveryFieldAvailableAndSelectNothing) {
    TSubjectFieldSelection fields;
    EXPECT_EQ(fields.AvailableDicts(), AllSubjectFields);
    EXPECT_EQ(fields.SelectedDicts(), 0U);
}

TEST(SubjectFieldSelection, SelectionKeepsOnlyAvailableFields) {
    TSubjectFieldSelection fields;
    QSignalSpy selections(&fields, &TSubjectFieldSelection::selectionChanged);
    fields.SetAvailableSubjectFields(Fields({0, 1, 4, 16}));

    // Selecting {1, 3, 16} against availability {0, 1, 4, 16} keeps {1, 16}: field 3 is dropped
    // because it is not offered.
    fields.SetSelectedSubjectFields(Fields({1, 3, 16}));

    EXPECT_EQ(fields.SelectedDicts(), Fields({1, 16}));
    ASSERT_EQ(selections.count(), 1);
    // One signal carries the narrowed set, not the set asked for.
    EXPECT_EQ(selections.at(0).at(0).value<TSmallSet>(), Fields({1, 16}));
    // Availability alone does not narrow the selection; applying it again does.
    fields.SetAvailableSubjectFields(Fields({0}));
    EXPECT_EQ(fields.SelectedDicts(), Fields({1, 16}));
}

// A dictionary whose properties list the given subject fields.
std::unique_ptr<TTestDictionary> DictionaryWith(const char *fields, const char *fileName) {
    TNewDictionary properties = TTestDictionary::DefaultProperties();
    // The field list is given as comma-separated text in the properties.
    properties.availableDicts = QString::fromLatin1(fields);
    auto dict = std::make_unique<TTestDictionary>(properties, QString::fromLatin1(fileName));
    dict->CloseConnection();
    return dict;
}

TEST(SubjectFieldSelection, FieldMissingFromAnOpenedFileIsDroppedForGood) {
    TRecordingUserInterface ui;
    TDictionary engine(ui, QStringLiteral("/opt/tolvan"));
    const auto open = [&engine](const TTestDictionary &dict) {
        engine.SetDataSource(dict.Path());
        engine.OpenDictionary(false);
        ASSERT_TRUE(engine.IsDictionaryOpen());
    };
    const auto withFour = DictionaryWith("0,1,4", "a.tvd");
    const auto withoutFour = DictionaryWith("0,1", "b.tvd");
    open(*withFour);
    EXPECT_EQ(engine.Settings().SubjectFields().AvailableDicts(), Fields({0, 1, 4}));
    // Field 4 is selectable only while the open file offers it.
    engine.SetSelectedDicts(Fields({4}));
    ASSERT_EQ(engine.SelectedDicts(), Fields({4}));

    open(*withoutFour);
    // Opening a file without field 4 clears the selection.
    EXPECT_EQ(engine.SelectedDicts(), 0U);
    EXPECT_EQ(engine.Settings().SubjectFields().AvailableDicts(), Fields({0, 1}));

    open(*withFour);
    // Reopening the file that offers field 4 does not bring the selection back.
    EXPECT_EQ(engine.SelectedDicts(), 0U);
}

}  // namespace
