/*
 * Tests how a parsed FreeDict entry becomes source rows: subject labels become a profession
 * number, part-of-speech marks are written in Czech, pronunciation is dropped, repeated pairs
 * fold, unstorable terms are skipped and long texts are cut. RowsOf feeds entry texts to a
 * collector and renders each row as six " | "-joined columns (word1, word2, comment, key1, key2,
 * profession), so one string states a whole row.
 */
#include <gmock/gmock.h>

#include "tests/support/QtPrinters.h"
#include "tools/freedict/USourceRows.h"

using testing::ElementsAre;

namespace {

// Uses the given collector when there is one, so several calls can feed it and each sees every row
// gathered so far; otherwise it uses a fresh local one.
QStringList RowsOf(const QStringList &entryTexts,
                   TFreedictDirection direction = TFreedictDirection::EnglishCzech,
                   TSourceRowCollector *collector = nullptr) {
    TSourceRowCollector own;
    TSourceRowCollector &rows = collector ? *collector : own;
    for (const QString &text : entryTexts) rows.Add(ParseFreedictEntry(text), direction);
    QStringList described;
    for (const TSourceRow &row : rows.Rows()) {
        described.append(QStringList{row.word1, row.word2, row.comment, row.key1, row.key2,
                                     QString::number(row.profession)}
                             .join(QStringLiteral(" | ")));
    }
    return described;
}

// Builds one entry as the parser reads it: the headword line, then a single translation line, each
// ending in a newline.
QString Entry(const QString &headword, const QString &line) {
    return headword + QLatin1Char('\n') + line + QLatin1Char('\n');
}

}  // namespace

TEST(SourceRows, SubjectLabelGivesTheFieldAndStaysInTheCommentUnlessTheFieldSaysIt) {
    struct Case {
        const char *line;
        const char *row;
    };
    // Labels such as "med" or "hovor" set the profession and leave the comment empty, while
    // "fráz", "it", "fyz" and "eko" set it and also stay in the comment; an unknown label stays
    // with profession 1. Inside parentheses, "[fyz.]" loses its brackets and dot, and "[bio.]druh
    // lamy" splits into "bio; druh lamy". When a leading label has already set the profession, a
    // bracketed one is kept verbatim.
    for (const Case &c : std::initializer_list<Case>{
             {"tlak", "x | tlak |  |  |  | 1"},
             {" [med] tlak", "x | tlak |  |  |  | 9"},
             {" [práv] tlak", "x | tlak |  |  |  | 8"},
             {" [voj] tlak", "x | tlak |  |  |  | 13"},
             {" [amer] tlak", "x | tlak |  |  |  | 14"},
             {" [hovor] tlak", "x | tlak |  |  |  | 3"},
             {" [fráz] tlak", "x | tlak | fráz |  |  | 3"},
             {" [it] tlak", "x | tlak | it |  |  | 4"},
             {" [el] tlak", "x | tlak |  |  |  | 7"},
             {" [fyz] tlak", "x | tlak | fyz |  |  | 10"},
             {" [eko] tlak", "x | tlak | eko |  |  | 12"},
             {" [neznámý] tlak", "x | tlak | neznámý |  |  | 1"},
             {"tlak ([fyz.])", "x | tlak | fyz |  |  | 10"},
             {"alpaka ([bio.]druh lamy)", "x | alpaka | bio; druh lamy |  |  | 10"},
             {"tlak ([pEk])", "x | tlak | [pEk] |  |  | 1"},
             {" [med] tlak ([fyz.])", "x | tlak | [fyz.] |  |  | 9"},
         }) {
        EXPECT_THAT(RowsOf({Entry(QStringLiteral("x"), QString::fromUtf8(c.line))}),
                    ElementsAre(QString::fromUtf8(c.row)))
            << c.line;
    }
}

TEST(SourceRows, EngCesPutsPartOfSpeechVariantsExplanationAndNoteIntoTheRow) {
    // The comma gives two rows; both keep the part of speech, the label, the headword variant,
    // "(ekonomika)" and the note, but "/HDP/" and key2 go only with the translation they follow.
    const QStringList rows =
        RowsOf({QStringLiteral("gross domestic product /GDP/ <n>\n [eko] hrubý domácí produkt "
                               "/HDP/, produkt (ekonomika)\n         Note: celkový\n")});

    EXPECT_THAT(rows, ElementsAre(QStringLiteral("gross domestic product | hrubý domácí produkt | "
                                                 "podst.; eko; /GDP/; /HDP/; ekonomika; celkový | "
                                                 "GDP | HDP | 12"),
                                  QStringLiteral("gross domestic product | produkt | podst.; eko; "
                                                 "/GDP/; ekonomika; celkový | GDP |  | 12")));
}

TEST(SourceRows, PartOfSpeechIsWrittenAsCzechDictionariesAbbreviateIt) {
    struct Case {
        const char *mark;
        const char *czech;
    };
    // ", pl" adds "mn. č." after the Czech mark, and a mark with no Czech form passes through
    // unchanged.
    for (const Case &c : std::initializer_list<Case>{
             {"n", "podst."},
             {"v", "slov."},
             {"n, pl", "podst. mn. č."},
             {"adj, pl", "příd. mn. č."},
             {"xyz", "xyz"},
         }) {
        EXPECT_EQ(CzechPartOfSpeech(QString::fromUtf8(c.mark)), QString::fromUtf8(c.czech));
    }
}

TEST(SourceRows, CesEngTurnsThePairAroundAndDropsThePronunciation) {
    // Each numbered sense gives one row, with the English translation moved to word1 and the Czech
    // headword to word2; "(rodný)" becomes that row's comment.
    const QStringList rows = RowsOf({QStringLiteral("dům /dˈuːm/\n1. house\n2. home (rodný)\n")},
                                    TFreedictDirection::CzechEnglish);

    EXPECT_THAT(rows, ElementsAre(QStringLiteral("house | dům |  |  |  | 1"),
                                  QStringLiteral("home | dům | rodný |  |  | 1")));
}

TEST(SourceRows, RepeatsOfAPairBecomeOneRowGatheringWhatTheySay) {
    TSourceRowCollector collector;
    // Entries two and three repeat the first pair with the same profession, so their marks merge
    // into "čísl.; příd." and they count as two folded repeats. The "[mat]" pair differs in
    // profession and "Desátý" differs in letter case, so each keeps its own row.
    const QStringList rows =
        RowsOf({QStringLiteral("10th <num>\ndesátý\n"), QStringLiteral("10th <adj>\ndesátý\n"),
                QStringLiteral("10th <num>\ndesátý\n"), QStringLiteral("10th\n [mat] desátý\n"),
                QStringLiteral("10th\nDesátý\n")},
               TFreedictDirection::EnglishCzech, &collector);

    EXPECT_THAT(rows, ElementsAre(QStringLiteral("10th | desátý | čísl.; příd. |  |  | 1"),
                                  QStringLiteral("10th | desátý | mat |  |  | 10"),
                                  QStringLiteral("10th | Desátý |  |  |  | 1")));
    EXPECT_EQ(collector.FoldedRepeats(), 2);
}

TEST(SourceRows, TheSameWordsFromBothDictionariesMeetInOneRow) {
    TSourceRowCollector collector;
    // The ces-eng entry, turned around, gives the same house–dům pair, so one row remains and its
    // comment still holds the first source's "podst.".
    RowsOf({QStringLiteral("house <n>\ndům\n")}, TFreedictDirection::EnglishCzech, &collector);
    const QStringList rows = RowsOf({QStringLiteral("dům /dˈuːm/\nhouse\n")},
                                    TFreedictDirection::CzechEnglish, &collector);

    EXPECT_THAT(rows, ElementsAre(QStringLiteral("house | dům | podst. |  |  | 1")));
}

TEST(SourceRows, SkipsTermsTheImportCouldNotStoreAsTheyAre) {
    const QString longest(MaxTermLength, QLatin1Char('a'));
    const QString tooLong(MaxTermLength + 1, QLatin1Char('b'));
    TSourceRowCollector collector;

    // Only the term of exactly MaxTermLength is kept; the four skipped pairs are the over-long
    // translation, the over-long headword, and ">>" in the translation and in the headword.
    const QStringList rows = RowsOf(
        {Entry(QStringLiteral("x"), longest), Entry(QStringLiteral("x"), tooLong),
         Entry(tooLong, QStringLiteral("y")), Entry(QStringLiteral("see"), QStringLiteral(">> z")),
         Entry(QStringLiteral("a >> b"), QStringLiteral("z"))},
        TFreedictDirection::EnglishCzech, &collector);

    EXPECT_THAT(rows,
                ElementsAre(QStringLiteral("x | ") + longest + QStringLiteral(" |  |  |  | 1")));
    EXPECT_EQ(collector.SkippedPairs(), 4);
}

TEST(SourceRows, CommentIsCutAtAWordBoundaryAndKeysKeepWholeParts) {
    // The comment is cut after a whole word and ends in "…", while key1 holds the first variant
    // whole, without its slashes.
    const QStringList rows = RowsOf({QStringLiteral(
        "free trade zone /free port/ /a very long alternative name of the free trade zone/\n"
        "zóna volného obchodu (pásmo, kde se neplatí clo ani jiné poplatky za dovoz)\n")});

    ASSERT_EQ(rows.size(), 1);
    const QStringList columns = rows[0].split(QStringLiteral(" | "));
    EXPECT_EQ(columns[2], QStringLiteral("/free port/; /a very long alternative name of…"));
    EXPECT_EQ(columns[3], QStringLiteral("free port"));
}

TEST(SourceRows, FitTextCutsAtTheLastWordThatLeavesRoomForTheMark) {
    struct Case {
        const char *text;
        int max;
        const char *fitted;
    };
    // "one two three" at 10 keeps "one two" plus the mark, 8 units, and "one; two three" at 8 also
    // drops the ";". Text without spaces is cut hard at max − 1. The emoji is two UTF-16 units: it
    // is kept in "abc😀…" but dropped from "abcd…", where the cut would split it.
    for (const Case &c : std::initializer_list<Case>{
             {"short", 10, "short"},
             {"exactly ten", 11, "exactly ten"},
             {"one two three", 10, "one two…"},
             {"one; two three", 8, "one…"},
             {"abcdefghijkl", 6, "abcde…"},
             {"abc😀efg", 6, "abc😀…"},
             {"abcd😀fg", 6, "abcd…"},
         }) {
        const QString fitted = FitText(QString::fromUtf8(c.text), c.max);
        EXPECT_EQ(fitted, QString::fromUtf8(c.fitted)) << c.text;
        // QString::size counts UTF-16 units, the same units the limit is given in.
        EXPECT_LE(fitted.size(), c.max) << c.text;
    }
}
