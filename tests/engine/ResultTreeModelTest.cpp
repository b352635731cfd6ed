/*
 * Tests TResultTreeModel through a TLookupDriver: how found terms and their translations are
 * ordered, expanded and labelled, and how far children load at each expand level. It also covers
 * field filtering, expanding and collapsing everything, the node accessors and picture roles,
 * pattern searches, consistency under QAbstractItemModelTester, grammar notes and deleting a
 * focused translation. In the fixture, "dog" has three translations in fields 1, 1 and 4 plus a
 * first-language cross-reference, "dove" has one translation, and "dog" carries a grammar note.
 */
#include <gmock/gmock.h>

#include <QAbstractItemModelTester>

#include "engine/ULanguages.h"
#include "tests/support/TLookupDriver.h"
#include "tests/support/Utf8.h"

using testing::ElementsAre;

namespace {

// "dog" with three Czech translations in two fields and a cross-reference to "hound";
// "dove" with one translation.
class ResultTreeModelTest : public testing::Test {
protected:
    ResultTreeModelTest() {
        const qint64 dog = dict_.AddTerm(1, U("dog"));
        const qint64 pes = dict_.AddTerm(2, U("pes"));
        dict_.AddTranslation(
            {.term1 = dog, .term2 = pes, .field = 1, .comment = U("zvíře"), .article2 = U("m")});
        dict_.AddTranslation({.term1 = dog, .term2 = dict_.AddTerm(2, U("čokl")), .field = 1});
        dict_.AddTranslation({.term1 = dog, .term2 = dict_.AddTerm(2, U("hafan")), .field = 4});
        // Reference 1 makes this a cross-reference, so its second term goes into the first
        // language's table.
        dict_.AddTranslation(
            {.reference = 1, .term1 = dog, .term2 = dict_.AddTerm(1, U("hound")), .field = 1});
        dict_.AddPair(U("dove"), U("holubice"));
        dict_.AddGrammar(U("dog"), U("podstatné jméno"));
    }
    // The child of the first found term whose text begins with the text.
    QModelIndex ChildOfFirst(TLookupDriver &driver, const QString &text) {
        const QModelIndex first = driver.Terms().index(0, 0);
        for (int row = 0; row < driver.Terms().rowCount(first); ++row) {
            const QModelIndex child = driver.Terms().index(row, 0, first);
            if (driver.Terms().GetNodeText(child).startsWith(text)) return child;
        }
        // No matching child gives an invalid index, which callers test with isValid.
        return {};
    }

    TTestDictionary dict_;
};

TEST_F(ResultTreeModelTest, TheFirstTermIsExpandedWithCrossReferencesFirstThenByCollation) {
    TLookupDriver driver(dict_);
    // The prefix "do" finds dog and dove. Only the first term is expanded, its cross-reference is
    // listed first and marked with », and the grammar note shown is the first term's.
    driver.Search(U("do"));

    // Czech order: č after c, ch after h; the others collapsed with their suffixes.
    EXPECT_THAT(TreeLines(driver.Terms()),
                ElementsAre(U("dog"), U("  » hound"), U("  čokl"), U("  hafan"),
                            U("  pes |m |zvíře"), U("dove"), U("  holubice")));
    EXPECT_TRUE(driver.Terms().IsExpanded(driver.Terms().index(0, 0)));
    EXPECT_FALSE(driver.Terms().IsExpanded(driver.Terms().index(1, 0)));
    EXPECT_EQ(driver.Lookup().TermCaption(), U("Výrazy: 5"));
    EXPECT_EQ(driver.Lookup().Grammar().Text(), U("podstatné jméno"));
}

TEST_F(ResultTreeModelTest, ArticleAndCommentShowOnlyWhileATranslationIsCollapsed) {
    TLookupDriver driver(dict_);
    driver.Search(U("dog"));
    TResultTreeModel &terms = driver.Terms();
    const QModelIndex pes = ChildOfFirst(driver, U("pes"));
    ASSERT_TRUE(pes.isValid());

    // Expanding a translation loads its own translations, in the other language.
    ASSERT_TRUE(terms.SetExpanded(pes, true));
    EXPECT_EQ(terms.GetNodeText(pes), U("pes"));
    // The pair's comment belongs to both of its terms.
    EXPECT_THAT(ChildTexts(terms, pes), ElementsAre(U("dog |zvíře")));
    EXPECT_EQ(terms.GetNodeSide(terms.index(0, 0, pes)), TLanguageSide::Lang1);

    terms.SetExpanded(pes, false);
    EXPECT_EQ(terms.GetNodeText(pes), U("pes |m |zvíře"));
    // Turning articles off drops "|m" from the collapsed label but keeps the comment.
    driver.engine.Settings().Results().SetShowArticles(false);
    EXPECT_EQ(terms.GetNodeText(pes), U("pes |zvíře"));
}

TEST_F(ResultTreeModelTest, ExpandLevelLimitsHowDeepNodesLoadChildren) {
    struct Case {
        int expandLevel;
        int childrenOfTheTerm;
        bool translationExpands;
    };
    // At level 1 the term loads no children and cannot be expanded. At level 2 it loads its four
    // children, but a translation cannot be expanded. At level 3 the translation loads its own
    // children too.
    for (const Case &c : std::initializer_list<Case>{{1, 0, false}, {2, 4, false}, {3, 4, true}}) {
        TLookupDriver driver(dict_);
        driver.engine.Settings().Results().SetExpandLevel(c.expandLevel);
        driver.Search(U("dog"));
        TResultTreeModel &terms = driver.Terms();
        const QModelIndex dog = terms.index(0, 0);
        EXPECT_EQ(terms.rowCount(dog), c.childrenOfTheTerm) << c.expandLevel;
        EXPECT_EQ(terms.hasChildren(dog), c.childrenOfTheTerm > 0) << c.expandLevel;
        EXPECT_EQ(terms.IsExpanded(dog), c.childrenOfTheTerm > 0) << c.expandLevel;
        if (c.childrenOfTheTerm == 0) {
            EXPECT_FALSE(terms.SetExpanded(dog, true));
            continue;
        }
        const QModelIndex pes = ChildOfFirst(driver, U("pes"));
        EXPECT_EQ(terms.SetExpanded(pes, true), c.translationExpands) << c.expandLevel;
        EXPECT_EQ(terms.hasChildren(pes), c.translationExpands) << c.expandLevel;
    }
}

TEST_F(ResultTreeModelTest, ChildrenOutsideTheSelectedFieldsAreNotShown) {
    TLookupDriver driver(dict_);
    // With field 1 only, hafan (field 4) is dropped, while the field-1 cross-reference stays.
    driver.engine.SetSelectedDicts(TextToSet(U("1")));
    driver.Search(U("dog"));
    EXPECT_THAT(ChildTexts(driver.Terms(), driver.Terms().index(0, 0)),
                ElementsAre(U("» hound"), U("čokl"), U("pes |m |zvíře")));
}

TEST_F(ResultTreeModelTest, ExpandAllExpandsOnlyLoadedNodes) {
    TLookupDriver driver(dict_);
    driver.Search(U("do"));
    TResultTreeModel &terms = driver.Terms();
    // Collapsing first shows that the expand-all below expands nodes again rather than finding
    // them already open.
    terms.CollapseAllNodes();
    EXPECT_FALSE(terms.IsExpanded(terms.index(0, 0)));

    terms.ExpandAllNodes();
    EXPECT_TRUE(terms.IsExpanded(terms.index(0, 0)));
    EXPECT_TRUE(terms.IsExpanded(terms.index(1, 0)));
    // A translation whose translations were never loaded stays a leaf.
    const QModelIndex holubice = terms.index(0, 0, terms.index(1, 0));
    EXPECT_FALSE(terms.IsExpanded(holubice));
    EXPECT_EQ(terms.rowCount(holubice), 0);
    EXPECT_EQ(terms.GetNodeText(holubice), U("holubice"));
    // Outside expand-all it still loads when asked.
    EXPECT_TRUE(terms.EnsureChildren(holubice));
    EXPECT_THAT(ChildTexts(terms, holubice), ElementsAre(U("dove")));
}

TEST_F(ResultTreeModelTest, NodeFieldsAndPictures) {
    TLookupDriver driver(dict_);
    driver.Search(U("dog"));
    TResultTreeModel &terms = driver.Terms();
    const QModelIndex dog = terms.index(0, 0);
    const QModelIndex hafan = ChildOfFirst(driver, U("hafan"));
    const QModelIndex hound = ChildOfFirst(driver, U("»"));

    // hafan is in field 4, the cross-reference is on the first-language side, a root has
    // translation id -1, and a translation is at level 1.
    EXPECT_EQ(terms.GetNodeProfession(hafan), 4);
    EXPECT_EQ(terms.GetNodeSide(hafan), TLanguageSide::Lang2);
    EXPECT_EQ(terms.GetNodeSide(hound), TLanguageSide::Lang1);
    EXPECT_TRUE(terms.NodeRecord(hound)->crossReference);
    EXPECT_EQ(terms.NodeRecord(dog)->translationId, -1);
    EXPECT_EQ(terms.Level(hafan), 1);
    // No node: side 0, field 1, term 0, no text.
    EXPECT_EQ(terms.GetNodeSide({}), TLanguageSide::Lang1);
    EXPECT_EQ(terms.GetNodeProfession({}), 1);
    EXPECT_EQ(terms.GetNodeTermId({}), 0);
    EXPECT_EQ(terms.GetNodeText({}), QString());

    // Flags by language identifier (English 1, Czech 0), subject-field pictures from 8.
    // A screen reader hears what the picture shows.
    const int picture = TResultTreeModel::ImageIndexRole;
    const int meaning = Qt::AccessibleDescriptionRole;
    EXPECT_EQ(terms.data(dog, picture).toInt(), 1);
    EXPECT_EQ(terms.data(dog, meaning).toString(), Languages::Name(1));
    // A collapsed translation shows its field picture, 8 + 4 = 12. Once expanded it shows its
    // language's flag instead, and the description always names whatever the picture shows.
    EXPECT_EQ(terms.data(hafan, picture).toInt(), 8 + 4);
    EXPECT_EQ(terms.data(hafan, meaning).toString(), Languages::SubjectFieldName(4));
    ASSERT_TRUE(terms.SetExpanded(hafan, true));
    EXPECT_EQ(terms.data(hafan, picture).toInt(), 0);
    EXPECT_EQ(terms.data(hafan, meaning).toString(), Languages::Name(0));
}

TEST_F(ResultTreeModelTest, APatternLookupLeavesTheFirstTermCollapsedWithoutGrammar) {
    TLookupDriver driver(dict_);
    driver.engine.Settings().Search().SetSearchKind(TSearchKind::Pattern);
    // The "?" becomes "_" in the effective search text. In a pattern search the first term stays
    // collapsed and no grammar note is shown.
    driver.Search(U("o?"));
    EXPECT_THAT(ChildTexts(driver.Terms()), ElementsAre(U("dog"), U("dove")));
    EXPECT_FALSE(driver.Terms().IsExpanded(driver.Terms().index(0, 0)));
    EXPECT_EQ(driver.Lookup().Grammar().Text(), QString());
    EXPECT_EQ(driver.Lookup().EffectiveSearchText(), U("o_"));
}

TEST_F(ResultTreeModelTest, StaysConsistentForViewsThroughLoadingSortingAndClearing) {
    TLookupDriver driver(dict_);
    // The tester also fetches every node's children, as a view expanding everything would.
    QAbstractItemModelTester terms(&driver.Terms(),
                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester phrases(&driver.Phrases(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The testers check the model on every change through the search, expand-all, collapse-all and
    // a second search that replaces the first results.
    driver.Search(U("do"));
    driver.Terms().ExpandAllNodes();
    driver.Terms().CollapseAllNodes();
    driver.Search(U("dove"));
    EXPECT_EQ(driver.Terms().rowCount(), 1);
}

TEST_F(ResultTreeModelTest, FirstLanguageOnlyHasGrammarNotes) {
    TLookupDriver driver(dict_);
    // The first-language note is found for "DOG" regardless of case. The second-language side
    // shows nothing, even for the same text.
    driver.Lookup().Grammar().ShowGrammarInfo(TLanguageSide::Lang1, U("DOG"));
    EXPECT_EQ(driver.Lookup().Grammar().Text(), U("podstatné jméno"));
    driver.Lookup().Grammar().ShowGrammarInfo(TLanguageSide::Lang2, U("dog"));
    EXPECT_EQ(driver.Lookup().Grammar().Text(), QString());
}

TEST_F(ResultTreeModelTest, DeletingTheFocusedTranslationRemovesItsPairAndNodeOnly) {
    dict_.CloseConnection();
    TLookupDriver driver(dict_);
    driver.Search(U("dog"));
    const QModelIndex dog = driver.Terms().index(0, 0);

    // A root has translation id -1 and the second call passes no node, so neither call removes
    // anything.
    driver.engine.DeleteFocusedTranslation(driver.Terms(), dog);
    driver.engine.DeleteFocusedTranslation(driver.Terms(), QModelIndex());
    EXPECT_EQ(driver.Terms().rowCount(), 1);
    const int translations = driver.Terms().rowCount(dog);

    // Removes only the pes node and its Reference 0 pair; the pes row in Term2 stays.
    driver.engine.DeleteFocusedTranslation(driver.Terms(), ChildOfFirst(driver, U("pes")));

    EXPECT_EQ(driver.Terms().rowCount(dog), translations - 1);
    EXPECT_FALSE(ChildOfFirst(driver, U("pes")).isValid());
    TConnection &db = driver.engine.GetConnection();
    EXPECT_EQ(db.QueryValue(U("SELECT count(*) FROM Translation t JOIN Term2 ON t.Term2 = Term2.ID "
                              "WHERE t.Reference = 0 AND Term2.Term = 'pes'"))
                  .toInt(),
              0);
    EXPECT_EQ(db.QueryValue(U("SELECT count(*) FROM Term2 WHERE Term = 'pes'")).toInt(), 1);
}

}  // namespace
