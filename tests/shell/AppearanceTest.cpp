/*
 * Drives the main window through TFormFixture to check the data and caption fonts, the panel
 * layouts and the toolbar commands. Appearance sets fonts through the window's TFontController and
 * reads them back from the stored properties and from the widgets, and it swaps the font dialog
 * for a queue of canned answers. PanelLayouts copies layout files into the test folder, picks them
 * from the layout combo box and compares the dock state before and after. ToolbarCommands checks
 * that the show-toolbar commands and the ShowToolbars bits kept in the profile follow each other
 * across a restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTest>

#include "engine/USettings.h"
#include "settings/UPropertyStore.h"
#include "tests/shell/TFormFixture.h"
#include "widgets/UFontProperties.h"

namespace {

// Only name and height are set; the tests read a height of -17 back as a pixel size of 17.
TFontProperties FontOf(const QString &name, int height) {
    TFontProperties font;
    font.name = name;
    font.height = height;
    return font;
}

class Appearance : public TFormFixture {
protected:
    TFontController &Fonts() { return window->Fonts(); }
    TStoredProperties &Stored() { return window->Engine().Settings().Stored(); }

    // Searches through the Start command, so the row is laid out with the data font then in force;
    // an invalid index gives an empty rect, height 0.
    int FoundRowHeight() {
        window->EditTerm().setText(QStringLiteral("house"));
        Command("Start").trigger();
        WaitForSearch();
        const QModelIndex house = TermNode(QStringLiteral("house"));
        EXPECT_TRUE(house.isValid());
        return Terms().visualRect(house).height();
    }

    // The dialog seam answers with these fonts in turn and records the fonts it was preset
    // with; an empty answer is a cancel.
    void AnswerFontDialogs(std::deque<std::optional<QFont>> answers) {
        // Each dialog call records the family it was preset with and takes the front answer, so a
        // test must queue one answer for each dialog it opens.
        answers_ = std::move(answers);
        Fonts().SetFontDialog([this](const QFont &font, const QString &) {
            presets.push_back(font.family());
            const std::optional<QFont> answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
    }
    QStringList presets;

    // The search box, both result trees, the info window and four history lists, one for each
    // language side and history kind.
    QList<QWidget *> DataWidgets() {
        QList<QWidget *> widgets = {&window->EditTerm(), &Terms(), &window->Panels().PhraseTree(),
                                    &window->Panels().InfoWindow()};
        THistoryPanels &history = window->History().Panels();
        for (const THistoryKind kind : {THistoryKind::Normal, THistoryKind::Pattern}) {
            for (const TLanguageSide side : {TLanguageSide::Lang1, TLanguageSide::Lang2})
                widgets << &history.List(side, kind);
        }
        return widgets;
    }

private:
    std::deque<std::optional<QFont>> answers_;
};

}  // namespace

TEST_F(Appearance, TreeRowsAreTheDataFontsPixelHeightPlusFiveAtLeastSixteen) {
    struct Case {
        int height;
        int row;
    };
    StartOpen();
    // Each case pairs a data font height with the row height it should give: pixel height plus
    // five, never below 16, so -20 gives 25, -14 gives 19, and -9 and -11 both give 16.
    for (const Case c : {Case{-20, 25}, Case{-9, 16}, Case{-11, 16}, Case{-14, 19}}) {
        Fonts().SetDataFont(FontOf(QStringLiteral("DejaVu Sans"), c.height));
        EXPECT_EQ(FoundRowHeight(), c.row) << c.height;
    }
}

TEST_F(Appearance, TheDataFontReachesEveryDataWidgetAndLeavesTheCaptionFont) {
    StartOpen();
    // Copied before the change so the test can show that the data font leaves the caption font as
    // it was, both in the settings and on the window.
    const TFontProperties caption = Stored().captionFont;
    Fonts().SetDataFont(FontOf(QStringLiteral("DejaVu Serif"), -17));

    EXPECT_EQ(Stored().captionFont, caption);
    EXPECT_EQ(Stored().dataFont, FontOf(QStringLiteral("DejaVu Serif"), -17));
    for (QWidget *widget : DataWidgets()) {
        EXPECT_EQ(widget->font().family(), QStringLiteral("DejaVu Serif"))
            << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pixelSize(), 17) << widget->objectName().toStdString();
    }
    EXPECT_EQ(window->font().family(), caption.name);
}

TEST_F(Appearance, TheCaptionFontReachesTheWindowAndLeavesTheDataFont) {
    StartOpen();
    const TFontProperties data = Stored().dataFont;
    Fonts().SetCaptionFont(FontOf(QStringLiteral("DejaVu Sans Mono"), -15));

    EXPECT_EQ(Stored().dataFont, data);
    for (QWidget *widget : QList<QWidget *>{window.get(), &window->Ribbon(),
                                            &window->Panels().PanelTerm(), &window->SetupForm()})
        EXPECT_EQ(widget->font().family(), QStringLiteral("DejaVu Sans Mono"))
            << widget->objectName().toStdString();
    for (QWidget *widget : DataWidgets())
        EXPECT_EQ(widget->font().family(), data.name) << widget->objectName().toStdString();
}

TEST_F(Appearance, TheFontCommandsAskWithTheirOwnFontAndKeepTheOther) {
    StartOpen();
    QFont chosenCaption(QStringLiteral("DejaVu Sans"));
    chosenCaption.setPointSize(12);
    chosenCaption.setBold(true);
    QFont chosenData(QStringLiteral("DejaVu Serif"));
    chosenData.setPointSize(15);
    // Answers in call order: the caption dialog gets chosenCaption, the first data dialog
    // chosenData, and the second data dialog is cancelled.
    AnswerFontDialogs({chosenCaption, chosenData, std::nullopt});

    Command("ChangePopiskyFont").trigger();
    Command("ChangeDataFont").trigger();
    Command("ChangeDataFont").trigger();

    // The first two dialogs are preset with the start-up font; the third gets the data font chosen
    // just before it.
    EXPECT_THAT(presets, testing::ElementsAre(QStringLiteral("Candara"), QStringLiteral("Candara"),
                                              QStringLiteral("DejaVu Serif")));
    EXPECT_EQ(Stored().captionFont.name, QStringLiteral("DejaVu Sans"));
    // Stored heights follow the point sizes chosen: 12 points give -16 and 15 points give -20, and
    // the bold weight becomes the FontBold style.
    EXPECT_EQ(Stored().captionFont.height, -16);
    EXPECT_EQ(Stored().captionFont.size, 12);
    EXPECT_EQ(Stored().captionFont.style, FontBold);
    EXPECT_EQ(Stored().dataFont.name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(Stored().dataFont.height, -20);
}

TEST_F(Appearance, ACancelledFontDialogChangesNothing) {
    StartOpen();
    // Snapshots taken before two cancelled dialogs; all must match afterwards.
    const TStoredProperties stored = Stored();
    const QFont windowFont = window->font();
    const QFont termFont = Terms().font();
    AnswerFontDialogs({std::nullopt, std::nullopt});

    Command("ChangePopiskyFont").trigger();
    Command("ChangeDataFont").trigger();

    EXPECT_EQ(presets.size(), 2);
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(window->font(), windowFont);
    EXPECT_EQ(Terms().font(), termFont);
}

TEST_F(Appearance, BothFontsAreRestoredAtStartAndKeptAtClose) {
    {
        // Both fonts go into the profile file before the window starts, so start-up has to take
        // them from there.
        TProfileStore store(folder.filePath(QStringLiteral("profiles.conf")),
                            QStringLiteral("MyProfile"));
        TStoredProperties properties;
        properties.dataFont = FontOf(QStringLiteral("DejaVu Serif"), -20);
        properties.captionFont = FontOf(QStringLiteral("DejaVu Sans Mono"), -13);
        WriteStoredProperties(store, properties);
        store.Sync();
    }
    StartOpen();
    EXPECT_EQ(window->EditTerm().font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(window->font().family(), QStringLiteral("DejaVu Sans Mono"));
    // The restored height of -20 gives a row of 20 + 5 = 25 pixels.
    EXPECT_EQ(FoundRowHeight(), 25);

    Fonts().SetDataFont(FontOf(QStringLiteral("DejaVu Sans"), -9));
    // Closing keeps the settings in the profile; the window is then destroyed and a new one
    // started from the same file.
    window->close();
    window.reset();
    StartOpen();
    EXPECT_EQ(Stored().dataFont, FontOf(QStringLiteral("DejaVu Sans"), -9));
    EXPECT_EQ(Stored().captionFont.name, QStringLiteral("DejaVu Sans Mono"));
}

// The shipped layout files, as the build writes them beside the program.
class PanelLayouts : public TFormFixture {
protected:
    // Copies one shipped .ini from the build's layout folder into the test folder.
    void ShipLayout(const QString &name) {
        const QString file = name + QStringLiteral(".ini");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVAN_PANEL_LAYOUTS_DIR "/") + file,
                                folder.filePath(file)));
    }
    // setCurrentIndex does not emit activated, so the signal is emitted by hand; processEvents
    // then lets the queued work run.
    void Choose(int index) {
        QComboBox &list = *window->Appearance().PanelLayoutBox;
        list.setCurrentIndex(index);
        emit list.activated(index);
        QApplication::processEvents();
    }
    QDockWidget &Term() { return window->Panels().PanelTerm(); }
    QDockWidget &Phrase() { return window->Panels().PanelPhrase(); }
};

TEST_F(PanelLayouts, AnArrangementWithoutItsFileChangesNothing) {
    StartOpen();
    const QByteArray before = window->Panels().saveState();
    // With no layout file in the folder, none of the three entries changes the saved dock state.
    for (int index : {0, 1, 2}) {
        Choose(index);
        EXPECT_EQ(window->Panels().saveState(), before) << index;
    }
}

TEST_F(PanelLayouts, ADamagedFileChangesNothing) {
    QFile file(folder.filePath(QStringLiteral("vertical.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A Layout value that is no dock state; choosing entry 1 must leave the panels as they were.
    file.write("[Panels]\nLayout=@ByteArray(not a layout)\n");
    file.close();
    StartOpen();
    const QByteArray before = window->Panels().saveState();
    Choose(1);
    EXPECT_EQ(window->Panels().saveState(), before);
}

TEST_F(PanelLayouts, TheShippedFilesArrangeThePanels) {
    for (const QString &name : PanelLayoutNames) ShipLayout(name);
    StartOpen();
    const auto sideBySide = [this] {
        return Phrase().isVisible() && Phrase().x() > Term().x() && Phrase().y() == Term().y();
    };
    const auto stacked = [this] {
        return Phrase().isVisible() && Phrase().y() > Term().y() && Phrase().x() == Term().x();
    };

    // Entry 1 stacks the phrase panel under the term panel, 2 hides it and 0 sets it beside; each
    // check waits, since docks move only after events run.
    Choose(1);
    EXPECT_TRUE(QTest::qWaitFor(stacked));
    EXPECT_GT(Phrase().height(), 50);
    EXPECT_GT(Term().height(), 50);
    Choose(2);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Phrase().isVisible(); }));
    EXPECT_TRUE(Term().isVisible());
    Choose(0);
    EXPECT_TRUE(QTest::qWaitFor(sideBySide));
}

class ToolbarCommands : public TFormFixture {
protected:
    TSmallSet Bars() { return window->Engine().Settings().Window().ShowToolbars(); }
};

TEST_F(ToolbarCommands, CheckMarksFollowTheLoadedBits) {
    // Of the six commands below, only the status bar and the settings toolbar should end up
    // checked.
    StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("ShowToolbars"),
                 QStringLiteral("0,3,9"));
    StartOpen();
    const char *names[] = {"ShowStatusBar",         "ShowMenuToolbar",
                           "ShowFindToolbar",       "ShowSettingsToolbar",
                           "ShowSearchKindToolbar", "ShowDictionariesToolbar"};
    QList<bool> checked;
    for (const char *name : names) checked << Command(name).isChecked();
    EXPECT_THAT(checked, testing::ElementsAre(true, false, false, true, false, false));
}

TEST_F(ToolbarCommands, InvokingSetsOrClearsTheBitAndTheProfileKeepsIt) {
    StartOpen();
    // The find toolbar's trigger clears one bit and the two status-bar triggers cancel out; the
    // set that results must survive close and restart.
    Command("ShowFindToolbar").trigger();
    Command("ShowStatusBar").trigger();
    Command("ShowStatusBar").trigger();
    EXPECT_EQ(SetToText(Bars()), QStringLiteral("0,1,3,4,5,7,8,9,10,11,12,13,14,15"));

    window->close();
    window.reset();
    StartOpen();
    EXPECT_FALSE(Command("ShowFindToolbar").isChecked());
    EXPECT_TRUE(Command("ShowStatusBar").isChecked());
    Command("ShowDictionariesToolbar").trigger();
    // Bit 5 belongs to the dictionaries toolbar and was held by the restored set, so its trigger
    // clears it.
    EXPECT_FALSE(SetContains(Bars(), 5));
}

TEST_F(ToolbarCommands, ShowCompareToolbarKeepsTheSearchBoxWithinReach) {
    StartOpen();
    QAction &compare = Command("ShowCompareToolbar");
    const bool before = compare.isChecked();
    const TSmallSet bars = Bars();
    // The compare toolbar changes its own check mark but no ShowToolbars bit, and the search box
    // stays visible within the ribbon.
    compare.trigger();
    EXPECT_NE(compare.isChecked(), before);
    EXPECT_EQ(Bars(), bars);
    EXPECT_TRUE(window->EditTerm().isVisibleTo(&window->Ribbon()));
}
