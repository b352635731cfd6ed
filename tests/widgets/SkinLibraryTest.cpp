/*
 * Tests TSkinLibrary, which reads skins from a folder. A skin is a .skin JSON file holding palette
 * colours by role, plus an optional .qss style sheet with the same base name. The fixture makes a
 * "skins" folder in a temporary folder and writes files into it. Library() builds a fresh library
 * on each call, so it sees every file written up to that point. Loading returns an empty result on
 * any fault, and applying a skin sets the palette and style sheet for the whole application.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"
#include "tests/support/TApplicationLookKeeper.h"
#include "widgets/USkinLibrary.h"

using testing::ElementsAre;

namespace {

// Sets Window and WindowText for the normal colour groups. The disabled section overrides only
// WindowText, so disabled Window keeps the normal colour.
const QString GoodPalette =
    QStringLiteral(R"({"palette": {"Window": "#102030", "WindowText": "#f0f0f0"},
                       "disabled": {"WindowText": "#808080"}})");

// A skins folder "skins" in a temporary folder, filled file by file.
class SkinLibraryTest : public testing::Test {
protected:
    SkinLibraryTest() { QDir(folder_.path()).mkdir(QStringLiteral("skins")); }
    void Write(const QString &name, const QString &text) {
        QFile file(folder_.filePath(QStringLiteral("skins/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // A new library on each call, so nothing read before can hide later writes.
    TSkinLibrary Library() const { return TSkinLibrary(folder_.filePath(QStringLiteral("skins"))); }

    QTemporaryDir folder_;
    TApplicationLookKeeper look_;
};

TEST_F(SkinLibraryTest, NamesAreSortedWithoutTheUsersSkinData) {
    // Only .skin files count, named without the extension and sorted without regard to case, so
    // "aqua" comes before "Blueprint". DefaultUserSkinData is excluded, a lone .qss or .txt gives
    // no name, and Blueprint appears once.
    for (const char *name : {"Caramel.skin", "DefaultUserSkinData.skin", "aqua.skin",
                             "Blueprint.skin", "Blueprint.qss", "Lonely.qss", "notes.txt"}) {
        Write(QLatin1String(name), GoodPalette);
    }
    EXPECT_THAT(Library().Names(), ElementsAre("aqua", "Blueprint", "Caramel"));
}

TEST_F(SkinLibraryTest, AMissingFolderHoldsNoSkins) {
    const TSkinLibrary library(folder_.filePath(QStringLiteral("skins/no-such-folder")));
    EXPECT_TRUE(library.Names().isEmpty());
    // A folder that does not exist yields no names, and loading from it fails instead of erroring.
    EXPECT_FALSE(library.Load(QStringLiteral("LondonLiquidSky")));
}

TEST_F(SkinLibraryTest, LoadsThePaletteByRoleAndTheStyleSheet) {
    Write(QStringLiteral("Night.skin"), GoodPalette);
    Write(QStringLiteral("Night.qss"), QStringLiteral("QStatusBar { border: none; }"));
    const auto skin = Library().Load(QStringLiteral("Night"));
    ASSERT_TRUE(skin);
    // The palette section applies to both the Active and the Inactive groups.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(skin->palette.color(group, QPalette::Window), QColor(0x10, 0x20, 0x30));
        EXPECT_EQ(skin->palette.color(group, QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
    }
    EXPECT_EQ(skin->palette.color(QPalette::Disabled, QPalette::WindowText),
              QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(skin->palette.color(QPalette::Disabled, QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(skin->styleSheet, QStringLiteral("QStatusBar { border: none; }"));

    // A style sheet is optional.
    Write(QStringLiteral("Plain.skin"), GoodPalette);
    ASSERT_TRUE(Library().Load(QStringLiteral("Plain")));
    EXPECT_TRUE(Library().Load(QStringLiteral("Plain"))->styleSheet.isEmpty());
}

TEST_F(SkinLibraryTest, ASpoiltOrForeignSkinIsNoSkin) {
    struct Case {
        const char *what;
        QString name;
        QString palette;
    };
    // Each case must fail to load. "no file" writes nothing because its palette text is empty.
    // "../Outside" writes a valid file in the parent of the skins folder, which must still be
    // refused.
    const std::vector<Case> cases = {
        {"not JSON", QStringLiteral("Broken"), QStringLiteral("{\"palette\": {")},
        {"a list, not an object", QStringLiteral("Listed"), QStringLiteral("[1, 2]")},
        {"unknown role", QStringLiteral("Typo"),
         QStringLiteral(R"({"palette": {"Windw": "#fff"}})")},
        {"unreadable colour", QStringLiteral("Grey"),
         QStringLiteral(R"({"palette": {"Window": "grau"}})")},
        {"unknown disabled role", QStringLiteral("Dim"),
         QStringLiteral(R"({"palette": {}, "disabled": {"Foo": "#fff"}})")},
        {"the user's skin data", QStringLiteral("DefaultUserSkinData"), GoodPalette},
        {"outside the folder", QStringLiteral("../Outside"), GoodPalette},
        {"no file", QStringLiteral("Missing"), QString()},
    };
    for (const Case &c : cases) {
        if (!c.palette.isEmpty()) Write(c.name + QStringLiteral(".skin"), c.palette);
        EXPECT_FALSE(Library().Load(c.name)) << c.what;
    }
}

TEST_F(SkinLibraryTest, ApplyingASkinReachesEveryWindowAndAFailedOneChangesNothing) {
    Write(QStringLiteral("Night.skin"), GoodPalette);
    Write(QStringLiteral("Night.qss"), QStringLiteral("QDialog { border: none; }"));
    Write(QStringLiteral("Plain.skin"), GoodPalette);
    QDialog hidden;
    hidden.setObjectName(QStringLiteral("hidden"));
    QDialog shown;
    shown.setObjectName(QStringLiteral("shown"));
    shown.show();

    // Without a style sheet the style shows through.
    ASSERT_TRUE(Library().Apply(QStringLiteral("Plain")));
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    ASSERT_TRUE(Library().Apply(QStringLiteral("Night")));
    // A dialog created after applying also gets the skin's palette, as do the hidden and shown
    // dialogs made before.
    QDialog later;
    later.setObjectName(QStringLiteral("later"));
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QDialog { border: none; }"));
    for (const QDialog *dialog : {&hidden, &shown, &later}) {
        EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30))
            << dialog->objectName().toStdString();
    }

    // A failed Apply returns false and leaves the Night palette and style sheet in place.
    EXPECT_FALSE(Library().Apply(QStringLiteral("Missing")));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QDialog { border: none; }"));
}

}  // namespace
