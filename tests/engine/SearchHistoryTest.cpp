/*
 * Checks that each recorded lookup lands in the stored history list for its language side and
 * search kind, under the limit held by the capture settings. THistoryFixture owns the stored lists
 * and both settings objects, and builds the history over them. Run sets the direction on the
 * search settings before each Record, since Record itself is given only the text and the kind. The
 * tests read the stored lists, count the listChanged signals, and check which list the history
 * picks for the current direction and kind.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <vector>

#include "engine/USearchHistory.h"
#include "tests/support/QtPrinters.h"

namespace {

using testing::ElementsAre;

constexpr auto From1 = TDirection::FromLang1;
constexpr auto From2 = TDirection::FromLang2;
constexpr auto Beginning = TSearchKind::Beginning;
constexpr auto Pattern = TSearchKind::Pattern;

// One lookup; left at its defaults, {a} is a beginning lookup of a from the first language.
struct TStep {
    QString text;
    TDirection direction = From1;
    TSearchKind kind = Beginning;
};

// A history over its own settings and stored lists.
struct THistoryFixture {
    // The limit goes into the capture settings the history was built over, before any step is run.
    explicit THistoryFixture(int historyMax) { capture.SetHistoryMax(historyMax); }
    void Run(const std::vector<TStep> &steps) {
        for (const TStep &step : steps) {
            search.SetDirection(step.direction);
            history.Record(step.text, step.kind);
        }
    }

    TStoredProperties stored;
    TCaptureSettings capture;
    TSearchSettings search;
    // Declared last, so the three objects it is built from are constructed before it and destroyed
    // after it.
    TSearchHistory history{stored, capture, search};
};

// Steps w1, w2 and so on up to wcount, oldest first, each with the default direction and kind.
std::vector<TStep> Distinct(int count) {
    std::vector<TStep> steps;
    for (int i = 1; i <= count; ++i) steps.push_back({QStringLiteral("w%1").arg(i)});
    return steps;
}

// The expected list, newest first: NewestOf(20, 21) runs from w21 down to w2, and NewestOf(1, 3)
// is just w3.
QStringList NewestOf(int count, int newest) {
    QStringList texts;
    for (int i = newest; i > newest - count; --i) texts << QStringLiteral("w%1").arg(i);
    return texts;
}

TEST(SearchHistory, RecordsEachLookupInTheListOfItsLanguageAndKind) {
    struct Case {
        const char *name;
        int historyMax;
        std::vector<TStep> steps;
        QStringList lang1, lang2, lang1Pattern, lang2Pattern;
        int changes;
    };
    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    // In the first case a, b, a gives b, a with two changes: the repeat neither moves a to the
    // front nor signals. Texts differing only in case are kept apart, so house and House are both
    // listed, newest first.
    const Case cases[] = {
        {"a repeated text stays where it is", 20, {{a}, {b}, {a}}, {b, a}, {}, {}, {}, 2},
        {"texts differing in case are two",
         20,
         {{QStringLiteral("House")}, {QStringLiteral("house")}},
         {QStringLiteral("house"), QStringLiteral("House")},
         {},
         {},
         {},
         2},
        {"the whole-field kind records nothing",
         20,
         {{a, From1, TSearchKind::Entire}},
         {},
         {},
         {},
         {},
         0},
        {"every language and kind has its own list",
         20,
         {{a, From1, Beginning}, {a, From1, Pattern}, {b, From2, Beginning}, {a, From2, Pattern}},
         {a},
         {b},
         {a},
         {a},
         4},
        {"the 21st text drops the oldest", 20, Distinct(21), NewestOf(20, 21), {}, {}, {}, 21},
        {"a limit of one keeps the newest", 1, Distinct(3), NewestOf(1, 3), {}, {}, {}, 3},
        {"a limit of 0 keeps nothing", 0, {{a}, {b}}, {}, {}, {}, {}, 0},
        {"a negative limit keeps nothing", -1, {{a}, {b, From2, Pattern}}, {}, {}, {}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so no list or limit carries over. The spy is made before Run
        // so that it counts every change.
        THistoryFixture f(c.historyMax);
        QSignalSpy changes(&f.history, &TSearchHistory::listChanged);
        f.Run(c.steps);
        EXPECT_EQ(f.stored.lang1History, c.lang1);
        EXPECT_EQ(f.stored.lang2History, c.lang2);
        EXPECT_EQ(f.stored.lang1PatternHistory, c.lang1Pattern);
        EXPECT_EQ(f.stored.lang2PatternHistory, c.lang2Pattern);
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST(SearchHistory, AChangeNamesTheListThatChanged) {
    THistoryFixture f(20);
    QSignalSpy changes(&f.history, &TSearchHistory::listChanged);
    f.Run({{QStringLiteral("*ouse"), From2, Pattern}});
    ASSERT_EQ(changes.count(), 1);
    // The signal's two arguments name the list that changed: a pattern lookup from the second
    // language goes to the Lang2 pattern list.
    EXPECT_EQ(changes.at(0).at(0).value<TLanguageSide>(), TLanguageSide::Lang2);
    EXPECT_EQ(changes.at(0).at(1).value<THistoryKind>(), THistoryKind::Pattern);
    EXPECT_THAT(f.history.List(TLanguageSide::Lang2, THistoryKind::Pattern),
                ElementsAre(QStringLiteral("*ouse")));
}

TEST(SearchHistory, TheWorkingListFollowsTheDirectionAndTheKind) {
    THistoryFixture f(20);
    f.Run({{QStringLiteral("n1"), From1, Beginning},
           {QStringLiteral("n2"), From2, Beginning},
           {QStringLiteral("p1"), From1, Pattern},
           {QStringLiteral("p2"), From2, Pattern}});
    struct Case {
        TDirection direction;
        TSearchKind kind;
        QString only;
    };
    const Case cases[] = {{From1, Beginning, QStringLiteral("n1")},
                          {From2, Beginning, QStringLiteral("n2")},
                          {From1, Pattern, QStringLiteral("p1")},
                          {From2, Pattern, QStringLiteral("p2")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.only.toStdString());
        // Only the settings change here and nothing is recorded: WorkingList picks one of the four
        // filled lists from the current direction and kind.
        f.search.SetDirection(c.direction);
        f.search.SetSearchKind(c.kind);
        EXPECT_THAT(f.history.WorkingList(), ElementsAre(c.only));
    }
}

}  // namespace
