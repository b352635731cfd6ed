/*
 * Checks clipboard capture and output in the main window: copied text put into the search box and
 * looked up, clicks and Ctrl+C that copy tree nodes, single clicks that are pronounced, and the
 * tree's context menu. The Capture fixture stores the capture and incremental-search settings in
 * the profile and starts the window. It then spies on the lookup's searchStarted signal and on the
 * application sound's requested signal, so each test can count the lookups begun and the sounds
 * asked for. The clipboard is emptied when the fixture is built, so no earlier copy reaches the
 * new window.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "engine/ULookup.h"
#include "services/USystemSound.h"
#include "tests/shell/TFormFixture.h"
#include "tests/support/Utf8.h"

namespace {

// A main window whose clipboard is the process's own (offscreen) and whose sounds are only
// counted.
class Capture : public TFormFixture {
protected:
    Capture() {
        TSystemSound::Application().SetPlayers({});
        // Nothing of an earlier test's clipboard is taken over at the start.
        Copy(QString());
    }
    // Starts with capture on (or off) and lookups at once (or after the typing pause).
    void StartWith(bool capture, bool incremental = false) {
        const QString profile = QStringLiteral("MyProfile");
        // Stored before StartOpen because the window reads these settings from the profile as it
        // starts; the spies made after it miss whatever start-up emits.
        StoreSetting(profile, QStringLiteral("AutoFromClipboard"), capture ? "1" : "0");
        StoreSetting(profile, QStringLiteral("IncrementalSearch"), incremental ? "1" : "0");
        StartOpen();
        starts = std::make_unique<QSignalSpy>(&window->Engine().Lookup(), &TLookup::searchStarted);
        sounds =
            std::make_unique<QSignalSpy>(&TSystemSound::Application(), &TSystemSound::requested);
    }
    static void Copy(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    static void CopyImage() {
        // The clipboard takes ownership of the mime data, so it is made with new and never freed
        // here.
        auto *data = new QMimeData;
        data->setImageData(QImage(8, 8, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(data);
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    // The first argument of each searchStarted emission is the text looked up, in the order
    // emitted.
    QStringList StartedTexts() const {
        QStringList texts;
        for (const QList<QVariant> &start : *starts) texts << start.at(0).toString();
        return texts;
    }
    QLineEdit &Box() { return window->EditTerm(); }
    // Looks the text up and shows the translations of every found term.
    void Search(const QString &text) {
        window->SearchController().StartSearch(text);
        WaitForSearch();
        ShowTranslations();
        // Cleared so the test counts only what follows this search.
        starts->clear();
        sounds->clear();
    }
    void ShowTranslations() {
        // Expanding each top-level row shows the translations under it as child nodes.
        for (int row = 0; row < Terms().Model().rowCount(); ++row)
            Terms().expand(Terms().Model().index(row, 0));
    }
    void ClickAt(TResultTreeView &tree, const QPoint &point) {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, point);
    }
    void Click(const QModelIndex &node) { ClickAt(Terms(), Terms().visualRect(node).center()); }
    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<QSignalSpy> starts;
    std::unique_ptr<QSignalSpy> sounds;
};

}  // namespace

TEST_F(Capture, ACopiedTextIsCleanedAndLookedUpUnlessItIsTooLong) {
    StartWith(true);
    // A long text that finds nothing would be cut letter by letter.
    window->Engine().Settings().Search().SetWordRoot(TWordRoot::Off);
    struct Case {
        QString copied;
        QString box;
        bool lookedUp;
    };
    const QString longest(1000, QLatin1Char('a'));
    // Each case gives the copied text, what the box should then hold and whether a lookup starts:
    // slashes, semicolons, tabs and line breaks are removed, 1000 characters are still taken and
    // 1001 are ignored.
    const Case cases[] = {
        {U("a/b;c"), U("abc"), true},
        {U("\tdva\tslova\r\n"), U("dvaslova"), true},
        {longest, longest, true},
        // Ignored whole: the box keeps what it had.
        {QString(1001, QLatin1Char('b')), U("house"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.copied.left(20).toStdString());
        // The box is reset before each copy so that a rejected copy can be seen to leave it alone.
        Box().setText(QStringLiteral("house"));
        starts->clear();
        sounds->clear();
        Copy(c.copied);
        EXPECT_EQ(Box().text(), c.box);
        EXPECT_EQ(StartedTexts(), c.lookedUp ? QStringList{c.box} : QStringList());
        EXPECT_EQ(sounds->size(), c.lookedUp ? 1 : 0);
        // Lets each started search finish before the next case copies again.
        WaitForSearch();
    }
}

TEST_F(Capture, TheSameWordCopiedTwiceIsLookedUpAndHeardOnce) {
    StartWith(true);
    Copy(QStringLiteral("house"));
    WaitForSearch();
    // Leading space and the line break are trimmed, so both later copies equal the word already
    // looked up and start nothing.
    Copy(QStringLiteral(" house\n"));
    Copy(QStringLiteral("house"));
    EXPECT_EQ(StartedTexts(), QStringList{QStringLiteral("house")});
    EXPECT_EQ(sounds->size(), 1);
}

TEST_F(Capture, TheProgramsOwnOutputIsNotCapturedButTheNextCopiedWordIs) {
    StartWith(true);
    Activate();
    Copy(QStringLiteral("house"));
    WaitForSearch();
    ShowTranslations();

    // Output is on from start-up, so this click puts the translation on the clipboard.
    Click(TermNode(QStringLiteral("dům")));
    EXPECT_EQ(Clipboard(), QStringLiteral("dům"));
    Terms().setCurrentIndex(TermNode(QStringLiteral("household")));
    QTest::keyClick(&Terms(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("household"));
    // The controller keeps the program's own last output, yet neither the box nor the lookups
    // changed.
    EXPECT_EQ(window->CaptureController().LastClipboardText(), QStringLiteral("household"));
    EXPECT_EQ(Box().text(), QStringLiteral("house"));
    EXPECT_EQ(StartedTexts(), QStringList{QStringLiteral("house")});
    EXPECT_EQ(sounds->size(), 1);

    // Text from outside differs from that output, so it is looked up and a second sound is asked
    // for.
    Copy(QStringLiteral("door"));
    EXPECT_EQ(Box().text(), QStringLiteral("door"));
    EXPECT_EQ(StartedTexts(), QStringList({QStringLiteral("house"), QStringLiteral("door")}));
    EXPECT_EQ(sounds->size(), 2);
}

TEST_F(Capture, AnImageAfterAWordEmptiesTheSearchBoxOnce) {
    StartWith(true);
    Copy(QStringLiteral("house"));
    WaitForSearch();
    // An image after a captured word empties the box and asks for a sound but starts no lookup;
    // once the user has typed, a second image changes nothing.
    CopyImage();
    EXPECT_EQ(Box().text(), QString());
    EXPECT_EQ(sounds->size(), 2);
    Box().setText(QStringLiteral("typed"));
    CopyImage();
    EXPECT_EQ(Box().text(), QStringLiteral("typed"));
    EXPECT_EQ(sounds->size(), 2);
    EXPECT_EQ(StartedTexts(), QStringList{QStringLiteral("house")});
}

// At start-up the direction is applied after the capture setting and empties the trees: the
// lookup of the capture waits until the dictionary is open, so its results stay.
TEST_F(Capture, SwitchingCaptureOnLooksUpTheClipboardAndTheResultsStay) {
    // Runs twice: capture stored on before start, then stored off and switched on by the command;
    // each pass rebuilds the window with "house" already on the clipboard.
    for (const bool atStartUp : {true, false}) {
        SCOPED_TRACE(atStartUp ? "at start-up" : "by the command");
        window.reset();
        Copy(QStringLiteral("house"));
        StartWith(atStartUp);
        if (!atStartUp) {
            // With capture off, pending start-up events run first to show that nothing is looked
            // up before the command.
            QCoreApplication::processEvents();
            EXPECT_THAT(StartedTexts(), testing::IsEmpty());
            Command("AutoFromClipboard").trigger();
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return !StartedTexts().isEmpty(); }));
        WaitForSearch();
        QCoreApplication::processEvents();
        EXPECT_EQ(Box().text(), QStringLiteral("house"));
        // The found terms are still in the tree once start-up has finished.
        EXPECT_EQ(window->Engine().Lookup().TermTree().rowCount(), 2);
    }
}

TEST_F(Capture, WithIncrementalSearchTheTypingPauseStartsAnewAndThePatternKindWaits) {
    StartWith(true, true);
    Box().setText(QStringLiteral("house"));
    WaitForSearch();
    const QTimer &pause = window->SearchController().IncrementalSearchTimer();
    for (const TSearchKind kind : {TSearchKind::Beginning, TSearchKind::Pattern}) {
        SCOPED_TRACE(int(kind));
        window->SearchController().SetSearchKind(kind);
        // Emptying the clipboard first makes the later copy of "house" count as new.
        Copy(QString());
        Box().setText(QStringLiteral("house"));
        // Waits for the typing pause to run out and its search to end, so the pause is idle before
        // the copy.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pause.isActive(); }));
        WaitForSearch();
        starts->clear();
        // The box holds the word already: the pause starts all the same.
        Copy(QStringLiteral("house"));
        // Only for the Beginning kind does the copy restart the typing pause; neither kind starts
        // a search at once.
        EXPECT_EQ(pause.isActive(), kind == TSearchKind::Beginning);
        EXPECT_THAT(StartedTexts(), testing::IsEmpty());
    }
}

TEST_F(Capture, TheCommandsAndTheSettingsFollowEachOther) {
    StartWith(false);
    TCaptureSettings &capture = window->Engine().Settings().Capture();
    EXPECT_TRUE(Command("AutoIntoClipboard").isChecked());
    struct Case {
        const char *command;
        bool (TCaptureSettings::*get)() const;
        void (TCaptureSettings::*set)(bool);
    };
    const Case cases[] = {
        {"AutoFromClipboard", &TCaptureSettings::AutoFromClipboard,
         &TCaptureSettings::SetAutoFromClipboard},
        {"AutoIntoClipboard", &TCaptureSettings::AutoIntoClipboard,
         &TCaptureSettings::SetAutoIntoClipboard},
    };
    // Each setter is checked against the command's check mark, and each trigger against the
    // getter, for both on and off.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        for (const bool on : {true, false}) {
            (capture.*c.set)(on);
            EXPECT_EQ(Command(c.command).isChecked(), on);
            Command(c.command).trigger();
            EXPECT_EQ((capture.*c.get)(), !on);
        }
    }
}

TEST_F(Capture, AClickCopiesTheNodeWhenOutputIsOnAndShowsItsGrammarNote) {
    // Adds a translation with an article and a grammar note for "house", then closes the
    // connection before the window opens the file.
    dict.AddTranslation({.term1 = 1, .term2 = dict.AddTerm(2, U("dům")), .article2 = U("m.")});
    dict.AddGrammar(QStringLiteral("house"), QStringLiteral("house, houses"));
    dict.CloseConnection();
    StartWith(false);
    Search(QStringLiteral("house"));
    TCaptureSettings &capture = window->Engine().Settings().Capture();
    const QPlainTextEdit &note = window->Panels().InfoWindow();

    // With output on, a click copies the node text without the article after the bar; with output
    // off the clipboard keeps "before"; the note follows the node either way.
    for (const bool output : {true, false}) {
        SCOPED_TRACE(output);
        capture.SetAutoIntoClipboard(output);
        Copy(QStringLiteral("before"));
        Click(TermNode(QStringLiteral("house")));
        EXPECT_EQ(Clipboard(), output ? QStringLiteral("house") : QStringLiteral("before"));
        EXPECT_EQ(note.toPlainText(), QStringLiteral("house, houses"));
        Click(TermNode(QStringLiteral("dům |m.")));
        EXPECT_EQ(Clipboard(), output ? QStringLiteral("dům") : QStringLiteral("before"));
        EXPECT_EQ(note.toPlainText(), QString()) << "the second language has no notes";
    }

    capture.SetAutoIntoClipboard(true);
    TResultTreeView &phrases = window->Panels().PhraseTree();
    // A click on an empty area of the phrase tree gives it the focus.
    ClickAt(phrases, QPoint(20, 20));
    EXPECT_TRUE(phrases.hasFocus());
    EXPECT_EQ(Clipboard(), QString()) << "an empty area of a tree without a node";
}

TEST_F(Capture, AQuickClickThatNoDoubleClickFollowsIsPronounced) {
    StartWith(false);
    Search(QStringLiteral("house"));
    int pronounced = 0;
    bool speaking = true;
    TTreeClicks &clicks = window->TreeClicks();
    // Both hooks are replaced, so the test counts pronunciations and decides whether speech is
    // active.
    clicks.SetSpeechActive([&speaking] { return speaking; });
    clicks.SetPronounce([&](TResultTreeView &tree) {
        EXPECT_EQ(&tree, &Terms());
        ++pronounced;
    });
    QWidget *viewport = Terms().viewport();
    const QPoint at = Terms().visualRect(TermNode(QStringLiteral("house"))).center();
    const auto press = [&] { QTest::mousePress(viewport, Qt::LeftButton, {}, at); };
    const auto release = [&] { QTest::mouseRelease(viewport, Qt::LeftButton, {}, at); };
    const auto doubleClick = [&] { QTest::mouseDClick(viewport, Qt::LeftButton, {}, at); };
    struct Case {
        const char *name;
        bool speech;
        std::vector<std::function<void()>> events;
        int pronounced;
    };
    // A click is pronounced only if the double-click timer runs out with no double click; the
    // third of three quick clicks starts a new wait and is pronounced.
    const Case cases[] = {
        {"one click", true, {press, release}, 1},
        {"a double click", true, {press, release, doubleClick, release}, 0},
        {"three quick clicks", true, {press, release, doubleClick, release, press, release}, 1},
        {"one click without speech", false, {press, release}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pronounced = 0;
        speaking = c.speech;
        for (const auto &event : c.events) event();
        // Counts only after the timer stops, since a click is pronounced only then.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !clicks.DoubleClickTimer().isActive(); }));
        EXPECT_EQ(pronounced, c.pronounced);
    }
}

TEST_F(Capture, CtrlCCopiesFromWhatHasTheFocus) {
    StartWith(false);
    Search(QStringLiteral("household"));
    // Output off, so clicks and node changes put nothing on the clipboard by themselves.
    window->Engine().Settings().Capture().SetAutoIntoClipboard(false);
    Activate();
    Terms().setCurrentIndex(TermNode(QStringLiteral("domácnost")));
    Box().setText(QStringLiteral("household"));

    Box().setFocus();
    // Ctrl+C in the box copies only its selection, the first five letters; in the tree it copies
    // the current node.
    Box().setSelection(0, 5);
    QTest::keyClick(&Box(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("house"));

    Terms().setFocus();
    QTest::keyClick(&Terms(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("domácnost"));
}

TEST_F(Capture, ANodeThatCannotBeReadIsReportedAndTheClipboardKeepsItsText) {
    StartWith(false);
    Search(QStringLiteral("house"));
    const QModelIndex node = TermNode(QStringLiteral("dům"));
    Copy(QStringLiteral("before"));
    // Dropping a table under the open window makes reading the node's text fail.
    dict.Execute(QStringLiteral("DROP TABLE Term2"));

    // Answers the single expected message box with Ok and records its text.
    TMessageBoxAnswerer answers({QMessageBox::Ok});
    Terms().setCurrentIndex(node);
    window->CaptureController().CopyNodeText(Terms());
    ASSERT_EQ(answers.seen.size(), 1);
    EXPECT_THAT(answers.seen[0].toStdString(), testing::StartsWith("Tolvan 2009: "));
    EXPECT_EQ(Clipboard(), QStringLiteral("before"));
}

TEST_F(Capture, TheTreeMenuOffersWhatTheTreeUnderThePointerAllows) {
    StartWith(false);
    Search(QStringLiteral("house"));
    auto *menu = window->findChild<QMenu *>(QStringLiteral("TreeviewPopupMenu"));
    ASSERT_NE(menu, nullptr);
    const auto texts = [](const QMenu &m) {
        QStringList list;
        for (const QAction *action : m.actions()) list << action->text();
        return list;
    };
    // Empty texts stand for separators; the last entry opens a submenu.
    EXPECT_EQ(texts(*menu), QStringList({U("Najít vybraný!"), U("Slovní spojení a fráze..."), "",
                                         U("Rozvinout vše"), U("Svinout vše"), "", U("Výraz")}));
    EXPECT_EQ(texts(*menu->actions().last()->menu()),
              QStringList({U("Kopírovat"), "", U("Nový"), U("Upravit"), U("Odstranit")}));

    // Sends a mouse context-menu event to the viewport at that point, as a right click would.
    const auto openAt = [menu](TResultTreeView &tree, const QPoint &point) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                tree.viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(tree.viewport(), &event);
        EXPECT_TRUE(menu->isVisible());
    };
    const std::vector<const char *> treeCommands = {"FindFromTreeview", "AddPhraseFromMenu",
                                                    "ExpandAll", "CollapseAll"};
    const auto enabled = [&] {
        std::vector<bool> states;
        for (const char *name : treeCommands) states.push_back(Command(name).isEnabled());
        return states;
    };
    struct Case {
        const char *name;
        TResultTreeView &tree;
        QString node;
        std::vector<bool> enabled;
    };
    // For each tree and point, which of the four tree commands the open menu enables; the phrase
    // command is off for a translation and all are off on the empty phrase tree.
    const Case cases[] = {
        {"a found term", Terms(), U("house"), {true, true, true, true}},
        {"a translation", Terms(), U("dům"), {true, false, true, true}},
        {"the empty phrase tree", window->Panels().PhraseTree(), {}, {false, false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty node name means the empty phrase tree, which is clicked at (20, 20).
        const QModelIndex node = c.node.isEmpty() ? QModelIndex() : TermNode(c.node);
        openAt(c.tree, node.isValid() ? c.tree.visualRect(node).center() : QPoint(20, 20));
        EXPECT_EQ(c.tree.FocusedNode(), node);
        EXPECT_EQ(c.tree.selectionModel()->isSelected(node), node.isValid());
        EXPECT_EQ(enabled(), c.enabled);
        menu->hide();
        EXPECT_EQ(enabled(), std::vector<bool>(4, true)) << "as before, once closed";
    }

    // The menu key: Qt points at the middle of the tree, the menu takes the focused node.
    const QModelIndex translation = TermNode(U("dům"));
    Terms().setCurrentIndex(translation);
    Terms().setFocus();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, Terms().rect().center(),
                          Terms().mapToGlobal(Terms().rect().center()));
    QCoreApplication::sendEvent(&Terms(), &key);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(Terms().FocusedNode(), translation);
    EXPECT_EQ(enabled(), std::vector<bool>({true, false, true, true}));
    // The menu opens by the focused node, not at the tree's centre where Qt aims the keyboard
    // event.
    EXPECT_TRUE(menu->geometry().contains(
        Terms().viewport()->mapToGlobal(Terms().visualRect(translation).center()) + QPoint(1, 1)));
    menu->hide();

    openAt(Terms(), Terms().visualRect(TermNode(QStringLiteral("house"))).center());
    // The phrase command from a term's menu takes that term as the phrase highlight text.
    Command("AddPhraseFromMenu").trigger();
    menu->hide();
    EXPECT_EQ(window->Engine().Lookup().PhraseHighlightText(), QStringLiteral("house"));
}

// The clipboard of another program reaches the window only through an X server.
TEST_F(Capture, TextCopiedByAnotherProgramIsLookedUp) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server's clipboard";
    StartWith(true);
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    // xclip reads the text from its standard input and serves it as the clipboard, so the copy
    // comes from another process.
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(xclip.waitForStarted()) << "xclip is needed (scripts/install-deps)";
    xclip.write("door\n");
    xclip.closeWriteChannel();
    // The trailing line break is trimmed, so "door" alone is looked up.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !StartedTexts().isEmpty(); }));
    EXPECT_EQ(StartedTexts(), QStringList{QStringLiteral("door")});
    EXPECT_EQ(Box().text(), QStringLiteral("door"));
    xclip.waitForFinished();
}
