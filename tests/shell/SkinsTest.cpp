/*
 * Tests that the main window fills its skin list from the skins copied into its temporary program
 * folder, that a chosen skin reaches every window and the profile, and that each shipped skin
 * keeps text legible. Every test but one copies the skins with CarryShippedSkins before StartOpen;
 * the one that does not shows the window without skins. Legibility is measured on grabbed
 * pictures: TInk picks an area's background and text colours, and ContrastRatio compares them
 * against 4.5. The look member puts the application's look back after each test.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>

#include "settings/UProfileStore.h"
#include "tests/shell/TFormFixture.h"
#include "tests/support/TApplicationLookKeeper.h"
#include "widgets/USkinLibrary.h"

using testing::Contains;

namespace {

// The profile key that holds the chosen skin's name; tests read it back after closing the window
// to see what was saved.
const QString SkinProperty = QStringLiteral("SkinController.SkinName");
// The skin in force when no valid name is stored, and the name stored when there is no skins
// folder at all.
const QString InitialSkin = QStringLiteral("LondonLiquidSky");
// A colour must cover at least this many pixels of an area to count as text, so one stray pixel of
// high contrast cannot raise the ratio.
constexpr int MinimumTextPixels = 3;

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor &colour) {
    // Turns a 0–1 channel into linear light: below 0.03928 by a straight division, above it by the
    // power curve; for example 0.5 gives about 0.214.
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white gives 1.0 and black 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter luminance always goes on top, so the ratio is at least 1 whatever the argument
    // order; white on black gives (1 + 0.05) / (0 + 0.05) = 21, and the 0.05 keeps black finite.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What an area of a grabbed picture shows: its commonest colour as the background, and as the
// text the colour that stands out most from it among those that cover a few pixels at least.
// A glyph's stems may be blended all along, but its horizontal strokes show its own colour;
// a stray blended pixel does not count.
struct TInk {
    QColor text;
    QColor background;

    // Counts every colour in the area, takes the commonest as background, then keeps as text the
    // qualifying colour with the highest contrast. std::map iterates in ascending QRgb order, and
    // max_element and the strict comparison both keep the first of equals, so ties go to the
    // lowest QRgb.
    static TInk In(const QImage &image, const QRect &area) {
        std::map<QRgb, int> counts;
        // Clipping keeps an area computed from text widths from reading outside the picture.
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
        }
        TInk ink;
        // An area wholly outside the picture returns the ink with default-constructed colours.
        if (counts.empty()) return ink;
        const auto commonest = [](const auto &from) {
            return std::max_element(
                       from.begin(), from.end(),
                       [](const auto &a, const auto &b) { return a.second < b.second; })
                ->first;
        };
        ink.background = QColor(commonest(counts));
        // Starting the text at the background makes its ratio 1, so a single-colour area reports 1
        // and fails the 4.5 check.
        ink.text = ink.background;
        for (const auto &[rgb, count] : counts) {
            if (count >= MinimumTextPixels &&
                ContrastRatio(QColor(rgb), ink.background) > ink.Ratio())
                ink.text = QColor(rgb);
        }
        return ink;
    }
    double Ratio() const { return ContrastRatio(text, background); }
};

// Where a child widget lies in its ancestor's picture.
QRect AreaIn(const QWidget &ancestor, const QWidget &child, const QMargins &inset = {}) {
    // Maps the child's origin into the ancestor's coordinates and shrinks by the inset; a child at
    // (10,20) sized 100×30 with inset (30,2,2,2) gives QRect(40,22,68,26).
    return QRect(child.mapTo(&ancestor, QPoint(0, 0)), child.size()) - inset;
}

// The main window over "house", "household", "Housework" and "door", with the program's skins
// in its program folder or without; the application's look is put back afterwards.
class Skins : public TFormFixture {
protected:
    // With the fixture's pairs, searching "house" now matches three terms, which the legibility
    // test waits for.
    Skins() {
        dict.AddPair(QStringLiteral("Housework"), QStringLiteral("domácí práce"));
        dict.CloseConnection();
    }
    // A failed ASSERT here returns only from this helper; the test goes on after it.
    void CarryShippedSkins() {
        const QDir skins(TSkinLibrary::FolderIn(folder.path()));
        ASSERT_TRUE(QDir().mkpath(skins.path()));
        for (const QFileInfo &file : QDir(TOLVAN_SKINS_FOLDER).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(file.filePath(), skins.filePath(file.fileName())));
    }
    // Opens the same profiles file and profile the window uses, so a test can read what the window
    // stored after it closes.
    TProfileStore Store() {
        return TProfileStore(folder.filePath(QStringLiteral("profiles.conf")),
                             QStringLiteral("MyProfile"));
    }
    QColor WindowColourOf(const QString &skin) {
        // A skin the library cannot load falls back to a default TSkin's window colour.
        return Shipped().Load(skin).value_or(TSkinLibrary::TSkin()).palette.color(QPalette::Window);
    }
    // Reads the build's skins folder rather than the copy, giving the names and palettes the
    // window should show.
    static TSkinLibrary Shipped() { return TSkinLibrary(TOLVAN_SKINS_FOLDER); }
    QComboBox &List() { return *window->Skins().SkinBarCombobox; }
    // setCurrentIndex emits only currentIndexChanged, so activated is emitted by hand to act as a
    // user's choice; a name not in the list fails the assertion.
    void Choose(const QString &skin) {
        const int index = List().findText(skin);
        ASSERT_GE(index, 0) << skin.toStdString();
        List().setCurrentIndex(index);
        emit List().activated(index);
    }

    // Restores the application's palette and style sheet after each test, since a skin changes
    // them application-wide.
    TApplicationLookKeeper look;
};

TEST_F(Skins, TheListHoldsTheCarriedSkinsAndShowsTheInitialOneInForce) {
    CarryShippedSkins();
    StartOpen();
    QStringList shown;
    for (int i = 0; i < List().count(); ++i) shown.append(List().itemText(i));
    // The list shows the library's names in the library's order.
    EXPECT_EQ(shown, Shipped().Names());
    EXPECT_GE(shown.size(), 6);
    for (const char *skin : {"LondonLiquidSky", "Darkside", "HighContrast"})
        EXPECT_THAT(shown, Contains(QLatin1String(skin)));
    EXPECT_EQ(List().currentText(), InitialSkin);
    EXPECT_EQ(List().toolTip(), QStringLiteral("Změnit celkový vzhled okna slovníku"));
    EXPECT_EQ(window->palette().color(QPalette::Window), WindowColourOf(InitialSkin));
}

TEST_F(Skins, AnUnknownStoredNameSelectsNothingKeepsTheNameAndLooksAsTheInitialSkin) {
    CarryShippedSkins();
    Store().WriteProperty(SkinProperty, QStringLiteral("Aurora"));
    StartOpen();
    // An unknown name selects no entry, yet the window takes the initial skin's look.
    EXPECT_EQ(List().currentIndex(), -1);
    EXPECT_EQ(window->palette().color(QPalette::Window), WindowColourOf(InitialSkin));

    window->close();
    // Closing does not overwrite the unknown stored name.
    EXPECT_EQ(Store().ReadProperty(SkinProperty), QVariant(QStringLiteral("Aurora")));
}

TEST_F(Skins, AChosenSkinReachesEveryWindowAndIsStored) {
    CarryShippedSkins();
    StartOpen();
    // The log is shown before the choice, so it stands for a window already on screen.
    window->ErrorLog().show();
    Choose(QStringLiteral("Darkside"));
    // Created after the choice, so it checks that new windows take the skin too.
    QDialog later;

    EXPECT_EQ(List().currentText(), QStringLiteral("Darkside"));
    for (const QWidget *shown :
         {static_cast<QWidget *>(window.get()), static_cast<QWidget *>(&window->ErrorLog()),
          // Never shown so far.
          static_cast<QWidget *>(&window->SetupForm()), static_cast<QWidget *>(&later)}) {
        EXPECT_EQ(shown->palette().color(QPalette::Window),
                  WindowColourOf(QStringLiteral("Darkside")))
            << shown->objectName().toStdString();
    }
    window->close();
    EXPECT_EQ(Store().ReadProperty(SkinProperty), QVariant(QStringLiteral("Darkside")));
}

TEST_F(Skins, WithoutTheSkinsFolderTheListIsEmptyAndQtsLookStays) {
    // Without skins, neither the application palette nor its style sheet may change.
    const QPalette before = QApplication::palette();
    StartOpen();
    EXPECT_EQ(List().count(), 0);
    EXPECT_EQ(QApplication::palette(), before);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    window->close();
    // The initial skin's name is still stored on close.
    EXPECT_EQ(Store().ReadProperty(SkinProperty), QVariant(InitialSkin));
}

// In every skin the texts of the trees, the search box, the ribbon and a secondary window stand
// out from their backgrounds by a contrast ratio of at least 4.5:1, on the pictures as drawn.
TEST_F(Skins, EverySkinKeepsTheTextsLegible) {
    CarryShippedSkins();
    StartOpen();
    // Wide enough for every group of the ribbon's first tab to show its controls.
    window->resize(1280, 800);
    // Typing "house" starts a lookup; the wait for three rows and WaitForSearch together ensure
    // the tree is complete before grabbing.
    QTest::keyClicks(&window->EditTerm(), QStringLiteral("house"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Terms().Model().rowCount() == 3; }));
    WaitForSearch();
    // The log takes lines only while it is shown.
    window->ErrorLog().show();
    window->ErrorLog().AddLine(QStringLiteral("Chyba při čtení slovníku"));
    TRibbon &ribbon = window->Ribbon();
    // The assertion stops the test if the ribbon has no tab bar by that name.
    auto *tabs = ribbon.findChild<QTabBar *>(QStringLiteral("RibbonTabBar"));
    ASSERT_NE(tabs, nullptr);

    struct TArea {
        QString what;
        QImage picture;
        QRect area;
    };
    // Grabs fresh pictures on each call, so each skin is measured as drawn after its choice.
    const auto areasNow = [&] {
        QList<TArea> areas;
        // The three tree nodes share one grab of the viewport, and their text rectangles are in
        // its coordinates.
        const QImage trees = Terms().viewport()->grab().toImage();
        for (const char *node : {"house", "Housework", "dům"}) {
            areas.append({QStringLiteral("tree: ") + QString::fromUtf8(node), trees,
                          Terms().NodeTextRects(TermNode(QString::fromUtf8(node))).visible});
        }
        QLineEdit &box = window->EditTerm();
        const int textWidth = box.fontMetrics().horizontalAdvance(box.text());
        areas.append({QStringLiteral("search box"), box.grab().toImage(),
                      QRect(2, 2, textWidth + 10, box.height() - 4)});
        const QImage ribbonPicture = ribbon.grab().toImage();
        // The first two tabs, mapped into the ribbon picture and shrunk by 2 px on each side to
        // leave out their borders.
        for (int i : {0, 1}) {
            areas.append(
                {QStringLiteral("ribbon tab ") + tabs->tabText(i), ribbonPicture,
                 QRect(tabs->mapTo(&ribbon, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size()) -
                     QMargins(2, 2, 2, 2)});
        }
        for (QLabel *label : ribbon.findChildren<QLabel *>()) {
            if (label->isVisibleTo(&ribbon) && label->text() == QStringLiteral("Směr překladu"))
                areas.append({QStringLiteral("ribbon group caption"), ribbonPicture,
                              AreaIn(ribbon, *label)});
        }
        for (QToolButton *button : ribbon.findChildren<QToolButton *>()) {
            if (!button->isVisibleTo(&ribbon) || !button->isEnabled() ||
                button->toolButtonStyle() != Qt::ToolButtonTextBesideIcon)
                continue;
            // Skips the icon and 6 px more so only the text beside it is measured; the loop stops
            // after the first such button.
            const QMargins pastIcon(button->iconSize().width() + 6, 2, 2, 2);
            areas.append({QStringLiteral("ribbon button ") + button->text(), ribbonPicture,
                          AreaIn(ribbon, *button, pastIcon)});
            break;
        }
        const QPlainTextEdit &log = window->ErrorLog().ErrorLogMemo();
        const QFontMetrics metrics = log.fontMetrics();
        // The log holds one line, so the area covers its width plus 8 and one line's height plus 6
        // from the top-left corner.
        areas.append(
            {QStringLiteral("error log"), log.viewport()->grab().toImage(),
             QRect(0, 0, metrics.horizontalAdvance(log.toPlainText()) + 8, metrics.height() + 6)});
        return areas;
    };

    const QStringList skins = Shipped().Names();
    ASSERT_GE(skins.size(), 6);
    for (const QString &skin : skins) {
        Choose(skin);
        // Lets the events posted by the choice run before the pictures are grabbed.
        QCoreApplication::processEvents();
        const QList<TArea> areas = areasNow();
        // Nine areas: three tree nodes, the search box, two tabs, one caption, one button and the
        // log; a missing caption or button stops the test here.
        ASSERT_EQ(areas.size(), 9) << skin.toStdString();
        for (const TArea &area : areas) {
            const TInk ink = TInk::In(area.picture, area.area);
            EXPECT_GE(ink.Ratio(), 4.5)
                << skin.toStdString() << ", " << area.what.toStdString() << ": "
                << ink.text.name().toStdString() << " on " << ink.background.name().toStdString();
        }
    }
}

}  // namespace
