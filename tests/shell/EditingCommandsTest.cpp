/*
 * Tests how the dictionary window enables its editing commands: Edit and DeleteTerm follow the
 * current node of the term tree, and every writing command is disabled while a TWriteHold holds
 * the engine's write guard. It also checks that a delete the database refuses shows the reason and
 * leaves the tree alone, that closing waits for a held write, and that Ctrl+E and Ctrl+U typed in
 * the search box reach the window. TFormFixture supplies the test dictionary, the window and
 * helpers such as Command, StartOpen and EnabledOf; MakeCurrent runs a search and picks a node of
 * its result.
 */
#include <QLineEdit>
#include <QTest>

#include "engine/ULookup.h"
#include "engine/UResultTreeModel.h"
#include "engine/UWriteGuard.h"
#include "tests/shell/TFormFixture.h"

namespace {

class EditingCommands : public TFormFixture {
protected:
    // Searches and makes a node of the term tree current: the first found term, or (row >= 0)
    // its translation in that row.
    QModelIndex MakeCurrent(const QString &word, int row) {
        // The search runs through the window's own Start command, and WaitForSearch blocks until
        // it ends, so the tree is filled before it is indexed.
        window->EditTerm().setText(word);
        Command("Start").trigger();
        WaitForSearch();
        TResultTreeView &view = window->Panels().TermTree();
        const QModelIndex term = view.Model().index(0, 0);
        // EnsureChildren comes first so that the term's translation rows exist before index(row,
        // 0, term) asks for one.
        view.Model().EnsureChildren(term);
        // For example MakeCurrent("house", -1) selects the term itself and MakeCurrent("house", 0)
        // its first translation.
        const QModelIndex node = row < 0 ? term : view.Model().index(row, 0, term);
        view.setCurrentIndex(node);
        return node;
    }
};

// The seven commands that write to the database, checked together as a group.
const std::vector<const char *> WritingCommands = {
    "NewTerm", "Edit", "DeleteTerm", "UserImport", "UserExport", "BuildKeywords1", "FileOpen"};

TEST_F(EditingCommands, EditAndDeleteFollowTheTreeAndEveryWriteWaitsForAnother) {
    dict.AddPair(QStringLiteral("cat"), QStringLiteral("kočka"), 0);
    // Closes the fixture's connection before the window opens the same file.
    dict.CloseConnection();
    StartOpen();
    // With no node current, Edit and DeleteTerm are off and the other five writing commands are
    // on.
    EXPECT_EQ(EnabledOf(WritingCommands),
              QStringList({"NewTerm", "UserImport", "UserExport", "BuildKeywords1", "FileOpen"}));

    MakeCurrent(QStringLiteral("house"), -1);
    EXPECT_FALSE(Command("Edit").isEnabled()) << "a found term is no pair";
    MakeCurrent(QStringLiteral("house"), 0);
    EXPECT_TRUE(Command("Edit").isEnabled());
    EXPECT_FALSE(Command("DeleteTerm").isEnabled()) << "only the user's own pairs go";
    MakeCurrent(QStringLiteral("cat"), 0);
    // The "cat" pair was added with AddPair, so it can be deleted, whereas the translation of
    // "house" cannot.
    EXPECT_TRUE(Command("DeleteTerm").isEnabled());

    {
        // While the hold lives, every writing command is disabled.
        const TWriteHold write(window->Engine().WriteGuard());
        EXPECT_EQ(EnabledOf(WritingCommands), QStringList());
        EXPECT_TRUE(Command("OpenUserDict").isEnabled()) << "showing the window writes nothing";
    }
    // Once the hold is released all seven come back, since a deletable "cat" pair is still
    // current.
    EXPECT_EQ(EnabledOf(WritingCommands).size(), 7);

    TLookup &lookup = window->Engine().Lookup();
    // Clearing the tree leaves no current node, so both node-bound commands turn off.
    lookup.ClearResultTree(lookup.TermTree());
    EXPECT_FALSE(Command("Edit").isEnabled());
    EXPECT_FALSE(Command("DeleteTerm").isEnabled());
}

TEST_F(EditingCommands, ADeleteTheDatabaseRefusesKeepsTheNodeAndSaysWhy) {
    dict.AddPair(QStringLiteral("cat"), QStringLiteral("kočka"), 0);
    // The trigger makes every delete from Translation fail with "kept by a rule", so DeleteTerm
    // meets a refusal from the database itself.
    dict.Execute(
        QStringLiteral("CREATE TRIGGER Keep BEFORE DELETE ON Translation "
                       "BEGIN SELECT RAISE(ABORT, 'kept by a rule'); END"));
    dict.CloseConnection();
    StartOpen();
    const QModelIndex node = MakeCurrent(QStringLiteral("cat"), 0);
    const TResultTreeModel &tree = window->Panels().TermTree().Model();

    // Answers the confirmation with Yes and the error box with Ok, recording each box's text in
    // seen.
    TMessageBoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
    Command("DeleteTerm").trigger();

    EXPECT_EQ(answers.seen,
              QStringList({QStringLiteral("Odstranit: Opravdu chcete odstranit vybraný záznam?"),
                           QStringLiteral("Odstranit: Záznam nelze odstranit!\n\n\r (kept by a "
                                          "rule)")}));
    // After the refusal the term still has exactly one child, and it still reads "kočka".
    EXPECT_EQ(tree.rowCount(node.parent()), 1);
    EXPECT_EQ(tree.GetNodeText(node), QStringLiteral("kočka"));
}

TEST_F(EditingCommands, ClosingWaitsUntilTheWriteEnds) {
    StartOpen();
    // Held through a unique_ptr so it can be released partway through the test.
    auto write = std::make_unique<TWriteHold>(window->Engine().WriteGuard());

    // The close is held back while the write lasts: the window stays up with its dictionary open.
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Engine().IsDictionaryOpen());

    // Releasing the hold lets the deferred close go ahead at once, closing the dictionary too.
    write.reset();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Engine().IsDictionaryOpen());
}

// Under X11 a line edit takes Ctrl+U and Ctrl+E for its own editing; the window's commands
// must win. The offscreen platform has no such keys, so this runs under Xvfb.
TEST_F(EditingCommands, CtrlUAndCtrlEFromTheSearchBoxRunTheWindowsCommands) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 key bindings";
    StartOpen();
    MakeCurrent(QStringLiteral("house"), 0);
    QLineEdit &search = window->EditTerm();
    // The window must be active for the key to reach the focused line edit; this is done again
    // after Ctrl+E because the editor dialog took the activation.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    search.setFocus();
    search.setText(QStringLiteral("house"));

    // Rejects the record editor that Ctrl+E opens and notes that it appeared.
    TDialogRejecter editor;
    QTest::keyClick(&search, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&editor] { return editor.Seen(); }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    search.setFocus();
    QTest::keyClick(&search, Qt::Key_U, Qt::ControlModifier);

    EXPECT_TRUE(window->EditingController().UserForm().isVisible());
    // The search box kept its text, so Ctrl+U ran the window's command instead of editing the
    // line.
    EXPECT_EQ(search.text(), QStringLiteral("house"));
}

}  // namespace
