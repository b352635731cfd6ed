/*
 * Tests the ribbon widgets by showing them for real and checking what a user gets. The tests cover
 * buttons that follow their QAction, how small items stack into columns, drop-down popups,
 * keyboard and screen-reader reach, switching and folding tabs, and groups that collapse to a
 * single button, or a page that scrolls, as the window narrows. TRibbonWindow puts a ribbon above
 * a line edit in a main window, and TGroupFixture holds one group on its own. Positions and sizes
 * are read only after Show, once the layout has settled. Actions are parented to the group or tab,
 * so they are deleted along with it.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>
#include <functional>
#include <map>
#include <set>

#include "tests/support/QtPrinters.h"
#include "tests/support/RibbonReach.h"
#include "widgets/URibbon.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Any standard style icon will do; several button kinds are laid out around a picture and need
// one.
QIcon SomeIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton);
}

// A shown main window with a ribbon on top and a line edit below it, as the program has.
struct TRibbonWindow {
    QMainWindow window;
    // The ribbon and line edit are created on the heap because setMenuWidget and setCentralWidget
    // hand them to the window, which deletes them.
    TRibbon *ribbon = new TRibbon;
    QLineEdit *below = new QLineEdit;

    TRibbonWindow() {
        window.setMenuWidget(ribbon);
        window.setCentralWidget(below);
    }
    // Waits until the window is active, so focus and key clicks in the tests reach it. Several
    // tests rely on the default width of 713 and assert that the third group of TThreeGroupRibbon
    // is collapsed at it.
    void Show(int width = 713) {
        window.resize(width, 576);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

// A shown group alone, for the arrangement of its items.
struct TGroupFixture {
    TRibbonGroup group{QStringLiteral("Skupina")};

    // The object name matters because a button takes its own name from it: an action named Start
    // gives a button named StartButton.
    QAction *Action(const QString &name) {
        auto *action = new QAction(name, &group);
        action->setObjectName(name);
        action->setIcon(SomeIcon());
        return action;
    }
    void Show() {
        group.show();
        // Events are processed so the group's layout has placed its children before any geometry
        // is read.
        QApplication::processEvents();
    }
};

}  // namespace

TEST(RibbonButton, FollowsItsAction) {
    TGroupFixture f;
    QAction *action = f.Action(QStringLiteral("Start"));
    action->setText(QStringLiteral("&Hledat"));
    action->setToolTip(QStringLiteral("Spustit hledání"));
    QToolButton *button = f.group.AddSmallButton(action);
    f.Show();

    // The button's name is the action's name with Button appended. Its text is the action text
    // without the mnemonic ampersand.
    EXPECT_EQ(button->objectName(), QStringLiteral("StartButton"));
    EXPECT_EQ(button->text(), QStringLiteral("Hledat"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Spustit hledání"));
    // Tab reaches it; a click leaves the focus in the search box.
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);

    // These changes are made after the button was added, so the test checks that the button keeps
    // following the action, not just copying it once.
    action->setText(QStringLiteral("Zastavit"));
    action->setEnabled(false);
    action->setCheckable(true);
    action->setChecked(true);
    EXPECT_EQ(button->text(), QStringLiteral("Zastavit"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->isCheckable());
    EXPECT_TRUE(button->isChecked());

    // Visibility follows the action both ways: hiding the action hides the button, and showing it
    // again brings it back.
    action->setVisible(false);
    EXPECT_FALSE(button->isVisible());
    action->setVisible(true);
    EXPECT_TRUE(button->isVisible());
}

// What a screen reader reads where the ribbon shows a picture or a label of its own making.
TEST(RibbonButton, ShownPicturesAndLabelsAreReadInWords) {
    TGroupFixture f;
    QAction *keyboard = f.Action(QStringLiteral("RunOsk"));
    keyboard->setToolTip(QStringLiteral("Virtuální klávesnice"));
    QToolButton *icon = f.group.AddIconButton(keyboard);
    QAction *autostart = f.Action(QStringLiteral("Autostart"));
    QToolButton *withDropDown = f.group.AddDropDownButton(autostart, new QSpinBox);
    f.Show();

    // A button that shows only an icon takes its accessible name from the tooltip and keeps
    // following it when the tooltip changes.
    EXPECT_EQ(icon->accessibleName(), QStringLiteral("Virtuální klávesnice"));
    keyboard->setToolTip(QStringLiteral("Klávesnice na obrazovce"));
    EXPECT_EQ(icon->accessibleName(), QStringLiteral("Klávesnice na obrazovce"));
    // The drop-down button offers its action as the first menu entry, and the collapsed form of a
    // group is named after the group's caption.
    ASSERT_NE(withDropDown->menu(), nullptr);
    EXPECT_EQ(withDropDown->menu()->actions().value(0)->text(), QStringLiteral("Autostart"));
    EXPECT_EQ(f.group.CollapsedButton().accessibleName(), QStringLiteral("Skupina"));
}

TEST(RibbonButton, ClickTogglesAndTriggersItsAction) {
    TGroupFixture f;
    QAction *action = f.Action(QStringLiteral("AlwaysOnTop"));
    action->setCheckable(true);
    QSignalSpy triggered(action, &QAction::triggered);
    QToolButton *large = f.group.AddLargeButton(action);
    f.Show();

    // The action is checkable, so each click flips both the action and the button. triggered fires
    // once per click, two times in all.
    QTest::mouseClick(large, Qt::LeftButton);
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(large->isChecked());
    QTest::mouseClick(large, Qt::LeftButton);
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(triggered.count(), 2);
}

TEST(RibbonButton, ActionHiddenBeforeAddingStaysHidden) {
    TGroupFixture f;
    QAction *action = f.Action(QStringLiteral("Hidden"));
    action->setVisible(false);
    QToolButton *button = f.group.AddSmallButton(action);
    f.Show();
    EXPECT_FALSE(button->isVisible());
}

// Items given as letters: S small button, h small button of a hidden action, w a widget in a
// row, L a large button, | a separator. Expected: the column of each shown item except
// separators, counted from the left.
struct TColumnCase {
    const char *items;
    std::vector<int> columns;
};

// Lets googletest print a case as its letter string instead of raw bytes.
void PrintTo(const TColumnCase &layout, std::ostream *os) {
    *os << layout.items;
}

class RibbonGroupColumns : public testing::TestWithParam<TColumnCase> {};

TEST_P(RibbonGroupColumns, StackSmallItemsInColumnsOfThree) {
    TGroupFixture f;
    std::vector<QWidget *> shown;
    for (const char *c = GetParam().items; *c; ++c) {
        // Each action is named from the character's index (A0, A1, …), so every one is unique.
        QAction *action = f.Action(QStringLiteral("A%1").arg(c - GetParam().items));
        switch (*c) {
            case 'S':
                shown.push_back(f.group.AddSmallButton(action));
                break;
            case 'h':
                action->setVisible(false);
                f.group.AddSmallButton(action);
                break;
            case 'L':
                shown.push_back(f.group.AddLargeButton(action));
                break;
            case 'w':
                shown.push_back(new QCheckBox(QStringLiteral("Volba")));
                f.group.AddWidget(shown.back());
                break;
            case '|':
                f.group.AddSeparator();
                break;
        }
    }
    f.Show();

    std::set<int> lefts;
    // Columns are found by ranking the distinct x positions. For "SSLSS" there are three distinct
    // lefts: the two first buttons rank 0, the large one 1, and the last two 2.
    for (QWidget *w : shown) lefts.insert(w->x());
    std::vector<int> columns;
    for (QWidget *w : shown)
        columns.push_back(int(std::distance(lefts.begin(), lefts.find(w->x()))));
    EXPECT_THAT(columns, ElementsAreArray(GetParam().columns)) << GetParam().items;

    // Within a column the items go down in the order of adding, without overlapping.
    for (size_t i = 1; i < shown.size(); ++i) {
        // Only neighbours that share a column are compared: each must start below the bottom of
        // the one added before it.
        if (columns[i] == columns[i - 1]) {
            EXPECT_GT(shown[i]->y(), shown[i - 1]->geometry().bottom()) << GetParam().items;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RibbonGroupColumns,
    testing::Values(TColumnCase{"SSSSSSS", {0, 0, 0, 1, 1, 1, 2}}, TColumnCase{"SwS", {0, 0, 0}},
                    TColumnCase{"SShS", {0, 0, 0}},         // a hidden one leaves no hole
                    TColumnCase{"SSLSS", {0, 0, 1, 2, 2}},  // a large button ends a column
                    TColumnCase{"LwS", {0, 1, 1}},
                    TColumnCase{"S|S", {0, 1}},  // the line itself sits between
                    TColumnCase{"hhhS", {0}}));

TEST(RibbonGroup, HiddenActionGivesBackItsRoom) {
    TGroupFixture f;
    QAction *large = f.Action(QStringLiteral("Large"));
    f.group.AddLargeButton(large);
    std::vector<QToolButton *> small;
    for (int i = 0; i < 4; ++i)
        small.push_back(f.group.AddSmallButton(f.Action(QString::number(i))));
    f.Show();
    // Measured with everything shown: the large button fills column 0, small 0–2 fill column 1,
    // and small 3 starts column 2.
    const int fullWidth = f.group.sizeHint().width();
    const int secondRowY = small[1]->y();

    large->setVisible(false);
    small[1]->defaultAction()->setVisible(false);
    // Events are processed on both sides of adjustSize. The layout then sees the hidden actions
    // first, and the new geometry is in place before positions are read.
    QApplication::processEvents();
    f.group.adjustSize();
    QApplication::processEvents();

    EXPECT_LT(f.group.sizeHint().width(), fullWidth);
    // With the large button and small 1 hidden, small 0, 2 and 3 form one column. Small 2 rises
    // into the second row and small 3 lands under small 0.
    EXPECT_EQ(small[2]->y(), secondRowY);     // moved up into the freed row
    EXPECT_EQ(small[3]->x(), small[0]->x());  // and pulled the fourth into the first column
}

TEST(RibbonDropDown, PopupHoldsItsWidgetAndTabMovesWithinIt) {
    TGroupFixture f;
    QAction *autostart = f.Action(QStringLiteral("SetAutostart"));
    autostart->setCheckable(true);
    auto *dropDown = new QWidget;
    auto *delay = new QSpinBox(dropDown);
    auto *selectDelay = new QSpinBox(dropDown);
    auto *layout = new QVBoxLayout(dropDown);
    layout->addWidget(delay);
    layout->addWidget(selectDelay);
    QToolButton *button = f.group.AddDropDownButton(autostart, dropDown);
    f.Show();

    EXPECT_EQ(button->objectName(), QStringLiteral("SetAutostartButton"));
    // The click lands four pixels from the left edge at mid-height, away from the menu arrow part,
    // and is expected to toggle the action rather than open the popup.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    EXPECT_TRUE(autostart->isChecked());

    QMenu *popup = button->menu();
    ASSERT_NE(popup, nullptr);
    // The popup is opened directly under the button, as it would appear for the user.
    popup->popup(button->mapToGlobal(QPoint(0, button->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    // The given widget becomes part of the popup window itself, not a separate window.
    EXPECT_EQ(dropDown->window(), popup);
    EXPECT_TRUE(dropDown->isVisible());

    delay->setFocus();
    // Tab is sent to whichever widget holds the focus, so it must move from the first spin box to
    // the second inside the popup.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), selectDelay);
    popup->close();
}

TEST(Ribbon, TabsAndGroupsKeepOrderAndNames) {
    TRibbonWindow w;
    TRibbonTab &first = w.ribbon->AddTab(QStringLiteral("Slovníky"));
    first.AddGroup(QStringLiteral("Parametry vyhledávání"), QStringLiteral("ParametryHledani"));
    first.AddGroup(QStringLiteral("Výběr slovníků"), QStringLiteral("VyberSlovniku"));
    w.ribbon->AddTab(QStringLiteral("Nastavení"));
    w.ribbon->AddTab(QStringLiteral("Systém"));
    for (int i = 0; i < first.GroupCount(); ++i)
        first.Group(i).AddSmallButton(new QAction(QStringLiteral("Tlačítko"), &first));
    w.Show();

    EXPECT_EQ(w.ribbon->TabCount(), 3);
    EXPECT_EQ(w.ribbon->CurrentTab(), 0);
    auto *tabBar = w.ribbon->findChild<QTabBar *>();
    ASSERT_NE(tabBar, nullptr);
    EXPECT_EQ(tabBar->tabText(2), QStringLiteral("Systém"));

    // The group is found by the object name passed as AddGroup's second argument, and must be the
    // same object that Group(1) returns.
    auto *second = w.ribbon->findChild<TRibbonGroup *>(QStringLiteral("VyberSlovniku"));
    ASSERT_EQ(second, &first.Group(1));
    EXPECT_EQ(second->Caption(), QStringLiteral("Výběr slovníků"));
    // Groups are laid out left to right without overlapping.
    EXPECT_LT(first.Group(0).geometry().right(), second->x());
    EXPECT_TRUE(second->isVisible());

    // Switching to another tab hides the groups of the first tab and shows the chosen one.
    w.ribbon->SetCurrentTab(2);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(w.ribbon->Tab(2).isVisible());
}

// By a click, by the Space key of the focused button and by F10: a screen reader presses the
// button as a click does.
TEST(Ribbon, ApplicationMenuOpensWithItsActions) {
    TRibbonWindow w;
    w.ribbon->AddTab(QStringLiteral("Slovníky"));
    QAction *open = w.ribbon->ApplicationMenu().addAction(QStringLiteral("Otevřít"));
    w.Show();
    auto *button = w.ribbon->findChild<QToolButton *>(QStringLiteral("ApplicationButton"));
    ASSERT_NE(button, nullptr);
    QMenu &menu = w.ribbon->ApplicationMenu();

    // Each way is tried in turn on the same menu, which is closed before the next way.
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"click", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
        {"Space",
         [&] {
             // Focus is given with TabFocusReason, as a keyboard user would bring it there.
             button->setFocus(Qt::TabFocusReason);
             QTest::keyClick(button, Qt::Key_Space);
         }},
        {"F10",
         [&] {
             // F10 is pressed from the line edit below the ribbon, so the menu must open even when
             // the focus is outside the ribbon.
             w.below->setFocus();
             QTest::keyClick(w.below, Qt::Key_F10);
         }},
    };
    for (const auto &[way, openMenu] : ways) {
        SCOPED_TRACE(way);
        openMenu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        EXPECT_THAT(menu.actions(), ElementsAre(open));
        // The menu must open at or below the button's bottom edge, in global coordinates.
        EXPECT_GE(menu.y(), button->mapToGlobal(QPoint(0, button->height())).y());
        menu.close();
    }
}

TEST(Ribbon, TabReachesEveryControlAndLeavesTheRibbon) {
    TRibbonWindow w;
    TRibbonGroup &group = w.ribbon->AddTab(QStringLiteral("Slovníky"))
                              .AddGroup(QStringLiteral("Hledání"), QStringLiteral("Bar"));
    auto *searchBox = new QLineEdit;
    QToolButton *right = group.AddSmallButton(new QAction(QStringLiteral("Vpravo"), &group));
    group.AddWidget(searchBox);
    QToolButton *start = group.AddLargeButton(new QAction(QStringLiteral("Start"), &group));
    w.Show();

    searchBox->setFocus();
    QList<QWidget *> reached;
    // Tab is pressed at most ten times, stopping once the focus has come round to the search box.
    // IsSupersetOf then ignores the order and any extra stops.
    for (int i = 0; i < 10 && !reached.contains(searchBox); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    EXPECT_THAT(reached,
                testing::IsSupersetOf<QWidget *>(
                    {w.ribbon->findChild<QToolButton *>(QStringLiteral("ApplicationButton")),
                     w.ribbon->findChild<QTabBar *>(), right, start, w.below, searchBox}));
}

// Three groups of different make: large and small buttons with a search box, a group of two
// flags, and a wide group of many small buttons.
struct TThreeGroupRibbon : TRibbonWindow {
    // Members are initialised after the base TRibbonWindow, so the ribbon already exists when the
    // tab is added. Then searchBox and fieldActions are initialised, and only after that does the
    // constructor body run.
    TRibbonTab &tab = ribbon->AddTab(QStringLiteral("Slovníky"));
    QLineEdit *searchBox = new QLineEdit;
    std::vector<QAction *> fieldActions;

    TThreeGroupRibbon() {
        TRibbonGroup &search = tab.AddGroup(QStringLiteral("Parametry hledání"), "Bar1");
        // i % 3 is zero for i = 0 and 3, so those become large buttons and 1, 2 and 4 small ones.
        for (int i = 0; i < 5; ++i)
            i % 3 ? search.AddSmallButton(Action(QStringLiteral("Tlačítko %1").arg(i)))
                  : search.AddLargeButton(Action(QStringLiteral("Velké %1").arg(i)));
        searchBox->setMinimumWidth(180);
        search.AddWidget(searchBox);
        TRibbonGroup &flags = tab.AddGroup(QStringLiteral("Směr překladu"), "Bar2");
        flags.AddIconButton(Action(QStringLiteral("Směr 1")));
        flags.AddIconButton(Action(QStringLiteral("Směr 2")));
        TRibbonGroup &fields = tab.AddGroup(QStringLiteral("Výběr slovníků"), "Bar3");
        // Fifteen checkable field buttons make this the widest group. fieldActions keeps them in
        // order for later checks.
        for (int i = 0; i < 15; ++i) {
            fieldActions.push_back(Action(QStringLiteral("Obor číslo %1").arg(i)));
            fieldActions.back()->setCheckable(true);
            fields.AddSmallButton(fieldActions.back());
        }
    }
    QAction *Action(const QString &text) {
        auto *action = new QAction(SomeIcon(), text, &tab);
        action->setObjectName(text);
        return action;
    }
    // Waits until the tab has taken the window's full width, so the ribbon has reacted to the
    // resize before anything is checked.
    void ResizeTo(int width) {
        window.resize(width, 576);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tab.width() == window.width(); }));
        QApplication::processEvents();
    }
    int CollapsedWidth() {
        int width = 0;
        for (int i = 0; i < tab.GroupCount(); ++i) width += tab.Group(i).CollapsedWidth();
        return width;
    }
    // Any visible tool button with an arrow type counts as a scroll arrow of the page.
    bool Scrolls() {
        for (auto *b : tab.findChildren<QToolButton *>())
            if (b->arrowType() != Qt::NoArrow && b->isVisible()) return true;
        return false;
    }
};

TEST(RibbonCollapse, GroupsCollapseLastFirstAndNeverShowHalfTheirControls) {
    TThreeGroupRibbon r;
    r.Show(1800);
    // Narrowing step by step, then widening again.
    std::vector<int> widths;
    // Widths go down from 1800 to 300 in steps of 100, then back up from 400 to 1800.
    for (int width = 1800; width >= 300; width -= 100) widths.push_back(width);
    for (int width = 400; width <= 1800; width += 100) widths.push_back(width);
    int previousWidth = widths.front();
    int previousTail = 0;
    for (int width : widths) {
        r.ResizeTo(width);
        // The window's actual width is traced and compared, not the requested one.
        SCOPED_TRACE(r.window.width());
        const int tail = CollapsedTail(r.tab);
        // The assertion treats a negative result as a group collapsing out of order.
        ASSERT_GE(tail, 0) << "a group collapsed before one after it";
        // Narrowing may only add to the collapsed tail, and widening may only take from it.
        if (r.window.width() < previousWidth) {
            EXPECT_GE(tail, previousTail);
        } else {
            EXPECT_LE(tail, previousTail);
        }
        EXPECT_THAT(UnreachableControls(r.tab, {r.searchBox}), IsEmpty());
        // As long as some group is not collapsed, the page must not scroll.
        if (tail < r.tab.GroupCount()) {
            EXPECT_FALSE(r.Scrolls());
        }
        previousWidth = r.window.width();
        previousTail = tail;
    }
    r.ResizeTo(300);
    EXPECT_EQ(CollapsedTail(r.tab), r.tab.GroupCount());
    EXPECT_FALSE(r.Scrolls());  // all collapsed still fits
    r.ResizeTo(1800);
    EXPECT_EQ(CollapsedTail(r.tab), 0);
}

TEST(RibbonCollapse, DropDownOfACollapsedGroupWorksItsActions) {
    TThreeGroupRibbon r;
    TRibbonGroup &fields = r.tab.Group(2);
    QAction *command = r.Action(QStringLiteral("Příkaz"));
    // A non-checkable command is added to the field group, in addition to the fifteen switches.
    fields.AddSmallButton(command);
    r.Show(713);
    ASSERT_TRUE(fields.IsCollapsed());

    QToolButton &collapsed = fields.CollapsedButton();
    // The collapsed button shows the group caption plus a marker character. Both the marker and
    // extra whitespace are stripped before comparing.
    EXPECT_EQ(collapsed.text().remove(u'\u25BE').simplified(), fields.Caption());
    // The collapsed button takes its icon from the group's first action; icons are compared by
    // cacheKey.
    EXPECT_EQ(collapsed.icon().cacheKey(), r.fieldActions[0]->icon().cacheKey());

    QTest::mouseClick(&collapsed, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fields.DropDown()));
    EXPECT_GE(fields.DropDown().y(), collapsed.mapToGlobal(QPoint(0, collapsed.height())).y());

    // A switch stays in view with its new state, a command closes the drop-down.
    auto *field = fields.DropDown().findChild<QToolButton *>(QStringLiteral("Obor číslo 3Button"));
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(r.fieldActions[3]->isChecked());
    EXPECT_TRUE(field->isChecked());
    EXPECT_TRUE(fields.DropDown().isVisible());

    // A command that opens a window finds the drop-down gone already.
    bool shownWhileRunning = true;
    // The lambda records whether the drop-down was still visible when the command ran. Passing
    // &fields as context ends the connection together with the group.
    QObject::connect(command, &QAction::triggered, &fields,
                     [&] { shownWhileRunning = fields.DropDown().isVisible(); });
    QSignalSpy triggered(command, &QAction::triggered);
    auto *commandButton =
        fields.DropDown().findChild<QToolButton *>(QStringLiteral("PříkazButton"));
    ASSERT_NE(commandButton, nullptr);
    QTest::mouseClick(commandButton, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(shownWhileRunning);
    EXPECT_FALSE(fields.DropDown().isVisible());
}

// The subject-field buttons of a dictionary without most fields: the group's width changes
// while it is collapsed, out of the tab's sight.
TEST(RibbonCollapse, GroupFollowsTheWidthOfItsShownControls) {
    TThreeGroupRibbon r;
    r.Show(713);
    TRibbonGroup &fields = r.tab.Group(2);
    ASSERT_TRUE(fields.IsCollapsed());

    // Only the first two field buttons stay visible. The group is then narrow enough to expand,
    // which is polled for because the layout reacts through events.
    for (size_t i = 2; i < r.fieldActions.size(); ++i) r.fieldActions[i]->setVisible(false);
    QTRY_VERIFY_WITH_TIMEOUT(!fields.IsCollapsed(), 5000);
    EXPECT_THAT(UnreachableControls(r.tab, {r.searchBox}), IsEmpty());

    for (QAction *action : r.fieldActions) action->setVisible(true);
    QTRY_VERIFY_WITH_TIMEOUT(fields.IsCollapsed(), 5000);
    EXPECT_THAT(UnreachableControls(r.tab, {r.searchBox}), IsEmpty());
}

// More groups than fit even collapsed into a narrow window: the page scrolls.
struct TTwelveGroupRibbon : TRibbonWindow {
    TRibbonTab &tab = ribbon->AddTab(QStringLiteral("Slovníky"));

    TTwelveGroupRibbon() {
        for (int i = 0; i < 12; ++i)
            tab.AddGroup(QStringLiteral("Skupina číslo %1").arg(i), QStringLiteral("Bar%1").arg(i))
                .AddLargeButton(
                    new QAction(SomeIcon(), QStringLiteral("Tlačítko %1").arg(i), &tab));
        // Twelve groups with a large button each, in a 400-pixel window, do not fit even when all
        // are collapsed.
        Show(400);
    }
};

TEST(RibbonCollapse, PageScrollsOnlyWhenEvenCollapsedGroupsDoNotFit) {
    TTwelveGroupRibbon w;
    TRibbonTab &tab = w.tab;
    ASSERT_EQ(CollapsedTail(tab), tab.GroupCount());
    QToolButton &last = tab.Group(tab.GroupCount() - 1).CollapsedButton();
    ASSERT_FALSE(ShownWhole(last, tab));

    // The arrow at the right edge brings the rest into view.
    QToolButton *right = nullptr;
    // The last button with a right arrow is taken as the page's scroll arrow.
    for (auto *b : tab.findChildren<QToolButton *>())
        if (b->arrowType() == Qt::RightArrow) right = b;
    ASSERT_NE(right, nullptr);
    // Clicks at most twenty times, stopping as soon as the arrow hides itself at the end of the
    // page.
    for (int i = 0; i < 20 && right->isVisible(); ++i) QTest::mouseClick(right, Qt::LeftButton);
    EXPECT_TRUE(ShownWhole(last, tab));
}

TEST(RibbonCollapse, TheFocusBringsItsControlIntoView) {
    TTwelveGroupRibbon w;
    TRibbonTab &tab = w.tab;
    QToolButton &last = tab.Group(tab.GroupCount() - 1).CollapsedButton();
    ASSERT_FALSE(ShownWhole(last, tab));

    // Giving focus to a control outside the view must scroll the page until the control is fully
    // shown.
    last.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ShownWhole(last, tab));
}

// Space on a folded group opens it with the focus on its first control; Esc closes it again.
TEST(RibbonCollapse, AGroupOpenedByKeyboardTakesTheFocus) {
    TThreeGroupRibbon r;
    r.Show(713);
    TRibbonGroup &fields = r.tab.Group(2);
    ASSERT_TRUE(fields.IsCollapsed());

    fields.CollapsedButton().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&fields.CollapsedButton(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fields.DropDown()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The focus has moved to a control inside the drop-down window.
    EXPECT_EQ(QApplication::focusWidget()->window(), &fields.DropDown());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(fields.DropDown().isVisible());
    // Esc closes the drop-down and returns the focus to the collapsed button that opened it.
    EXPECT_EQ(QApplication::focusWidget(), &fields.CollapsedButton());
}

TEST(Ribbon, ControlPageKeysSwitchTabsRoundTheEnds) {
    TRibbonWindow w;
    auto *searchBox = new QLineEdit;
    w.ribbon->AddTab(QStringLiteral("Slovníky"))
        .AddGroup(QStringLiteral("Hledání"), QStringLiteral("Bar"))
        .AddWidget(searchBox);
    w.ribbon->AddTab(QStringLiteral("Nastavení"));
    w.ribbon->AddTab(QStringLiteral("Systém"));
    w.Show();
    searchBox->setFocus();

    // Ctrl+PageUp from the first tab wraps to the last (2), Ctrl+PageDown from the last wraps to
    // the first (0), and the next one goes to 1.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_PageUp, 2}, {Qt::Key_PageDown, 0}, {Qt::Key_PageDown, 1}};
    for (const auto &[key, expectedTab] : steps) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        EXPECT_EQ(w.ribbon->CurrentTab(), expectedTab);
    }
}

TEST(Ribbon, DoubleClickOnATabFoldsAndUnfoldsTheRibbon) {
    TRibbonWindow w;
    TRibbonTab &tab = w.ribbon->AddTab(QStringLiteral("Slovníky"));
    tab.AddGroup(QStringLiteral("Hledání"), QStringLiteral("Bar"))
        .AddLargeButton(new QAction(QStringLiteral("Start"), &tab));
    w.Show();
    const int fullHeight = w.ribbon->height();
    auto *tabBar = w.ribbon->findChild<QTabBar *>();
    const QPoint onTab = tabBar->tabRect(0).center();

    // Double-clicking the middle of the first tab folds the ribbon down to its tab bar. A second
    // double-click must restore exactly the height it had before.
    QTest::mouseDClick(tabBar, Qt::LeftButton, {}, onTab);
    QApplication::processEvents();
    EXPECT_TRUE(w.ribbon->IsMinimized());
    EXPECT_FALSE(tab.isVisible());
    EXPECT_LT(w.ribbon->height(), fullHeight);

    QTest::mouseDClick(tabBar, Qt::LeftButton, {}, onTab);
    QApplication::processEvents();
    EXPECT_FALSE(w.ribbon->IsMinimized());
    EXPECT_EQ(w.ribbon->height(), fullHeight);
}
