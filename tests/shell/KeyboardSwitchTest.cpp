/*
 * Checks how the main window ties keyboard layouts to the dictionary's languages. Its two lists
 * offer the installed layouts, the Lang1KB and Lang2KB settings select entries, a choice or an
 * entry into the search box switches the layout, and a check box mirrors AutoChangeKB. The fixture
 * fills installedLayouts before a window starts and reads keyboardLayouts->switches, the layout
 * identifiers the window asked to switch to. KeyboardSwitchX11 runs the same window on the
 * desktop's real layouts and reads the locked group from the server.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "services/UDesktopKeyboardLayouts.h"
#include "tests/shell/TFormFixture.h"
#include "tests/support/TXkbServer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A main window whose keyboard offers layouts with look-alike identifiers, listed so that a
// substring match would find the longer one first.
class KeyboardSwitch : public TFormFixture {
protected:
    KeyboardSwitch() {
        // 6656 begins 66567, and 656 is a part of both. "jazyk A" comes first, so a substring
        // match for 6656 would land on it instead of "jazyk B".
        installedLayouts = {{QStringLiteral("jazyk A"), 66567},
                            {QStringLiteral("jazyk B"), 6656},
                            {QStringLiteral("angličtina (Spojené státy)"), 1033},
                            {QStringLiteral("čeština (Česko)"), 1029}};
    }
    TFormDictionary &StartWith(const char *lang1KB, const char *lang2KB, bool autoChange) {
        // All three settings are stored before StartOpen, so the window reads them as it starts.
        StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("Lang1KB"),
                     QLatin1String(lang1KB));
        StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("Lang2KB"),
                     QLatin1String(lang2KB));
        StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("AutoChangeKB"),
                     QLatin1String(autoChange ? "1" : "0"));
        StartOpen();
        window->activateWindow();
        // An active window makes the focus changes in the cases deliver real focus events.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        return *window;
    }
    TKeyboardSettings &Keyboard() { return window->Engine().Settings().Keyboard(); }
    QComboBox &List(int side) {
        return side == 1 ? *window->Keyboard().KeyboardLang1ComboBox
                         : *window->Keyboard().KeyboardLang2ComboBox;
    }
    void Choose(QComboBox &list, int index) {
        list.setFocus();
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice,
        // so the signal is emitted by hand after focusing the list as a user's click would.
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
};

}  // namespace

TEST_F(KeyboardSwitch, ListsShowTheLayoutWhoseIdentifierIsExactlyTheSetting) {
    StartWith("6656", "656", false);
    // Each list offers all four installed layouts, whatever the setting.
    for (int side : {1, 2}) EXPECT_EQ(List(side).count(), 4) << side;
    // An entry reads as the layout's name, " | ", then its identifier.
    EXPECT_EQ(List(1).currentText(), QStringLiteral("jazyk B | 6656"));
    // A part of two identifiers is neither: no entry, and the setting stays.
    EXPECT_EQ(List(2).currentIndex(), -1);
    EXPECT_EQ(Keyboard().Lang2KB(), 656);
    // Later changes of the setting show too.
    Keyboard().SetLang2KB(1033);
    EXPECT_EQ(List(2).currentText(), QStringLiteral("angličtina (Spojené státy) | 1033"));
}

TEST_F(KeyboardSwitch, WithoutInstalledLayoutsTheSettingsKeepTheirValues) {
    // Cleared before StartWith, so the window starts with no layouts at all.
    installedLayouts.clear();
    StartWith("1033", "1031", false);
    EXPECT_EQ(List(1).count(), 0);
    EXPECT_EQ(List(2).count(), 0);
    EXPECT_EQ(Keyboard().Lang1KB(), 1033);
    EXPECT_EQ(Keyboard().Lang2KB(), 1031);
}

TEST_F(KeyboardSwitch, AChoiceSetsTheWholeIdentifierAndEntersTheSearchBox) {
    StartWith("1033", "1029", true);
    // Drops the switches made while the window was starting.
    keyboardLayouts->switches.clear();
    Choose(List(1), 0);
    // The chosen entry's full identifier lands in the first language's setting and leaves the
    // second's alone.
    EXPECT_EQ(Keyboard().Lang1KB(), 66567);
    EXPECT_EQ(Keyboard().Lang2KB(), 1029);
    // The focus reaches the search box later, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->EditTerm().hasFocus(); }));
    EXPECT_THAT(keyboardLayouts->switches, ElementsAre(66567));

    Choose(List(2), 1);
    EXPECT_EQ(Keyboard().Lang2KB(), 6656);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->EditTerm().hasFocus(); }));
}

TEST_F(KeyboardSwitch, TheCheckBoxFollowsTheSettingBothWays) {
    StartWith("1033", "1029", true);
    QCheckBox &box = *window->Keyboard().AutoChangeKeyboardCheckBox;
    EXPECT_TRUE(box.isChecked());
    box.click();
    EXPECT_FALSE(Keyboard().AutoChangeKB());
    Keyboard().SetAutoChangeKB(true);
    EXPECT_TRUE(box.isChecked());
}

TEST_F(KeyboardSwitch, TheListsAreCaptionedWithTheDictionarysLanguages) {
    StartWith("1033", "1029", false);
    EXPECT_EQ(window->Keyboard().KeyboardLang1Label->text(), QStringLiteral("Angličtina"));
    EXPECT_EQ(window->Keyboard().KeyboardLang2Label->text(), QStringLiteral("Čeština"));
}

TEST_F(KeyboardSwitch, EnteringTheSearchBoxSwitchesToTheLayoutOfTheDirection) {
    StartWith("1033", "1029", true);
    keyboardLayouts->switches.clear();
    window->Panels().TermTree().setFocus();
    window->SearchController().EditTermEnter();
    ASSERT_TRUE(window->EditTerm().hasFocus());
    // Entered again while it has the focus: no focus event, the layout still follows.
    window->SearchController().EditTermEnter();
    window->SearchController().ReverseDirectionExecute();
    window->Panels().TermTree().setFocus();
    QTest::mouseClick(&window->EditTerm(), Qt::LeftButton);
    // The requested layouts in order: the first language's while the direction is unchanged, the
    // second's after it is reversed.
    EXPECT_THAT(keyboardLayouts->switches, ElementsAre(1033, 1033, 1029, 1029));
}

TEST_F(KeyboardSwitch, WithSwitchingOffNothingIsEverSwitched) {
    StartWith("1033", "1029", false);
    window->Panels().TermTree().setFocus();
    window->SearchController().EditTermEnter();
    window->SearchController().ReverseDirectionExecute();
    // Not even a choice from a list switches the layout.
    Choose(List(1), 0);
    QCoreApplication::processEvents();
    EXPECT_THAT(keyboardLayouts->switches, IsEmpty());
}

TEST_F(KeyboardSwitch, TheRecordEditorsFieldsSwitchToTheLayoutOfTheirLanguage) {
    StartWith("1033", "1029", true);
    // SetDialogRun replaces the editor's run: the callback gets the built dialog, sends it focus
    // events and returns Cancel.
    window->EditingController().Editing().SetDialogRun([this](TFormEdit &dialog) {
        keyboardLayouts->switches.clear();
        // As the fields take the focus in turn; whether the dialog's window is active then is
        // the window system's business.
        for (const char *field : {"EditLang2", "EditLang1", "EditComment", "EditKey1"}) {
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(dialog.findChild<QWidget *>(QLatin1String(field)),
                                        &focusIn);
        }
        return TEditResult::Cancel;
    });
    Command("NewTerm").trigger();
    // EditLang2 and EditComment give the second language's layout, and EditLang1 and EditKey1 give
    // the first's, in the loop's order.
    EXPECT_THAT(keyboardLayouts->switches, ElementsAre(1029, 1033, 1029, 1033));
}

namespace {

// The same window on the X server's own keyboard (setxkbmap -layout us,cz,de).
class KeyboardSwitchX11 : public KeyboardSwitch {
protected:
    void SetUp() override {
        // Skipped gives a non-empty reason when this platform cannot offer the server's keyboard;
        // the case then skips.
        const QString skipped = TXkbServer::Skipped(QGuiApplication::platformName());
        if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
        ASSERT_TRUE(server.IsOpen());
        // Set before the window starts, so it uses the desktop's layouts instead of the recorded
        // ones.
        keyboardLayoutsFactory = [] { return MakeDesktopKeyboardLayouts(); };
        // Every case starts from the first group, the first layout of the server's list.
        server.LockGroup(0);
    }
    int Group() const { return server.Group(); }

    TXkbServer server;
};

}  // namespace

TEST_F(KeyboardSwitchX11, ReversingTheDirectionLocksTheGroupOfTheSecondLanguage) {
    StartWith("1033", "1031", true);
    EXPECT_THAT(List(1).count(), 3);
    EXPECT_EQ(Group(), 0);
    window->SearchController().ReverseDirectionExecute();
    // Group 2, the third in the server's list, holds the second language's layout; qWaitFor allows
    // for the server's reply.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Group() == 2; }));
}

TEST_F(KeyboardSwitchX11, WithSwitchingOffTheGroupStays) {
    StartWith("1033", "1031", false);
    window->SearchController().ReverseDirectionExecute();
    window->Panels().TermTree().setFocus();
    window->SearchController().EditTermEnter();
    QCoreApplication::processEvents();
    EXPECT_EQ(Group(), 0);
}
