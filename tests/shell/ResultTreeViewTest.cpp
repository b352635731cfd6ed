/*
 * Tests the result tree view over a lookup run by a test driver on a small in-memory dictionary,
 * checking expansion, painting, keyboard search, clicks and the refresh threshold. The first
 * fixture creates its view lazily in View(), so a test can fill the model with a search either
 * before or after the view exists. The view's context lambdas ask the driver's lookup for the
 * searched side and the effective search text each time they are called, and Picture supplies
 * plain coloured pixmaps. Node walks only the rows that are shown, so children of collapsed nodes
 * are never found. ExpandAllTest uses its own fixture of forty numbered terms to check that
 * expanding or collapsing everything keeps the row at the top.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <optional>

#include "engine/UTreeRefresh.h"
#include "shell/UResultTreeView.h"
#include "tests/support/TLookupDriver.h"
#include "tests/support/Utf8.h"

namespace {

// The painting test looks for these exact colours in the grabbed viewport, so a count above zero
// only tells which element was painted while the five colours differ from one another.
const QColor Navy(0x00, 0x00, 0x80);
const QColor LinkColour(0x00, 0x66, 0x33);
const QColor Yellow(Qt::yellow);
const QColor FlagColour(0xE0, 0x20, 0x20);
const QColor FieldColour(0x20, 0xA0, 0x20);

// English words with Czech translations: "dog" has two, one with an article and a comment.
TTestDictionary &Filled(TTestDictionary &dict) {
    // Both translations hang on the one "dog" term, so a search for "dog" gives that node two
    // children; the shown text of the first is "pes |m |zvíře", with its article and comment added
    // after the term.
    const qint64 dog = dict.AddTerm(1, U("dog"));
    dict.AddTranslation({.term1 = dog,
                         .term2 = dict.AddTerm(2, U("pes")),
                         .comment = U("zvíře"),
                         .article2 = U("m")});
    dict.AddTranslation({.term1 = dog, .term2 = dict.AddTerm(2, U("čokl"))});
    dict.AddPair(U("dove"), U("holubice"));
    dict.AddPair(U("hohoho"), U("smích"));
    dict.AddPair(U("House"), U("dům"));
    return dict;
}

// Flags are red, subject-field pictures green.
QPixmap Picture(int index) {
    // Picture indexes below 8 give a flag-coloured square and all others a field-coloured one; the
    // painting test expects the flag colour on the "hohoho" and "House" rows and the field colour
    // on "smích".
    QPixmap picture(16, 16);
    picture.fill(index < 8 ? FlagColour : FieldColour);
    return picture;
}

// QRect's right() and bottom() are inclusive, so both loops use <=; a 16-pixel-high area starting
// at y 0 has bottom 15 and is scanned in 16 rows.
int CountPixels(const QImage &image, const QRect &area, const QColor &colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) ++count;
        }
    }
    return count;
}

class ResultTreeViewTest : public testing::Test {
protected:
    TResultTreeModel &Terms() { return driver_.Terms(); }
    TTreeRefresh &Refresh() { return driver_.Lookup().Refresh(Terms()); }

    // The widget is resized and shown so that visualRect, indexAt and grab work on real geometry;
    // after view_.reset() the next call builds a fresh view.
    TResultTreeView &View() {
        if (!view_) {
            view_.emplace(Terms(), Refresh(),
                          TResultTreeViewContext{
                              [this] { return SearchedSide(driver_.Lookup().Request().direction); },
                              [this] { return driver_.Lookup().EffectiveSearchText(); }, Picture});
            view_->resize(300, 200);
            view_->show();
        }
        return *view_;
    }
    // The shown node with the text.
    QModelIndex Node(const QString &text) {
        // indexBelow returns an invalid index after the last shown row, which ends the loop; if no
        // row matches, the test fails but goes on with an invalid index.
        for (QModelIndex node = Terms().index(0, 0); node.isValid();
             node = View().indexBelow(node)) {
            if (node.data().toString() == text) return node;
        }
        ADD_FAILURE() << "no node " << text.toStdString();
        return {};
    }
    QPoint Centre(const QModelIndex &node) { return View().visualRect(node).center(); }
    // A found term of the first language, added without a lookup.
    QModelIndex AddTerm(const QString &text) {
        TNodeRecord record;
        // The node goes in at the root with an empty record apart from its term id, so none of its
        // translations are loaded.
        record.termId = static_cast<std::int32_t>(dict_.AddTerm(1, text));
        return Terms().AddResultNode({}, record);
    }

    // dict_ is declared before driver_ because driver_ is initialised from Filled(dict_); view_ is
    // declared last, so it is destroyed before the driver and the model it shows.
    TTestDictionary dict_;
    TLookupDriver driver_{Filled(dict_)};
    std::optional<TResultTreeView> view_;
};

TEST_F(ResultTreeViewTest, ExpansionsOfTheViewAndOfTheModelFollowEachOther) {
    // Creating the view before the search makes it follow the model while the model fills.
    View();
    driver_.Search(U("dog"));
    const QModelIndex dog = Node(U("dog"));
    EXPECT_TRUE(View().isExpanded(dog));

    // As a click on the expander does.
    View().collapse(dog);
    EXPECT_FALSE(Terms().IsExpanded(dog));
    Terms().SetExpanded(dog, true);
    EXPECT_TRUE(View().isExpanded(dog));
}

TEST_F(ResultTreeViewTest, AViewOverAFilledTreeShowsItsExpandedNodes) {
    driver_.Search(U("dog"));
    // Here the view is built only after the search, so it must take over expansions that already
    // exist.
    EXPECT_TRUE(View().isExpanded(Terms().index(0, 0)));
}

TEST_F(ResultTreeViewTest, DoubleClickTogglesATranslationLoadingItsOwnTranslations) {
    driver_.Search(U("dog"));
    const QPersistentModelIndex pes = Node(U("pes |m |zvíře"));

    // The first double click loads the translation's own translations, here the single "dog
    // |zvíře"; the second collapses the node again in both the model and the view.
    QTest::mouseDClick(View().viewport(), Qt::LeftButton, {}, Centre(pes));
    EXPECT_TRUE(Terms().IsExpanded(pes));
    EXPECT_TRUE(View().isExpanded(pes));
    EXPECT_THAT(ChildTexts(Terms(), pes), testing::ElementsAre(U("dog |zvíře")));

    QTest::mouseDClick(View().viewport(), Qt::LeftButton, {}, Centre(pes));
    EXPECT_FALSE(Terms().IsExpanded(pes));
    EXPECT_FALSE(View().isExpanded(pes));
}

TEST_F(ResultTreeViewTest, ARefusedExpansionLeavesTheNodeCollapsed) {
    driver_.Search(U("dog"));
    const QPersistentModelIndex pes = Node(U("pes |m |zvíře"));
    // A term without translations: loading finds no children.
    const QPersistentModelIndex lonely = AddTerm(U("lonely"));
    // With the expand level set to 2, neither the "pes" translation nor the term without
    // translations stays expanded.
    driver_.engine.Settings().Results().SetExpandLevel(2);

    // Each node gets both a double click and a direct expand through the view, and after both it
    // must still be collapsed in the model and in the view.
    for (const QPersistentModelIndex &node : {pes, lonely}) {
        QTest::mouseDClick(View().viewport(), Qt::LeftButton, {}, Centre(node));
        View().expand(node);
        EXPECT_FALSE(Terms().IsExpanded(node)) << node.data().toString().toStdString();
        EXPECT_FALSE(View().isExpanded(node)) << node.data().toString().toStdString();
    }
}

// The searched side stands out in the palette's link colour; on the yellow boxes, light in every
// skin, its text is navy.
TEST_F(ResultTreeViewTest, SearchedSideIsBoldInTheLinkColourWithNavyOnYellowBehindEachOccurrence) {
    // "ho" finds "hohoho" and "House"; by the table below, "hohoho" gets yellow boxes with navy
    // text, "House" shows in the link colour with no yellow, and the translation "smích" gets
    // neither.
    driver_.Search(U("ho"));
    QPalette palette = View().palette();
    palette.setColor(QPalette::Link, LinkColour);
    // The palette is set before the grab, so the link colour in the image comes from this palette.
    View().setPalette(palette);
    struct Row {
        QString text;
        bool yellow;
        bool navy;
        bool link;
        QColor picture;
    };
    const std::vector<Row> rows = {
        {U("hohoho"), true, true, false, FlagColour},
        {U("smích"), false, false, false, FieldColour},
        {U("House"), false, false, true, FlagColour},
    };
    // One grab serves all the rows; each row is checked only inside its own visual rectangle.
    const QImage image = View().viewport()->grab().toImage();
    for (const Row &row : rows) {
        const QRect area = View().visualRect(Node(row.text));
        EXPECT_EQ(CountPixels(image, area, Yellow) > 0, row.yellow) << row.text.toStdString();
        EXPECT_EQ(CountPixels(image, area, Navy) > 0, row.navy) << row.text.toStdString();
        EXPECT_EQ(CountPixels(image, area, LinkColour) > 0, row.link) << row.text.toStdString();
        EXPECT_GT(CountPixels(image, area, row.picture), 0) << row.text.toStdString();
    }
}

TEST_F(ResultTreeViewTest, TypingSelectsTheFirstShownNodeFromTheTop) {
    struct Case {
        QStringList typed;
        QString selected;
    };
    // Each case starts with "pes" current; "DOV" finds "dove" regardless of case, and "hol" finds
    // nothing because "holubice" is a child of the collapsed "dove", so the current node stays
    // "pes".
    const std::vector<Case> cases = {
        // Not the next "d" after the selected "pes".
        {{U("d")}, U("dog")},
        {{U("d"), U("o"), U("v")}, U("dove")},
        {{U("DOV")}, U("dove")},
        {{U("č")}, U("čokl")},
        // Children of collapsed nodes are not shown.
        {{U("hol")}, U("pes |m |zvíře")},
        {{U("x")}, U("pes |m |zvíře")},
    };
    driver_.Search(U("d"));
    for (const Case &c : cases) {
        // Destroying the view and building a new one clears whatever was typed in the previous
        // case.
        view_.reset();
        View().setCurrentIndex(Node(U("pes |m |zvíře")));
        for (const QString &letters : c.typed) View().keyboardSearch(letters);
        EXPECT_EQ(View().FocusedNode().data().toString(), c.selected)
            << c.typed.join("").toStdString();
    }
}

TEST_F(ResultTreeViewTest, TypingStartsAfreshAfterAPause) {
    driver_.Search(U("d"));
    const int interval = QApplication::keyboardInputInterval();
    // With a one-millisecond interval, the wait below is long enough to count as a pause; the old
    // value is put back before the check so later tests keep the default.
    QApplication::setKeyboardInputInterval(1);
    View().keyboardSearch(U("o"));
    // A pause is longer than the keyboard input interval, set to a millisecond above.
    QElapsedTimer pause;
    pause.start();
    EXPECT_TRUE(QTest::qWaitFor(
        [&pause] { return pause.elapsed() > QApplication::keyboardInputInterval(); }));
    // After the pause "d" starts a new search rather than extending "o", and it selects "dog".
    View().keyboardSearch(U("d"));
    QApplication::setKeyboardInputInterval(interval);
    EXPECT_EQ(View().FocusedNode().data().toString(), U("dog"));
}

TEST_F(ResultTreeViewTest, RightClickSelectsTheNodeUnderThePointer) {
    driver_.Search(U("do"));
    const QModelIndex dove = Node(U("dove"));
    // A right click both makes the node under the pointer current and selects it.
    QTest::mouseClick(View().viewport(), Qt::RightButton, {}, Centre(dove));
    EXPECT_EQ(View().FocusedNode(), dove);
    EXPECT_TRUE(View().selectionModel()->isSelected(dove));
}

TEST_F(ResultTreeViewTest, TellsTheRefreshHowManyRowsFit) {
    driver_.Search(U("dog"));
    // The row height is taken once, before the resizes, from the first root row.
    const int rowHeight = View().visualRect(Terms().index(0, 0)).height();
    for (const int height : {120, 333}) {
        View().resize(200, height);
        Refresh().StartLookup();
        // Threshold is the viewport height divided by the row height, rounded, plus 2; for
        // example, a 100-pixel viewport with 20-pixel rows would give 5 + 2 = 7. StartLookup is
        // called after each resize so the refresh takes the new height.
        EXPECT_EQ(Refresh().Threshold(),
                  qRound(double(View().viewport()->height()) / rowHeight) + 2);
    }
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets every event go on to the widget, so the counter only watches.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

TEST_F(ResultTreeViewTest, PaintsNothingWhileTheRefreshHoldsBack) {
    TPaintCounter paints(*View().viewport());
    // Pending paints from showing the view are handled here, before the counting starts.
    QApplication::processEvents();
    Refresh().SetVisibleRows(1);
    Refresh().StartLookup();
    // The count is reset only after setup, so only paints caused by the steps below are counted.
    paints.count = 0;

    // The first screen is painted at once, then painting is held back.
    Refresh().Progress(Refresh().Threshold(), true);
    EXPECT_EQ(paints.count, 1);
    driver_.Search(U("do"));
    View().viewport()->update();
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 1);

    Refresh().Finish();
    QApplication::processEvents();
    EXPECT_GT(paints.count, 1);
}

}  // namespace

namespace {

// Forty found terms "word 0" to "word 39", each with its translation loaded but not its
// translation's own translations.
class ExpandAllTest : public testing::Test {
protected:
    // The search runs before the view is shown and all nodes are collapsed afterwards, so each
    // test starts from forty collapsed root rows.
    ExpandAllTest() {
        driver_.Search(U("word"));
        view_.resize(200, 150);
        view_.show();
        Terms().CollapseAllNodes();
    }
    TResultTreeModel &Terms() { return driver_.Terms(); }
    // The row under the viewport's top-left corner is the one scrolled to the top.
    QModelIndex TopRow() { return view_.indexAt(QPoint(0, 0)); }
    static TTestDictionary &Filled(TTestDictionary &dict) {
        dict.AddNumberedPairs(40);
        return dict;
    }

    TTestDictionary dict_;
    TLookupDriver driver_{Filled(dict_)};
    // The context lambdas are constant here: language 1 is always the searched side, the search
    // text is empty and pictures are null pixmaps.
    TResultTreeView view_{
        Terms(), driver_.Lookup().Refresh(Terms()),
        TResultTreeViewContext{[] { return TLanguageSide::Lang1; }, [] { return QString(); },
                               [](int) { return QPixmap(); }}};
};

// Which nodes expand is the model's rule (ResultTreeModelTest); the view keeps its place.
TEST_F(ExpandAllTest, ExpandingAllKeepsTheTopRow) {
    const QModelIndex middle = Terms().index(20, 0);
    // Scrolling row 20 to the top gives a place in the middle that expanding could move.
    view_.scrollTo(middle, QAbstractItemView::PositionAtTop);
    ASSERT_EQ(TopRow(), middle);

    view_.ExpandAllNodes();
    EXPECT_EQ(TopRow(), middle);
    for (int row = 0; row < Terms().rowCount(); ++row) {
        EXPECT_TRUE(view_.isExpanded(Terms().index(row, 0))) << row;
    }
}

TEST_F(ExpandAllTest, CollapsingAllKeepsTheTopRowOrTheTermOfAHiddenOne) {
    view_.ExpandAllNodes();
    const QModelIndex term = Terms().index(20, 0);
    // The top row is first the term itself and then its first child; in both cases, after
    // collapsing everything, the term is at the top.
    for (const QModelIndex &top : {term, Terms().index(0, 0, term)}) {
        // Everything is expanded again in each round because the previous round collapsed it.
        view_.ExpandAllNodes();
        view_.scrollTo(top, QAbstractItemView::PositionAtTop);
        ASSERT_EQ(TopRow(), top);

        view_.CollapseAllNodes();
        EXPECT_FALSE(view_.isExpanded(term));
        EXPECT_EQ(TopRow(), term);
    }
}

}  // namespace
