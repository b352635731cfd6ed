#include <gmock/gmock.h>

#include <QDockWidget>
#include <QStyleFactory>
#include <QTest>

#include "engine/ULanguagePair.h"
#include "engine/ULanguages.h"
#include "shell/USubjectFieldButtons.h"
#include "tests/shell/TFormFixture.h"
#include "tests/support/AccessibleControls.h"

namespace {

struct TRibbonCase {
    int tab;
    // At the window's first width groups fold into buttons of their own.
    int width;
};

void PrintTo(const TRibbonCase &c, std::ostream *os) {
    *os << "tab " << c.tab << " at " << c.width << " px";
}

class AccessibleNames : public TFormFixture {};
class AccessibleRibbonNames : public TFormFixture,
                              public testing::WithParamInterface<TRibbonCase> {};

}  // namespace

TEST_P(AccessibleRibbonNames, EveryControlOfTheWindowHasANameOfItsOwnAndIsReachedByKeyboard) {
    TFormDictionary &form = StartOpen();
    // Every subject field shown, so that all their buttons are met.
    for (int field : SubjectFieldBarOrder)
        Command(("DictBtn" + QByteArray::number(field)).constData()).setVisible(true);
    // A word in the search box brings its clear button and fills the trees.
    form.EditTerm().setText(QStringLiteral("house"));
    WaitForSearch();
    form.resize(GetParam().width, 576);
    form.Ribbon().SetCurrentTab(GetParam().tab);
    TRibbonTab &tab = form.Ribbon().Tab(GetParam().tab);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tab.isVisible() && tab.width() == GetParam().width; }));
    QApplication::processEvents();

    EXPECT_THAT(UnspokenControls(form), testing::IsEmpty());
    EXPECT_THAT(KeyboardUnreachableControls(form), testing::IsEmpty());
    // A folded group's controls are met in its drop-down, a window of its own.
    for (int i = 0; i < tab.GroupCount(); ++i) {
        TRibbonGroup &group = tab.Group(i);
        if (!group.IsCollapsed()) continue;
        SCOPED_TRACE(group.Caption().toStdString());
        group.ShowDropDown();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&group.DropDown()));
        EXPECT_THAT(UnspokenControls(group.DropDown()), testing::IsEmpty());
        EXPECT_THAT(KeyboardUnreachableControls(group.DropDown()), testing::IsEmpty());
        group.DropDown().hide();
    }
}

INSTANTIATE_TEST_SUITE_P(TabsAndWidths, AccessibleRibbonNames,
                         testing::Values(TRibbonCase{0, 713}, TRibbonCase{1, 713},
                                         TRibbonCase{2, 713}, TRibbonCase{0, 1280},
                                         TRibbonCase{1, 1280}, TRibbonCase{2, 1280}));

// Both direction buttons carry one caption and a flag: the description says which way each
// translates, after the languages of the open dictionary.
TEST_F(AccessibleNames, DirectionButtonsNameTheirLanguagesAndFollowThePair) {
    TFormDictionary &form = StartOpen();
    auto *button1 = form.findChild<QAbstractButton *>(QStringLiteral("Language1BarButton"));
    auto *button2 = form.findChild<QAbstractButton *>(QStringLiteral("Language2BarButton"));
    ASSERT_TRUE(button1 && button2);
    EXPECT_THAT(SpokenOf(*button1).description.toStdString(), testing::HasSubstr("Anglicko-český"));
    EXPECT_THAT(SpokenOf(*button2).description.toStdString(), testing::HasSubstr("Česko-anglický"));

    TLanguagePair &pair = form.Engine().Languages();
    pair.SetLang1Id(2);
    EXPECT_THAT(SpokenOf(*button1).description.toStdString(), testing::HasSubstr("Německo-český"));
    EXPECT_THAT(SpokenOf(*button2).description.toStdString(), testing::HasSubstr("Česko-německý"));
    pair.SetLang2Id(3);
    EXPECT_THAT(SpokenOf(*button1).description.toStdString(),
                testing::HasSubstr("Německo-francouzský"));
    EXPECT_THAT(SpokenOf(*button2).description.toStdString(),
                testing::HasSubstr("Francouzsko-německý"));
}

// The status bar is read through its panels' names, which Qt keeps equal to their texts and
// announces as they change.
TEST_F(AccessibleNames, StatusPanelsAreReadAsTheyShow) {
    TFormDictionary &form = StartOpen();
    const auto readAsShown = [&form] {
        for (QLabel *panel : {&form.StatusPanel(), &form.SelectionPanel()})
            EXPECT_EQ(SpokenOf(*panel).name, panel->text()) << PathOf(panel).toStdString();
    };
    EXPECT_THAT(SpokenOf(form.StatusPanel()).name.toStdString(),
                testing::StartsWith("Úspěšně otevřeno"));
    readAsShown();

    form.SearchController().StartSearch(QStringLiteral("house"));
    EXPECT_EQ(SpokenOf(form.StatusPanel()).name, QStringLiteral("Probíhá vyhledávání..."));
    WaitForSearch();
    readAsShown();
}

// A row is read as it shows; its picture, a flag or a subject field, is told in words.
TEST_F(AccessibleNames, TreeRowsAreReadAsShownWithThePicturesMeaning) {
    TFormDictionary &form = StartOpen();
    form.SearchController().StartSearch(QStringLiteral("house"));
    WaitForSearch();
    QApplication::processEvents();

    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(&Terms());
    ASSERT_NE(tree, nullptr);
    QStringList rows;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface *row = tree->child(i);
        if (row->role() == QAccessible::ColumnHeader) continue;
        rows << row->text(QAccessible::Name) + QStringLiteral(" | ") +
                    row->text(QAccessible::Description);
    }
    EXPECT_THAT(rows, testing::Contains(QStringLiteral("house | ") + Languages::Name(1)));
}

// Qt names the panels' buttons anew, in English, whenever it restyles them.
TEST_F(AccessibleNames, PanelButtonsKeepTheirNamesThroughANewStyleAndFloating) {
    TFormDictionary &form = StartOpen();
    form.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QDockWidget &terms = form.Panels().PanelTerm();
    terms.setFloating(true);
    terms.setFloating(false);
    QApplication::processEvents();

    EXPECT_THAT(UnspokenControls(form), testing::IsEmpty());
    auto *floatButton =
        terms.findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_floatbutton"));
    ASSERT_NE(floatButton, nullptr);
    EXPECT_EQ(SpokenOf(*floatButton).name, QStringLiteral("Uvolnit panel ") + terms.windowTitle());
}

// The history panels and the note below the trees are read like the rest of the window.
TEST_F(AccessibleNames, HistoryPanelsAreNamedAndReachedByKeyboard) {
    TFormDictionary &form = StartOpen();
    form.SearchController().StartSearch(QStringLiteral("house"));
    WaitForSearch();
    Command("ShowHistory").trigger();
    QApplication::processEvents();
    auto *history = form.findChild<QWidget *>(QStringLiteral("dxPanelPatternHistory"));
    ASSERT_TRUE(history && history->isVisible());

    EXPECT_THAT(UnspokenControls(form), testing::IsEmpty());
    EXPECT_THAT(KeyboardUnreachableControls(form), testing::IsEmpty());
}
