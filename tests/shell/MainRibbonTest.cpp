/*
 * Runs the main window at three widths and checks the ribbon's dictionaries tab and settings tab.
 * At each width, the number of groups collapsed from the tab's end must match the parameter, and
 * UnreachableControls must report no listed control that is neither shown whole nor reachable
 * through a dropdown.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "shell/USubjectFieldButtons.h"
#include "tests/shell/TFormFixture.h"
#include "tests/support/RibbonReach.h"

namespace {

struct TWidthCase {
    int width;
    // Groups from the end that collapse.
    int collapsed;
};

// Lets googletest name each parameter by its width in test output.
void PrintTo(const TWidthCase &c, std::ostream *os) {
    *os << c.width << " px";
}

class MainRibbonFits : public TFormFixture, public testing::WithParamInterface<TWidthCase> {};
class SettingsRibbonFits : public MainRibbonFits {};

}  // namespace

// Every subject field shown, as with a dictionary that has them all: the widest the tab gets.
TEST_P(MainRibbonFits, EveryControlOfTheDictionariesTabIsShownWholeOrDropsDown) {
    TFormDictionary &form = StartOpen();
    // Shows the button of every subject field the bar orders, so the tab is at its widest.
    for (int field : SubjectFieldBarOrder)
        Command(("DictBtn" + QByteArray::number(field)).constData()).setVisible(true);
    // The height stays at 576; only the width varies between parameters.
    form.resize(GetParam().width, 576);
    TRibbonTab &tab = form.Ribbon().Tab(0);
    // The tab takes the new width after layout runs, so the case waits for it, then lets the
    // collapsing settle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab.width() == GetParam().width; }));
    QApplication::processEvents();

    EXPECT_EQ(CollapsedTail(tab), GetParam().collapsed);
    EXPECT_THAT(UnreachableControls(
                    tab, {form.findChild<QLineEdit *>(QStringLiteral("EditTerm")),
                          form.findChild<QCheckBox *>(QStringLiteral("IgnoreDiacriticsCheckBox"))}),
                testing::IsEmpty());
}

// At 713 px the last two groups collapse, at 1024 one, and at 1280 none.
INSTANTIATE_TEST_SUITE_P(WindowWidths, MainRibbonFits,
                         testing::Values(TWidthCase{713, 2}, TWidthCase{1024, 1},
                                         TWidthCase{1280, 0}));

// The appearance group, the parameters and the keyboard's lists need room: at the window's
// first width the groups after the appearance drop down.
TEST_P(SettingsRibbonFits, EveryControlOfTheSettingsTabIsShownWholeOrDropsDown) {
    TFormDictionary &form = StartOpen();
    form.resize(GetParam().width, 576);
    // The tab is made current first, because the wait below also needs it visible.
    form.Ribbon().SetCurrentTab(1);
    TRibbonTab &tab = form.Ribbon().Tab(1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tab.isVisible() && tab.width() == GetParam().width; }));
    QApplication::processEvents();

    EXPECT_EQ(CollapsedTail(tab), GetParam().collapsed);
    TKeyboardController &keyboard = form.Keyboard();
    QList<QWidget *> controls = {keyboard.KeyboardLang1ComboBox, keyboard.KeyboardLang2ComboBox,
                                 form.Appearance().PanelLayoutBox, form.Skins().SkinBarCombobox};
    // Every check box on the tab must also be shown whole or be reachable.
    for (QCheckBox *box : tab.findChildren<QCheckBox *>()) controls << box;
    EXPECT_THAT(UnreachableControls(tab, controls), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WindowWidths, SettingsRibbonFits,
                         testing::Values(TWidthCase{713, 2}, TWidthCase{1024, 1},
                                         TWidthCase{1280, 0}));
