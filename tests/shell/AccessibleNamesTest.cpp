#include <gmock/gmock.h>

#include <QTest>

#include "engine/ULanguagePair.h"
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

TEST_P(AccessibleRibbonNames, EveryControlOfTheWindowHasANameOfItsOwn) {
    TFormDictionary &form = StartOpen();
    // Every subject field shown, so that all their buttons are met.
    for (int field : SubjectFieldBarOrder)
        Command(("DictBtn" + QByteArray::number(field)).constData()).setVisible(true);
    form.resize(GetParam().width, 576);
    form.Ribbon().SetCurrentTab(GetParam().tab);
    TRibbonTab &tab = form.Ribbon().Tab(GetParam().tab);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tab.isVisible() && tab.width() == GetParam().width; }));
    QApplication::processEvents();

    EXPECT_THAT(UnspokenControls(form), testing::IsEmpty());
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

// The status bar is read through its panels' names: they must say what the panels show.
TEST_F(AccessibleNames, StatusPanelsAreReadAsTheyShow) {
    TFormDictionary &form = StartOpen();
    EXPECT_EQ(SpokenOf(form.StatusPanel()).name, form.StatusPanel().text());
    form.EditTerm().setText(QStringLiteral("house"));
    QTest::keyClick(&form.EditTerm(), Qt::Key_Return);
    WaitForSearch();

    ASSERT_FALSE(form.StatusPanel().text().isEmpty());
    for (QLabel *panel : {&form.StatusPanel(), &form.SelectionPanel()})
        EXPECT_EQ(SpokenOf(*panel).name, panel->text()) << PathOf(panel).toStdString();
}
