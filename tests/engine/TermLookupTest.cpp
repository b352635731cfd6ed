/*
 * Tests TTermLookup, the search behind the term worker. Each lookup runs on the test's own thread
 * through a fresh read-only connection, and a recording sink stands in for the main thread. Tests
 * fill the dictionary with pairs and run Lookup with a search kind, word-root mode and direction.
 * The handed-over term IDs are turned back into texts through the test's writable connection. The
 * sink also records effective texts, tints, busy changes and errors, so tests can check ordering,
 * accent folding, patterns, word-root retries, field filtering, the rows each find carries, the
 * equal-spelling limit and database errors.
 */
#include <gmock/gmock.h>

#include "engine/UTermLookup.h"
#include "engine/UTermTrigrams.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/Utf8.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Stands for the main thread: records what the lookup hands over and asks for.
class TRecordingTermSink : public TTermLookupSink {
public:
    // The lookup polls this; stop is set either by a test or by Tint.
    bool StopRequested() const override { return stop; }
    // Finds may arrive in several batches. IDs and their rows are appended side by side, so their
    // order across batches is kept and rows[i] belongs to handedOver[i].
    void HandOver(std::vector<TFind> finds) override {
        for (const TFind &find : finds) {
            handedOver.push_back(find.id);
            rows.push_back(find.rows);
        }
    }
    void Tint(const TTreeTint &tint) override {
        tints.push_back(tint);
        // A tint that is not the window colour first appears at a retry, so this asks the lookup
        // to stop as soon as it starts retrying.
        if (stopAtRetryTint && !tint.windowColour) stop = true;
    }
    void SetEffectiveText(const QString &text) override { effectiveTexts << text; }
    void SetBusy(bool busy) override { busyChanges.push_back(busy); }
    void ReportError(const QString &message) override { errors << message; }

    bool stop = false;
    bool stopAtRetryTint = false;
    std::vector<qint64> handedOver;
    std::vector<TTranslationRows> rows;
    std::vector<TTreeTint> tints;
    QStringList effectiveTexts;
    std::vector<bool> busyChanges;
    QStringList errors;
};

// Runs the term lookup on the test's thread, through a read-only connection of its own as
// the term worker does.
class TermLookupTest : public testing::Test {
protected:
    QStringList Lookup(const QString &text, TSearchKind kind, TWordRoot wordRoot = TWordRoot::Off,
                       TDirection direction = TDirection::FromLang1,
                       int patternWalk = TTermLookup::DefaultPatternWalk) {
        TConnection connection;
        // A new connection and cursors are made for every call. The sink is not reset, so tests
        // clear sink_ between lookups or the returned texts pile up.
        connection.Open(DatabaseUri(dict_.Path(), TOpenMode::ReadOnly));
        TWorkerCursors cursors(connection);
        TTermLookup lookup(cursors, sink_, patternWalk);
        lookup.Execute({text, direction, kind, wordRoot, sort_, selectedDicts_, ignoreDiacritics_},
                       direction == TDirection::FromLang1 ? 1033 : 1029);
        // Returns the texts of every ID handed over so far, in arrival order.
        return TextsOf(sink_.handedOver, direction);
    }
    QStringList TextsOf(const std::vector<qint64> &ids, TDirection direction) {
        QStringList texts;
        for (const qint64 id : ids) {
            TStatement &s = dict_.Connection().Prepare(
                direction == TDirection::FromLang1 ? U("SELECT Term FROM Term1 WHERE ID = ?1")
                                                   : U("SELECT Term FROM Term2 WHERE ID = ?1"));
            s.Bind(1, id);
            // An ID with no row yields an empty string, which keeps positions aligned with the
            // IDs.
            texts << (s.Step() ? s.Text(0) : QString());
        }
        return texts;
    }
    void Pairs(std::initializer_list<const char *> firstLanguageTerms, int field = 1) {
        // Each term is paired with "x" in the given field, 1 by default.
        for (const char *term : firstLanguageTerms) dict_.AddPair(U(term), U("x"), field);
    }

    TTestDictionary dict_;
    // What the request carries besides the search.
    bool sort_ = true;
    // Zero means no field filter: with it, pairs of every field count, as the field test shows.
    TSmallSet selectedDicts_ = 0;
    bool ignoreDiacritics_ = false;
    TRecordingTermSink sink_;
};

TEST_F(TermLookupTest, StandardSearchFindsTermsThatBeginWithTheTextInAnyCase) {
    // Expected order is alphabetical without regard to case: ab, abacus, Abbey, ABC. "Ábel" is
    // left out because its accent is kept, "cab" does not begin with the text, and "a" is shorter
    // than it.
    Pairs({"Ábel", "ABC", "abacus", "Abbey", "ab", "abяz", "a", "cab"});
    EXPECT_THAT(Lookup(U("ab"), TSearchKind::Beginning),
                ElementsAre(U("ab"), U("abacus"), U("Abbey"), U("ABC")));
    EXPECT_THAT(sink_.effectiveTexts, ElementsAre(U("ab")));
    EXPECT_THAT(sink_.errors, IsEmpty());
}

TEST_F(TermLookupTest, AccentedLettersAreNotTheirPlainNeighbours) {
    for (const char *czech : {"cart", "čaj", "Čas", "cesta"}) dict_.AddPair(U("x"), U(czech));
    // With accents respected, "ča" does not reach "cart" or "cesta".
    EXPECT_THAT(Lookup(U("ča"), TSearchKind::Beginning, TWordRoot::Off, TDirection::FromLang2),
                ElementsAre(U("čaj"), U("Čas")));
}

TEST_F(TermLookupTest, WithoutDiacriticsTextsTypedPlainFindTheirAccentedTerms) {
    for (const char *czech : {"dům", "dumping", "žlutý", "žluť", "café", "cafeterie", "Ábel", "čaj",
                              "house", "zlato", "dub"}) {
        dict_.AddPair(U("x"), U(czech));
    }
    ignoreDiacritics_ = true;
    struct Case {
        const char *text;
        std::vector<const char *> found;
    };
    // Both the typed text and the terms are folded. "zlut" finds "žluť" and "žlutý", and "dúb"
    // finds "dub". The effective text still stays exactly as typed.
    for (const Case &c : std::initializer_list<Case>{
             {"dum", {"dům", "dumping"}},
             {"DUM", {"dům", "dumping"}},
             {"zluty", {"žlutý"}},
             {"zlut", {"žluť", "žlutý"}},
             {"cafe", {"café", "cafeterie"}},
             {"abel", {"Ábel"}},
             {"caj", {"čaj"}},
             // Accents typed are ignored too.
             {"dúb", {"dub"}},
             {"dumy", {}},
         }) {
        sink_ = {};
        QStringList expected;
        for (const char *term : c.found) expected << U(term);
        EXPECT_EQ(Lookup(U(c.text), TSearchKind::Beginning, TWordRoot::Off, TDirection::FromLang2),
                  expected)
            << c.text;
        EXPECT_THAT(sink_.effectiveTexts, ElementsAre(U(c.text)));
        EXPECT_THAT(sink_.errors, IsEmpty()) << c.text;
    }
}

TEST_F(TermLookupTest, WithoutDiacriticsTermsEqualToTheTextComeFirst) {
    for (const char *czech : {"duma", "Dům", "dum", "dům", "dumping"}) {
        dict_.AddPair(U("x"), U(czech));
    }
    ignoreDiacritics_ = true;
    // A term spelled exactly as typed comes first, then its case and accent variants, then longer
    // terms. For "dum" that puts dum ahead of dům and Dům.
    EXPECT_THAT(Lookup(U("dům"), TSearchKind::Beginning, TWordRoot::Off, TDirection::FromLang2),
                ElementsAre(U("dům"), U("Dům"), U("dum"), U("duma"), U("dumping")));
    sink_ = {};
    EXPECT_THAT(Lookup(U("dum"), TSearchKind::Beginning, TWordRoot::Off, TDirection::FromLang2),
                ElementsAre(U("dum"), U("dům"), U("Dům"), U("duma"), U("dumping")));
    sink_ = {};
    sort_ = false;
    // Without sorting, only the exact spelling is sure to come first. The rest arrive in the
    // statement's order, so they are sorted before comparing.
    QStringList unsorted =
        Lookup(U("dum"), TSearchKind::Beginning, TWordRoot::Off, TDirection::FromLang2);
    ASSERT_FALSE(unsorted.isEmpty());
    EXPECT_EQ(unsorted.takeFirst(), U("dum"));
    unsorted.sort();
    // QStringList::sort compares code points, so "Dům" sorts before "duma", and "dumping" before
    // "dům" because u precedes ů.
    EXPECT_THAT(unsorted, ElementsAre(U("Dům"), U("duma"), U("dumping"), U("dům")));
}

TEST_F(TermLookupTest, WithoutDiacriticsAFileWithoutItsIndexGivesTheSameTermsByAScan) {
    for (const char *czech : {"dům", "Dům", "dum", "dumping", "žlutý", "zlato", "čaj", "cart"}) {
        dict_.AddPair(U("x"), U(czech));
    }
    ignoreDiacritics_ = true;
    const auto lookUpAll = [this] {
        std::vector<QStringList> found;
        for (const char *text : {"dum", "zlu", "ca", "č"}) {
            sink_ = {};
            found.push_back(
                Lookup(U(text), TSearchKind::Beginning, TWordRoot::Off, TDirection::FromLang2));
            EXPECT_FALSE(found.back().isEmpty()) << text;
        }
        return found;
    };
    // The first pass uses the Term2_TermNoAccents index. Once it is dropped, the second pass must
    // find the same lists by scanning.
    const std::vector<QStringList> indexed = lookUpAll();
    dict_.Connection().ResetStatements();
    dict_.Execute(U("DROP INDEX Term2_TermNoAccents"));
    EXPECT_EQ(lookUpAll(), indexed);
}

// The file has the trigram index, which folds case only: it must not narrow these lookups.
TEST_F(TermLookupTest, WithoutDiacriticsPatternsIgnoreAccentsOnBothSides) {
    // Every term is in the second language, searched with accents ignored.
    for (const char *czech : {"žlutý dům", "dům", "chata", "dub"}) dict_.AddPair(U("x"), U(czech));
    ignoreDiacritics_ = true;
    struct Case {
        const char *pattern;
        std::vector<const char *> found;
    };
    // "+" joins pieces that must all occur. "DŮM+luty" folds case and accents in each piece, and
    // "ů" matches the plain u in "dub".
    for (const Case &c : std::initializer_list<Case>{
             {"zlut*dum", {"žlutý dům"}},
             {"d?m", {"dům", "žlutý dům"}},
             {"DŮM+luty", {"žlutý dům"}},
             {"ů", {"dub", "dům", "žlutý dům"}},
         }) {
        sink_ = {};
        QStringList expected;
        for (const char *term : c.found) expected << U(term);
        EXPECT_EQ(Lookup(U(c.pattern), TSearchKind::Pattern, TWordRoot::Off, TDirection::FromLang2),
                  expected)
            << c.pattern;
    }
}

TEST_F(TermLookupTest, PatternsNeedEveryPieceAnywhereInTheTerm) {
    Pairs({"house", "horse", "hose", "door of the house", "house door", "book", "bank", "bag"});
    struct Case {
        const char *pattern;
        std::vector<const char *> found;
    };
    // "+" needs every piece in any order, "?" one character and "*" any run. "ho?se" skips "hose",
    // which has no letter between o and s. An empty quoted pattern has no pieces and finds
    // nothing.
    for (const Case &c : std::initializer_list<Case>{
             {"house+door", {"door of the house", "house door"}},
             {"ho?se", {"door of the house", "horse", "house", "house door"}},
             {"b*k", {"bank", "book"}},
             {"\"\"", {}},
         }) {
        sink_ = {};
        QStringList expected;
        for (const char *term : c.found) expected << U(term);
        // Word root Left is passed, yet patterns are never shortened: there is one effective text
        // and only the window tint.
        EXPECT_EQ(Lookup(U(c.pattern), TSearchKind::Pattern, TWordRoot::Left), expected)
            << c.pattern;
        // A pattern is never shortened, and a pattern without pieces is no error.
        EXPECT_EQ(sink_.effectiveTexts.size(), 1) << c.pattern;
        EXPECT_THAT(sink_.tints, ElementsAre(TTreeTint::Window())) << c.pattern;
        EXPECT_THAT(sink_.errors, IsEmpty()) << c.pattern;
    }
}

TEST_F(TermLookupTest, PatternStatementShowsTheBusyPointerWhileItOpens) {
    Pairs({"book"});
    Lookup(U("b*k"), TSearchKind::Pattern);
    // The busy pointer is switched on exactly once and off again around opening the pattern
    // statement.
    EXPECT_THAT(sink_.busyChanges, ElementsAre(true, false));
}

TEST_F(TermLookupTest, SortedPatternFindsTheSameTermsInTheSameOrderWhateverTheWalk) {
    // Many matches, spellings equal but for case, and canonically equal texts (precomposed and
    // combining accent), which only their IDs order: the walk's last term may be any of them.
    const QStringList syllables = {U("ous"), U("a"), U("é"), U("e\u0301"), U("Ou"), U("ž"), U("s")};
    // The three indices spell i in base 7, so all 343 syllable sequences differ. For example, i =
    // 50 gives "a", "ous", "a", which is "aousa". Every third word is added again in upper case in
    // field 2, and every fourth as a second-language term.
    for (int i = 0; i < 343; ++i) {
        const QString word = syllables[i % 7] + syllables[(i / 7) % 7] + syllables[i / 49];
        dict_.AddPair(word, U("x"), 1);
        if (i % 3 == 0) dict_.AddPair(word.toUpper(), U("y"), 2);
        if (i % 4 == 0) dict_.AddPair(U("x"), word, 1);
    }
    struct Case {
        const char *pattern;
        TDirection direction;
        bool ignoreDiacritics;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"ous", TDirection::FromLang1, false},
             {"a*s", TDirection::FromLang1, false},
             {"é+ou", TDirection::FromLang1, false},
             {"žžž", TDirection::FromLang1, false},
             {"?", TDirection::FromLang2, false},
             // Plain letters that only accented ones match, and canonically equal accents.
             {"zz+OU", TDirection::FromLang1, true},
             {"é", TDirection::FromLang1, true},
             {"e?s", TDirection::FromLang1, true},
             {"?z", TDirection::FromLang2, true},
         }) {
        SCOPED_TRACE(c.pattern);
        ignoreDiacritics_ = c.ignoreDiacritics;
        sink_.handedOver.clear();
        // The run with walk 0 is the reference; every other walk size must hand over the same IDs
        // in the same order.
        Lookup(U(c.pattern), TSearchKind::Pattern, TWordRoot::Off, c.direction, 0);
        const std::vector<qint64> sorted = sink_.handedOver;
        EXPECT_FALSE(sorted.empty());
        for (const int walk : {1, 2, 3, 7, 60, TTermLookup::DefaultPatternWalk}) {
            SCOPED_TRACE(walk);
            sink_.handedOver.clear();
            Lookup(U(c.pattern), TSearchKind::Pattern, TWordRoot::Off, c.direction, walk);
            EXPECT_THAT(sink_.handedOver, ElementsAreArray(sorted));
        }
    }
}

TEST_F(TermLookupTest, DoubleQuoteInAStandardSearchIsSearchedForLiterally) {
    Pairs({"a\"b", "ab"});
    // The double quote is matched as a character, so "ab" is not found.
    EXPECT_THAT(Lookup(U("a\"b"), TSearchKind::Beginning), ElementsAre(U("a\"b")));
    EXPECT_THAT(sink_.errors, IsEmpty());
}

TEST_F(TermLookupTest, WholeFieldKindFindsNothingAndShortensWithoutStatements) {
    Pairs({"abc"});
    // The whole-field kind sets no effective text, yet its tints step through three retries. The
    // numbers fit a drop of 255 / 3 = 85 in green and blue for each of the text's three
    // characters.
    EXPECT_THAT(Lookup(U("abc"), TSearchKind::Entire, TWordRoot::Left), IsEmpty());
    EXPECT_THAT(sink_.effectiveTexts, IsEmpty());
    EXPECT_THAT(sink_.tints,
                ElementsAre(TTreeTint::Window(), TTreeTint::Rgb(255, 255, 255),
                            TTreeTint::Rgb(255, 170, 170), TTreeTint::Rgb(255, 85, 85)));
}

TEST_F(TermLookupTest, WordRootRetriesWithAShorterTextAndTurnsPinker) {
    Pairs({"household"});
    // Each retry drops the last character until "house" matches "household". The tints fit steps
    // of 255 / 8, rounded to 32, which gives 223 and then 191.
    EXPECT_THAT(Lookup(U("housexyz"), TSearchKind::Beginning, TWordRoot::Left),
                ElementsAre(U("household")));
    EXPECT_THAT(sink_.effectiveTexts,
                ElementsAre(U("housexyz"), U("housexy"), U("housex"), U("house")));
    // White at the first retry, pinker after; then the first match's tint: 5 of 9 characters.
    EXPECT_THAT(sink_.tints,
                ElementsAre(TTreeTint::Window(), TTreeTint::Rgb(255, 255, 255),
                            TTreeTint::Rgb(255, 223, 223), TTreeTint::Rgb(255, 191, 191),
                            TTreeTint::Rgb(255, 255, 142)));
}

TEST_F(TermLookupTest, WordRootRightDropsTheFirstCharacter) {
    Pairs({"house"});
    EXPECT_THAT(Lookup(U("xhouse"), TSearchKind::Beginning, TWordRoot::Right),
                ElementsAre(U("house")));
    // Right mode removes from the front, so one retry is enough.
    EXPECT_THAT(sink_.effectiveTexts, ElementsAre(U("xhouse"), U("house")));
}

TEST_F(TermLookupTest, StopDuringARetryEndsTheLookupBeforeTheNextStatement) {
    Pairs({"house"});
    sink_.stopAtRetryTint = true;
    sink_.tints.clear();
    // Stopping at the first retry tint leaves only the original text as effective text, and the
    // shortened statement never runs.
    EXPECT_THAT(Lookup(U("houses"), TSearchKind::Beginning, TWordRoot::Left), IsEmpty());
    EXPECT_THAT(sink_.effectiveTexts, ElementsAre(U("houses")));
}

TEST_F(TermLookupTest, EqualSpellingsAreOrderedByTheLanguagesCollation) {
    // Arrival order is insertion order for equal keys; the collation puts lower case first.
    Pairs({"Bank", "bank", "mark", "Mark"});
    // Lower case comes first whichever spelling was inserted first.
    EXPECT_THAT(Lookup(U("bank"), TSearchKind::Beginning), ElementsAre(U("bank"), U("Bank")));
    sink_ = {};
    EXPECT_THAT(Lookup(U("mark"), TSearchKind::Beginning), ElementsAre(U("mark"), U("Mark")));
}

TEST_F(TermLookupTest, OnlyPairsOfTheSearchedLanguageInSelectedFieldsCount) {
    const qint64 seen = dict_.AddTerm(1, U("term one"));
    const qint64 other = dict_.AddTerm(1, U("term two"));
    const qint64 user = dict_.AddTerm(1, U("term user"));
    const qint64 czech = dict_.AddTerm(2, U("x"));
    const qint64 czech2 = dict_.AddTerm(2, U("y"));
    dict_.AddTranslation({.reference = 0, .term1 = seen, .term2 = czech, .field = 3});
    // A cross-reference between two second-language terms whose first ID happens to equal
    // a first-language term's.
    dict_.AddTranslation({.reference = 2, .term1 = other, .term2 = czech2, .field = 3});
    dict_.AddTranslation({.reference = 0, .term1 = user, .term2 = czech, .field = 0});

    // With no field selected, the field 0 pair counts too. Selecting only field 3 then drops "term
    // user".
    EXPECT_THAT(Lookup(U("term"), TSearchKind::Beginning),
                ElementsAre(U("term one"), U("term user")));
    sink_ = {};
    selectedDicts_ = TextToSet(U("3"));
    EXPECT_THAT(Lookup(U("term"), TSearchKind::Beginning), ElementsAre(U("term one")));
}

TEST_F(TermLookupTest, EachFindCarriesItsOwnLanguagesRowsWithTheTextsTheyLeadTo) {
    const qint64 house = dict_.AddTerm(1, U("house"));
    const qint64 home = dict_.AddTerm(1, U("home"));
    const qint64 dum = dict_.AddTerm(2, U("dům"));
    dict_.AddTranslation({.reference = 0,
                          .term1 = house,
                          .term2 = dum,
                          .field = 3,
                          .comment = U("budova"),
                          .article2 = U("to")});
    // A cross-reference of the first language: its second column holds a first-language ID.
    dict_.AddTranslation({.reference = 1, .term1 = house, .term2 = home, .field = 1});
    // One of the second language whose first ID happens to be the found term's.
    dict_.AddTranslation({.reference = 2, .term1 = house, .term2 = dum, .field = 1});

    // The reference-2 row is not among house's rows. They are the translation to dům, carrying its
    // field, article and comment, and then the cross-reference to home.
    ASSERT_THAT(Lookup(U("house"), TSearchKind::Beginning), ElementsAre(U("house")));
    ASSERT_EQ(sink_.rows.size(), 1U);
    const TTranslationRows &rows = sink_.rows[0];
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].leadsTo, U("dům"));
    EXPECT_EQ(rows[0].child.termId, dum);
    EXPECT_EQ(rows[0].child.side, TLanguageSide::Lang2);
    EXPECT_FALSE(rows[0].child.crossReference);
    EXPECT_EQ(rows[0].child.subjectField, 3);
    EXPECT_EQ(rows[0].child.article, U("to"));
    EXPECT_EQ(rows[0].child.comment, U("budova"));
    EXPECT_EQ(rows[1].leadsTo, U("home"));
    EXPECT_EQ(rows[1].child.termId, home);
    EXPECT_EQ(rows[1].child.side, TLanguageSide::Lang1);
    EXPECT_TRUE(rows[1].child.crossReference);

    // From the second language the last row is a cross-reference of its own: its first
    // column holds a second-language ID, here dům's own.
    sink_ = {};
    ASSERT_THAT(Lookup(U("dům"), TSearchKind::Beginning, TWordRoot::Off, TDirection::FromLang2),
                ElementsAre(U("dům")));
    // Searched from the second language, dům's rows are the translation back to house and the
    // reference-2 row, which leads to dům itself.
    const TTranslationRows &back = sink_.rows.at(0);
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(back[0].leadsTo, U("house"));
    EXPECT_EQ(back[0].child.side, TLanguageSide::Lang1);
    EXPECT_EQ(back[1].leadsTo, U("dům"));
    EXPECT_EQ(back[1].child.side, TLanguageSide::Lang2);
    EXPECT_TRUE(back[1].child.crossReference);
}

TEST_F(TermLookupTest, TooManyEqualSpellingsEndTheLookupWithAnError) {
    Pairs({"sama"});
    TTransaction transaction(dict_.Connection());
    // 102 rows alternate between "same" and "SAME", so one spelling folded for case occurs 102
    // times.
    for (int i = 0; i < 102; ++i) Pairs({i % 2 ? "same" : "SAME"});
    transaction.Commit();
    // "sama" is still handed over before the error ends the lookup, and the message names the
    // limit, 101.
    EXPECT_THAT(Lookup(U("sam"), TSearchKind::Beginning), ElementsAre(U("sama")));
    ASSERT_EQ(sink_.errors.size(), 1);
    EXPECT_THAT(sink_.errors[0].toStdString(), HasSubstr("101"));
}

TEST_F(TermLookupTest, AHundredAndOneEqualSpellingsAreStillHandedOver) {
    TTransaction transaction(dict_.Connection());
    for (int i = 0; i < 101; ++i) Pairs({"same"});
    transaction.Commit();
    // Exactly 101 equal spellings stay within the limit; only the 102nd triggers the error.
    EXPECT_EQ(Lookup(U("same"), TSearchKind::Beginning).size(), 101);
    EXPECT_THAT(sink_.errors, IsEmpty());
}

TEST_F(TermLookupTest, DatabaseErrorsBecomeOneLineAndEndTheLookup) {
    Pairs({"abc"});
    // Dropping Translation_Term1 makes the lookup's statement fail.
    dict_.Execute(U("DROP INDEX Translation_Term1"));
    // The failure ends the lookup at once: word root Left is on, yet only the original text is
    // tried, and the error is one line naming the index.
    EXPECT_THAT(Lookup(U("abc"), TSearchKind::Beginning, TWordRoot::Left), IsEmpty());
    ASSERT_EQ(sink_.errors.size(), 1);
    EXPECT_THAT(sink_.errors[0].toStdString(), HasSubstr("Translation_Term1"));
    EXPECT_THAT(sink_.effectiveTexts, ElementsAre(U("abc")));
}

// The trigram index only narrows what LIKE reads: a file without it (made before it existed)
// finds the same terms, in the same order when sorted.
TEST_F(TermLookupTest, PatternFindsTheSameTermsWithAndWithoutTheTrigramIndex) {
    // Dropping the trigram triggers and table first makes the first two passes scan every term.
    dict_.Execute(
        U("DROP TRIGGER Term1_TrigramUpdate; DROP TRIGGER Term1_TrigramDelete; "
          "DROP TABLE Term1Trigram"));
    Pairs({"House", "HOUSE door", "doorhouse", "Kühlschrank", "žluťoučký KŮŇ", "Straße", "σίσυφος",
           "nous", "onus", "ab", "famous", "Famous", "FAMOUS"});
    // Patterns cover upper case, ß, Greek with accents, "?", "*" and pieces given in the reverse
    // order of the term's text.
    const QStringList patterns = {"ous", "house+door", "kühl", "ŮŇ",      "STRAß",
                                  "ΣΊΣ", "o?s",        "ab",   "f*m*ous", "mou+fa"};
    const auto lookUpAll = [&](bool sort) {
        sort_ = sort;
        std::vector<QStringList> found;
        for (const QString &pattern : patterns) {
            sink_ = {};
            QStringList terms = Lookup(pattern, TSearchKind::Pattern);
            EXPECT_FALSE(terms.isEmpty()) << pattern.toStdString();
            // Unsorted, the order is the statement's own.
            if (!sort) terms.sort();
            found.push_back(terms);
        }
        return found;
    };
    const std::vector<QStringList> scannedSorted = lookUpAll(true);
    const std::vector<QStringList> scannedUnsorted = lookUpAll(false);

    // The first statement of the schema SQL recreates the trigram table, and Refill fills it from
    // the terms already there. Both sorted and unsorted results must then equal the scanned ones.
    dict_.Execute(TermTrigrams::SchemaSql().section(U(";"), 0, 0));
    TermTrigrams::Refill(dict_.Connection());
    EXPECT_EQ(lookUpAll(true), scannedSorted);
    EXPECT_EQ(lookUpAll(false), scannedUnsorted);
}

}  // namespace
