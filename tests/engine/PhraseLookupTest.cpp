/*
 * Tests the phrase half of a lookup, where a search for a term fills a second tree with the
 * phrases linked to it through its language's keyword table. Each phrase is a root, and its
 * translation sits one level below it. Each test builds a TLookupDriver over the fixture's
 * dictionary, runs a search and reads the phrase tree, its caption, its highlight text and its
 * channel. The tests cover field selection, the show-phrases setting with its menu command,
 * diacritic folding, pattern searches, a replaced lookup, the second language and a missing
 * keyword table.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>

#include "tests/support/TLookupDriver.h"
#include "tests/support/Utf8.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// dog and cat with the phrases that contain them, linked by the keyword index.
class PhraseLookupTest : public testing::Test {
protected:
    // Every pair made here is in field 1 except "dog days", which is in field 4, so selecting
    // field 1 alone leaves that phrase out.
    PhraseLookupTest() {
        dog_ = Pair("dog", "pes");
        for (const auto &[phrase, translation, field] :
             std::initializer_list<std::tuple<const char *, const char *, int>>{
                 {"hot dog", "párek v rohlíku", 1},
                 {"dog days", "psí dny", 4},
                 {"a dog's life", "psí život", 1}}) {
            // Links each phrase term to dog_ as its keyword in the first language's table.
            dict_.AddKeyword(1, dog_, Pair(phrase, translation, field));
        }
        dict_.AddKeyword(1, Pair("cat", "kočka"), Pair("cat nap", "zdřímnutí"));
        // bird gets a translation but no keyword link, so it belongs to no phrase.
        Pair("bird", "pták");
    }
    // Adds a first-language term, a second-language term and a translation joining them in the
    // given field, then returns the first term's id so it can serve as a keyword or a phrase.
    qint64 Pair(const char *lang1, const char *lang2, int field = 1) {
        const qint64 term1 = dict_.AddTerm(1, U(lang1));
        dict_.AddTranslation({.term1 = term1, .term2 = dict_.AddTerm(2, U(lang2)), .field = field});
        return term1;
    }

    TTestDictionary dict_;
    // Kept so a test can start a phrase lookup for dog directly, without searching first.
    qint64 dog_ = 0;
};

TEST_F(PhraseLookupTest, TheFirstFindListsItsPhrasesSortedWithTranslationsCollapsed) {
    TLookupDriver driver(dict_);
    driver.Search(U("dog"));

    EXPECT_THAT(TreeLines(driver.Phrases()),
                ElementsAre(U("a dog's life"), U("  psí život"), U("dog days"), U("  psí dny"),
                            U("hot dog"), U("  párek v rohlíku")));
    // Each phrase row has a child, but none of them starts expanded.
    for (int row = 0; row < driver.Phrases().rowCount(); ++row) {
        EXPECT_FALSE(driver.Phrases().IsExpanded(driver.Phrases().index(row, 0)));
    }
    EXPECT_EQ(driver.Lookup().PhraseHighlightText(), U("dog"));
    EXPECT_EQ(driver.Lookup().PhraseCaption(), U("Spojení a fráze: 3"));
    // Each of the three phrases enters the channel as one root.
    EXPECT_EQ(driver.Lookup().PhraseChannel().RootsAdded(), 3);
}

TEST_F(PhraseLookupTest, PhrasesOutsideTheSelectedFieldsAreNotListed) {
    TLookupDriver driver(dict_);
    // The field set "1" leaves out "dog days", which was added in field 4.
    driver.engine.SetSelectedDicts(TextToSet(U("1")));
    driver.Search(U("dog"));
    EXPECT_THAT(ChildTexts(driver.Phrases()), ElementsAre(U("a dog's life"), U("hot dog")));
}

TEST_F(PhraseLookupTest, WithShowPhrasesOffOnlyTheMenuCommandFillsThePhraseTree) {
    TLookupDriver driver(dict_);
    driver.engine.Settings().Results().SetShowPhrases(false);
    driver.Search(U("dog"));
    EXPECT_THAT(ChildTexts(driver.Phrases()), IsEmpty());
    // While phrases are hidden, the caption carries no count at all, unlike the explicit 0 shown
    // after a lookup that finds nothing.
    EXPECT_EQ(driver.Lookup().PhraseCaption(), U("Spojení a fráze: "));

    // The menu command on the first found term starts the phrase lookup; WaitForSearch lets it
    // finish before the tree is read.
    driver.Lookup().AddPhraseFromMenu(driver.Terms().index(0, 0));
    driver.WaitForSearch();
    EXPECT_THAT(ChildTexts(driver.Phrases()),
                ElementsAre(U("a dog's life"), U("dog days"), U("hot dog")));
}

TEST_F(PhraseLookupTest, WithoutDiacriticsKeywordsSpeltWithOtherAccentsCountToo) {
    // The plain search for café finds only phrases keyed to café itself. With diacritics ignored,
    // phrases keyed to cafe count too, giving four sorted phrases.
    const qint64 cafe = Pair("café", "kavárna");
    dict_.AddKeyword(1, cafe, Pair("café society", "smetánka"));
    const qint64 plainCafe = Pair("cafe", "kavárna");
    dict_.AddKeyword(1, plainCafe, Pair("internet cafe", "internetová kavárna"));
    dict_.AddKeyword(1, plainCafe, Pair("cafe society", "smetánka"));
    // A phrase under both keywords is listed once.
    const qint64 auLait = Pair("cafe au lait", "bílá káva");
    // Keyed under both spellings, yet it appears only once in either result.
    dict_.AddKeyword(1, cafe, auLait);
    dict_.AddKeyword(1, plainCafe, auLait);
    TLookupDriver driver(dict_);
    driver.Search(U("café"));
    EXPECT_THAT(ChildTexts(driver.Phrases()), ElementsAre(U("cafe au lait"), U("café society")));

    driver.engine.Settings().Search().SetIgnoreDiacritics(true);
    driver.Search(U("café"));
    EXPECT_THAT(ChildTexts(driver.Phrases()), ElementsAre(U("cafe au lait"), U("cafe society"),
                                                          U("café society"), U("internet cafe")));
}

TEST_F(PhraseLookupTest, APatternLookupStartsNoPhraseLookup) {
    TLookupDriver driver(dict_);
    // The term tree still fills, which shows the search itself ran.
    driver.engine.Settings().Search().SetSearchKind(TSearchKind::Pattern);
    driver.Search(U("dog"));
    EXPECT_GT(driver.Terms().rowCount(), 0);
    EXPECT_THAT(ChildTexts(driver.Phrases()), IsEmpty());
}

TEST_F(PhraseLookupTest, ANewPhraseLookupReplacesTheRunningOne) {
    TLookupDriver driver(dict_);
    driver.engine.Settings().Results().SetShowPhrases(false);
    driver.Search(U("cat"));
    // This lookup for dog is replaced by the later menu lookup for cat's term, so both the tree
    // and the highlight show only cat's result.
    driver.Lookup().StartPhraseLookup(dog_);
    driver.Lookup().AddPhraseFromMenu(driver.Terms().index(0, 0));
    driver.WaitForSearch();
    EXPECT_THAT(TreeLines(driver.Phrases()), ElementsAre(U("cat nap"), U("  zdřímnutí")));
    EXPECT_EQ(driver.Lookup().PhraseHighlightText(), U("cat"));
}

TEST_F(PhraseLookupTest, ATermInNoPhraseLeavesTheTreeEmptyAndCountsZero) {
    TLookupDriver driver(dict_);
    // bird has a translation but no keyword link, so the lookup runs and the caption reads 0.
    driver.Search(U("bird"));
    EXPECT_THAT(ChildTexts(driver.Phrases()), IsEmpty());
    EXPECT_EQ(driver.Lookup().PhraseCaption(), U("Spojení a fráze: 0"));
}

TEST_F(PhraseLookupTest, SecondLanguagePhrasesComeFromTheirOwnKeywordTable) {
    const qint64 horse = dict_.AddTerm(2, U("kůň"));
    const qint64 phrase = dict_.AddTerm(2, U("kůň a vůz"));
    dict_.AddTranslation({.term1 = dict_.AddTerm(1, U("horse")), .term2 = horse});
    dict_.AddTranslation({.term1 = dict_.AddTerm(1, U("horse and cart")), .term2 = phrase});
    dict_.AddKeyword(2, horse, phrase);
    TLookupDriver driver(dict_);
    // Searching from the second language uses Keyword2. The phrase's child is then its
    // first-language translation.
    driver.engine.SetDirection(TDirection::FromLang2);
    driver.Search(U("kůň"));
    EXPECT_THAT(TreeLines(driver.Phrases()), ElementsAre(U("kůň a vůz"), U("  horse and cart")));
}

TEST_F(PhraseLookupTest, AFailingPhraseLookupEndsSilently) {
    TLookupDriver driver(dict_);
    QSignalSpy diagnostics(&driver.Lookup(), &TLookup::diagnosticLine);
    // With Keyword1 gone, only the phrase query fails. The term search still lists its terms, and
    // the failure raises no diagnostic signal and no user message; the caption simply reads 0.
    dict_.Execute(U("DROP TABLE Keyword1"));
    driver.Search(U("dog"));
    EXPECT_THAT(ChildTexts(driver.Terms()), ElementsAre(U("dog"), U("dog days")));
    EXPECT_THAT(ChildTexts(driver.Phrases()), IsEmpty());
    EXPECT_EQ(driver.Lookup().PhraseCaption(), U("Spojení a fráze: 0"));
    EXPECT_EQ(diagnostics.count(), 0);
    EXPECT_TRUE(driver.ui.messages.empty());
}

}  // namespace
