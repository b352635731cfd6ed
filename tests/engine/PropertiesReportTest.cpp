/*
 * Checks the lines of the dictionary properties report, built from file details and pair counts
 * per field, including how fields are grouped under headings and how an empty dictionary's report
 * ends.
 */
#include <gmock/gmock.h>

#include <QLocale>

#include "engine/UPropertiesReport.h"
#include "tests/support/TTestDictionary.h"

using testing::ElementsAre;

namespace {

// The pairs are in fields 1, 2, 2 and 5. Field 1 is counted under the first heading, and fields 2
// and 5 under the second, each as a tab-indented name with its count. The date line is built with
// the system locale's short format, so the test passes in any locale.
TEST(PropertiesReport, ListsPairsPerFieldWithGroupHeadings) {
    TTestDictionary dict;
    dict.AddPair(QStringLiteral("a"), QStringLiteral("a"), 1);
    dict.AddPair(QStringLiteral("b"), QStringLiteral("b"), 2);
    dict.AddPair(QStringLiteral("c"), QStringLiteral("c"), 2);
    dict.AddPair(QStringLiteral("d"), QStringLiteral("d"), 5);
    const QDate date(2009, 3, 14);
    const QStringList lines =
        PropertiesReportLines({QStringLiteral("/data/a.tvd"), QStringLiteral("8.1"), date, 1, 0,
                               CountPairsPerField(dict.Connection())});
    EXPECT_THAT(lines, ElementsAre("Soubor: /data/a.tvd", "Verze: 8.1",
                                   QStringLiteral("Datum: ") +
                                       QLocale::system().toString(date, QLocale::ShortFormat),
                                   "Kombinace: Anglicko-český", "Obory:", "Základní slovník...",
                                   "         \tVšeobecný: 1", "Rozšiřující slovníky...",
                                   "         \tRozšířený: 2", "         \tStrojírenský: 1", ""));
}

// With no pairs, nothing follows the fields header except the closing blank line; only these last
// two lines are checked.
TEST(PropertiesReport, EmptyDictionaryEndsWithFieldsHeaderAndEmptyLine) {
    TTestDictionary dict;
    const QStringList lines = PropertiesReportLines(
        {dict.Path(), QStringLiteral("8.0"), QDate(), 2, 0, CountPairsPerField(dict.Connection())});
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("Obory:"));
    EXPECT_EQ(lines.last(), QString());
}

}  // namespace
