#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "engine/ULanguagePair.h"
#include "shell/USubjectFieldButtons.h"
#include "tests/shell/TFormFixture.h"

namespace {

// What a screen reader reads for a control: its accessible name and description.
struct TSpoken {
    QString name;
    QString description;
};

TSpoken SpokenOf(QWidget &widget) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    if (!face) return {};
    return {face->text(QAccessible::Name), face->text(QAccessible::Description)};
}

bool IsInteractive(const QWidget *widget) {
    // A dock site keeps a tab bar without tabs in reserve, out of sight; Qt names a tab bar
    // after its current tab only.
    if (auto *tabs = qobject_cast<const QTabBar *>(widget)) return tabs->count() > 0;
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget);
}

// The object names from the window down to the widget, so that a failure says where it is.
QString PathOf(const QWidget *widget) {
    QStringList names;
    for (const QWidget *w = widget; w && w != widget->window(); w = w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// The interactive controls a screen reader meets in the window now: each without a name, and
// each pair that sounds alike.
QStringList UnspokenControls(QWidget &window) {
    QStringList problems;
    QList<std::pair<QWidget *, TSpoken>> seen;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!IsInteractive(widget) || !widget->isVisible() || widget->window() != &window) continue;
        const TSpoken spoken = SpokenOf(*widget);
        if (spoken.name.trimmed().isEmpty()) {
            problems << PathOf(widget) + QStringLiteral(": no name");
            continue;
        }
        for (const auto &[other, otherSpoken] : seen) {
            if (otherSpoken.name == spoken.name && otherSpoken.description == spoken.description)
                problems << PathOf(other) + QStringLiteral(" and ") + PathOf(widget) +
                                QStringLiteral(": both \"") + spoken.name + QStringLiteral("\"");
        }
        seen.append({widget, spoken});
    }
    return problems;
}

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
