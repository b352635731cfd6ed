/*
 * Tests the ways besides the search box itself that search text reaches it: keys typed while a
 * result tree has the focus, keys typed while the box's ribbon group is folded, and drag-and-drop
 * onto the ribbon or the docking area. Type sends a key to whatever widget has the focus, as the
 * keyboard would, and Drop sends a drag-enter and then a drop, checking that the enter is accepted
 * as a copy. Each case resets the box to a known text before acting and then compares the box's
 * text.
 */
#include <QApplication>
#include <QMimeData>
#include <QTest>

#include "engine/USettings.h"
#include "tests/shell/TFormFixture.h"
#include "widgets/URibbonGroup.h"

namespace {

class SearchTextSources : public TFormFixture {
protected:
    // Sends one key to whatever has the focus, as the keyboard would.
    static void Type(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {}) {
        // Sending to the focus widget lets the tree, not the test, decide where the key goes.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, text, modifiers);
    }
    void Drop(QWidget &target, QMimeData &data) {
        const QPointF inside(5, 5);
        // The drop is only sent after the drag-enter, and the enter must be accepted as a copy
        // first; both events use the point (5, 5) inside the target.
        QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &drop);
    }
};

TEST_F(SearchTextSources, TypingInATreeStartsANewSearchText) {
    StartOpen();
    window->EditTerm().setText(QStringLiteral("house"));
    const struct {
        const char *name;
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        const char *box;
    } cases[] = {
        {"a letter", Qt::Key_K, QStringLiteral("k"), {}, "k"},
        {"a composed letter", Qt::Key_unknown, QStringLiteral("ď"), {}, "ď"},
        {"space", Qt::Key_Space, QStringLiteral(" "), {}, "house"},
        {"plus, which folds", Qt::Key_Plus, QStringLiteral("+"), {}, "house"},
        {"slash", Qt::Key_Slash, QStringLiteral("/"), {}, "house"},
        {"Delete", Qt::Key_Delete, QStringLiteral("\x7f"), {}, "house"},
        {"Alt+x", Qt::Key_X, QStringLiteral("x"), Qt::AltModifier, "house"},
        {"Ctrl+x", Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier, "house"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window->EditTerm().setText(QStringLiteral("house"));
        window->Panels().TermTree().setFocus();
        // Focus changes are waited for before typing, so the key goes to the tree.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->Panels().TermTree().hasFocus(); }));
        Type(c.key, c.text, c.modifiers);
        EXPECT_EQ(window->EditTerm().text(), QString::fromUtf8(c.box));
    }

    window->Panels().PhraseTree().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Panels().PhraseTree().hasFocus(); }));
    // The first letter moves the focus to the box, so the next two letters are typed straight into
    // it and the text becomes "kot".
    Type(Qt::Key_K, QStringLiteral("k"));
    EXPECT_TRUE(window->EditTerm().hasFocus());
    Type(Qt::Key_O, QStringLiteral("o"));
    Type(Qt::Key_T, QStringLiteral("t"));
    EXPECT_EQ(window->EditTerm().text(), QStringLiteral("kot"));
}

TEST_F(SearchTextSources, TypingInATreeReachesTheBoxWhenItsGroupIsFolded) {
    TFormDictionary &form = StartOpen();
    // So narrow that the group of the search box folds into its drop-down.
    form.resize(420, 576);
    TRibbonGroup *group = nullptr;
    for (QWidget *parent = form.EditTerm().parentWidget(); group == nullptr && parent != nullptr;
         parent = parent->parentWidget()) {
        group = qobject_cast<TRibbonGroup *>(parent);
    }
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return group->IsCollapsed(); }));

    form.Panels().TermTree().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Panels().TermTree().hasFocus(); }));
    for (const auto &[key, text] :
         {std::pair{Qt::Key_K, "k"}, std::pair{Qt::Key_O, "o"}, std::pair{Qt::Key_T, "t"}}) {
        // Through the window system, which hands keys to an open drop-down.
        QTest::sendKeyEvent(QTest::Click, form.windowHandle(), key, QLatin1String(text), {});
    }
    // The first key opens the drop-down, and all three letters end up in the box.
    EXPECT_TRUE(group->DropDown().isVisible());
    EXPECT_EQ(form.EditTerm().text(), QStringLiteral("kot"));
}

TEST_F(SearchTextSources, ADropOnTheRibbonOrTheTreesReplacesTheSearchText) {
    // Incremental search is turned off in the stored profile before opening, so a drop only
    // changes the text and starts no lookup.
    StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("IncrementalSearch"),
                 QStringLiteral("0"));
    StartOpen();
    // The box itself must not accept drops, so a drop replaces the text instead of inserting into
    // it.
    EXPECT_FALSE(window->EditTerm().acceptDrops()) << "the box would insert the drop";
    const struct {
        const char *name;
        QWidget *target;
        std::function<void(QMimeData &)> fill;
        const char *box;
    } cases[] = {
        {"text on the ribbon", &window->Ribbon(),
         [](QMimeData &d) { d.setText(QStringLiteral("door;/")); }, "door;/"},
        {"text on the docking area", &window->Panels(),
         [](QMimeData &d) { d.setText(QStringLiteral("house")); }, "house"},
        {"a picture", &window->Ribbon(),
         [](QMimeData &d) { d.setImageData(QImage(4, 4, QImage::Format_RGB32)); }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window->EditTerm().setText(QStringLiteral("old"));
        QMimeData data;
        c.fill(data);
        Drop(*c.target, data);
        EXPECT_EQ(window->EditTerm().text(), QString::fromUtf8(c.box));
    }
    EXPECT_FALSE(window->Engine().IsSearching()) << "no lookup without incremental search";
}

}  // namespace
