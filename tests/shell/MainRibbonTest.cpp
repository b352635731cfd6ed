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
    // Groups from the end that collapse, of search parameters, direction and subject fields.
    int collapsed;
};

void PrintTo(const TWidthCase &c, std::ostream *os) {
    *os << c.width << " px";
}

class MainRibbonFits : public TFormFixture, public testing::WithParamInterface<TWidthCase> {};

}  // namespace

// Every subject field shown, as with a dictionary that has them all: the widest the tab gets.
TEST_P(MainRibbonFits, EveryControlOfTheDictionariesTabIsShownWholeOrDropsDown) {
    TFormDictionary &form = StartOpen();
    for (int field : SubjectFieldBarOrder)
        Command(("DictBtn" + QByteArray::number(field)).constData()).setVisible(true);
    form.resize(GetParam().width, 576);
    TRibbonTab &tab = form.Ribbon().Tab(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab.width() == GetParam().width; }));
    QApplication::processEvents();

    EXPECT_EQ(CollapsedTail(tab), GetParam().collapsed);
    EXPECT_THAT(UnreachableControls(tab, {form.findChild<QLineEdit *>(QStringLiteral("EditTerm"))}),
                testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WindowWidths, MainRibbonFits,
                         testing::Values(TWidthCase{713, 2}, TWidthCase{1024, 1},
                                         TWidthCase{1280, 0}));

namespace {

class MainRibbonSettingsTab : public TFormFixture {};

}  // namespace

TEST_F(MainRibbonSettingsTab, EveryControlIsShownWholeAtTheFirstWidth) {
    TFormDictionary &form = StartOpen();
    form.Ribbon().SetCurrentTab(1);
    TRibbonTab &tab = form.Ribbon().Tab(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab.isVisible() && tab.width() == 713; }));
    QApplication::processEvents();

    QList<QWidget *> widgets;
    for (TRibbonGroup *group : tab.findChildren<TRibbonGroup *>())
        for (QCheckBox *box : group->findChildren<QCheckBox *>()) widgets << box;
    EXPECT_THAT(UnreachableControls(tab, widgets), testing::IsEmpty());
    EXPECT_EQ(CollapsedTail(tab), 0);
}
