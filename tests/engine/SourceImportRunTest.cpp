/*
 * Drives TSourceImportRun end to end. Each test writes a source database with WriteSource and runs
 * Import with chosen steps and rows per transaction. It then reads the fixture dictionary's
 * tables, the host's log and compaction count, and the shared progress counters. TRecordingHost
 * stands in for the UI side: it records log lines, compacts the dictionary file synchronously and
 * answers stop requests from a predicate the test sets, so a run can be stopped at a chosen
 * pair-step row. Import closes the fixture's connection first because compaction replaces the
 * file, and DumpOfFile lets the last test compare a bulk-filled file with a row-by-row one.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <functional>

#include "engine/UAccentIndex.h"
#include "engine/UCompaction.h"
#include "engine/USourceImportRun.h"
#include "tests/support/TStoreFixture.h"
#include "tests/support/TTestSource.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Runs the import on the test's own thread: log lines are recorded, compaction is done at once.
class TRecordingHost : public TSourceImportHost {
public:
    // Keeps every line in order, so tests can compare the whole list or only its last line to see
    // where a run ended.
    void Log(const QString &line) override { log << line; }
    // Counting the calls tells tests how many compaction points a run reached. dictionaryPath must
    // be set before the run, as the fixture constructor does.
    void CompactDictionary() override {
        ++compactions;
        CompactDictionaryFile(dictionaryPath, ui);
    }
    // With no predicate set, the run is never asked to stop.
    bool StopRequested() override { return stopWhen && stopWhen(); }

    QString dictionaryPath;
    QStringList log;
    int compactions = 0;
    // Read by StopRequested each time the run asks. Tests capture the log and the progress so that
    // it turns true at exactly one chosen row.
    std::function<bool()> stopWhen;
    // Collects messages shown to the user; the first test expects it to stay empty after a
    // completed run.
    TRecordingUserInterface ui;
};

// The braces fill TImportSteps in member order, so the parameter order clearTables, terms1,
// terms2, pairs, compact must match that order.
TImportSteps Steps(bool clearTables, bool terms1, bool terms2, bool pairs, bool compact) {
    return {clearTables, terms1, terms2, pairs, compact};
}

// With every step off, the run only recounts subject fields, logs the summary and rewrites
// AvailableDicts, as the test without steps shows.
const TImportSteps NoSteps = Steps(false, false, false, false, false);
// Keeps the existing rows and skips compaction, so a run shows what the importer does with rows
// already present.
const TImportSteps NoClearingOrCompaction = Steps(false, true, true, true, false);

class SourceImporterTest : public testing::Test {
protected:
    // The host compacts the fixture's dictionary, so both must name the same file.
    SourceImporterTest() { host_.dictionaryPath = f_.dict.Path(); }

    QString SourcePath() const { return f_.dict.Folder() + QStringLiteral("/source.db"); }
    void WriteSource(const std::vector<TTestSourceRow> &rows) {
        WriteTestSource(SourcePath(), rows);
    }
    // The default {} steps empty the tables and compact twice, as the first test shows.
    // rowsPerTransaction is the batch size that decides which rows survive a stop or an error.
    TSourceImportOutcome Import(const TImportSteps &steps = {}, int rowsPerTransaction = 5000) {
        // Compaction replaces the file: the test reads the new one afterwards.
        f_.dict.CloseConnection();
        TSourceImportRun importer(f_.dict.Path(), SourcePath(), host_, progress_,
                                  rowsPerTransaction);
        return importer.Run(steps);
    }
    // Ordering by ID shows the order in which the import created the terms.
    QStringList Terms(TTermTable table) {
        TStatement &select = f_.dict.Connection().Prepare(
            table == TTermTable::Term1 ? QStringLiteral("SELECT Term FROM Term1 ORDER BY ID")
                                       : QStringLiteral("SELECT Term FROM Term2 ORDER BY ID"));
        QStringList terms;
        while (select.Step()) terms << select.Text(0);
        return terms;
    }
    QString AvailableDicts() {
        return f_.dict.Connection()
            .QueryValue(QStringLiteral("SELECT AvailableDicts FROM Properties"))
            .toString();
    }
    qint64 Pairs() { return f_.Number(QStringLiteral("SELECT count(*) FROM Translation")); }

    TStoreFixture f_;  // English–Czech
    TRecordingHost host_;
    // Shared with the importer. RowCount and RowsDone describe the last step that ran, since each
    // step starts them afresh.
    TSourceImportProgress progress_;
};

TEST_F(SourceImporterTest, FillsTheEmptiedDictionaryInTheOrderOfTheSource) {
    f_.Add(Pair("old", "starý"));
    WriteSource({
        {"take care", "dávat pozor", 3, {}, {}, "pozor"},
        {"house", "dům", 1, "c1"},
        {"house", "dům", 1, "c2"},  // sorted first by its comment, so it is the one kept
        {"dog", "pes", 1, {}, {}, {}, "m"},
        {QVariant(), "nic", 1},  // a null word is empty: no pair
    });

    EXPECT_EQ(Import(), TSourceImportOutcome::Completed);

    // The five source rows yield three pairs: the two house rows collapse into one, and the
    // null-word row makes none.
    EXPECT_THAT(f_.StoredPairTexts(),
                ElementsAre("0 | dog | pes |  | m |  |  |  | 1 | 1",
                            "0 | house | dům | c2 |  |  |  |  | 1 | 1",
                            "0 | take care | dávat pozor |  |  |  |  | pozor | 3 | 1"));
    // Term IDs follow the sorted source; the emptied tables lost the old user pair's terms.
    EXPECT_THAT(Terms(TTermTable::Term1), ElementsAre("dog", "house", "take care", "care"));
    // "nic" comes from the row that made no pair, so terms are created even where no pair is
    // stored.
    EXPECT_THAT(Terms(TTermTable::Term2), ElementsAre("dávat pozor", "dům", "nic", "pes", "pozor"));
    EXPECT_THAT(f_.KeywordsOf(TLanguageSide::Lang1, f_.TermIds(TTermTable::Term1, "take care")[0]),
                ElementsAre("care"));
    // Field 0 is listed with no pair in it, as in every summary these tests check, followed by
    // fields 1 and 3 of the stored pairs.
    EXPECT_EQ(AvailableDicts(), QStringLiteral("0,1,3"));
    // A full run passes two compaction points; the stop test reaches only one of them.
    EXPECT_EQ(host_.compactions, 2);
    EXPECT_TRUE(host_.ui.messages.empty());
    // Progress counts every source row, including the one that made no pair.
    EXPECT_EQ(progress_.RowCount(), 5);
    EXPECT_EQ(progress_.RowsDone(), 5);
}

TEST_F(SourceImporterTest, CrossReferenceRowsMakeNoTermOfTheirMarkedWord) {
    WriteSource({
        {"home", ">> house", 1},
        {"house", "dům", 1},
        {">> dům", "domov", 1},
    });

    Import();

    // Rows marked with ">> " add no term for their marked word, so "house" and "dům" enter the
    // tables only through their own row.
    EXPECT_THAT(Terms(TTermTable::Term1), ElementsAre("home", "house"));
    EXPECT_THAT(Terms(TTermTable::Term2), ElementsAre("domov", "dům"));
    // Stored pairs drop the marker, and their first column records which word carried it: 1 for
    // the second word, 2 for the first.
    EXPECT_THAT(f_.StoredPairTexts(), ElementsAre("2 | dům | domov |  |  |  |  |  | 1 | 1",
                                                  "1 | home | house |  |  |  |  |  | 1 | 1",
                                                  "0 | house | dům |  |  |  |  |  | 1 | 1"));
}

TEST_F(SourceImporterTest, AFileMadeBeforeTheAccentIndexGetsIt) {
    // Dropping both accent indexes makes the file look as if it predates them. A run that neither
    // clears nor compacts must still recreate them.
    f_.dict.Execute(
        QStringLiteral("DROP INDEX Term1_TermNoAccents; DROP INDEX Term2_TermNoAccents"));
    WriteSource({{"house", "dům", 1}});

    EXPECT_EQ(Import(NoClearingOrCompaction), TSourceImportOutcome::Completed);

    EXPECT_TRUE(AccentIndex::HasIndex(f_.dict.Connection(), TTermTable::Term1));
    EXPECT_TRUE(AccentIndex::HasIndex(f_.dict.Connection(), TTermTable::Term2));
}

TEST_F(SourceImporterTest, WithoutStepsOnlyTheSubjectFieldSummaryIsRewritten) {
    struct Case {
        std::vector<int> fields;  // one pair in each
        QStringList countLines;
        QString list;
    };
    // With {4,1,1} the summary logs one count line per field in ascending order: field 1 with 2
    // pairs, then field 4 with 1, and the list "0,1,4". Field 0 heads every list even when no pair
    // has it.
    for (const Case &c : std::initializer_list<Case>{
             {{}, {}, "0"},
             {{0, 0}, {"Uživatelský: 2"}, "0"},
             {{4, 1, 1}, {"Všeobecný: 2", "Technický: 1"}, "0,1,4"},
             {{0, 16}, {"Uživatelský: 1", "<rezerva>: 1"}, "0,16"},
         }) {
        SCOPED_TRACE(c.list.toStdString());
        f_.dict.Execute(QStringLiteral("DELETE FROM Translation"));
        // The stale value must be overwritten, so no case expects "5".
        f_.dict.Execute(QStringLiteral("UPDATE Properties SET AvailableDicts = '5'"));
        for (size_t i = 0; i < c.fields.size(); ++i) {
            f_.dict.AddPair(QStringLiteral("a%1").arg(i), QStringLiteral("b%1").arg(i),
                            c.fields[i]);
        }
        // Without steps the field-7 source row is never imported, so 7 appears in no list and the
        // pair count does not change.
        WriteSource({{"new", "nový", 7}});
        host_.log.clear();

        EXPECT_EQ(Import(NoSteps), TSourceImportOutcome::Completed);

        QStringList expected = {"Zjištění a zápis obsahu databáze..."};
        expected << c.countLines << "Zastoupené obory: " + c.list << "Hotovo"
                 << ""
                 << "Import databáze je ukončen.";
        EXPECT_EQ(host_.log, expected);
        EXPECT_EQ(AvailableDicts(), c.list);
        EXPECT_EQ(Pairs(), static_cast<qint64>(c.fields.size()));
        EXPECT_EQ(host_.compactions, 0);
        // Removing the source lets the next case write a fresh one.
        QFile::remove(SourcePath());
    }
}

TEST_F(SourceImporterTest, RunningTwiceWithoutClearingAddsNothingTheSecondTime) {
    f_.Add(Pair("mine", "můj"));
    WriteSource({{"house", "dům", 1}, {"take care", "dávat pozor", 2}, {"home", ">> house", 1}});
    Import(NoClearingOrCompaction);
    const QStringList pairs = f_.StoredPairTexts();
    const QStringList terms1 = Terms(TTermTable::Term1);
    const QStringList terms2 = Terms(TTermTable::Term2);
    const qint64 keywords = f_.Number(QStringLiteral("SELECT count(*) FROM Keyword1"));
    // Resetting the summary shows that the second run rewrites it from the pairs even though it
    // adds none.
    f_.dict.Execute(QStringLiteral("UPDATE Properties SET AvailableDicts = '0'"));
    host_.log.clear();

    EXPECT_EQ(Import(NoClearingOrCompaction), TSourceImportOutcome::Completed);

    // Four pairs: the user's own and the three source rows, the cross-reference row included.
    EXPECT_EQ(pairs.size(), 4);
    EXPECT_EQ(f_.StoredPairTexts(), pairs);
    EXPECT_EQ(Terms(TTermTable::Term1), terms1);
    EXPECT_EQ(Terms(TTermTable::Term2), terms2);
    EXPECT_EQ(f_.Number(QStringLiteral("SELECT count(*) FROM Keyword1")), keywords);
    EXPECT_EQ(AvailableDicts(), QStringLiteral("0,1,2"));
    EXPECT_EQ(host_.log.last(), QStringLiteral("Import databáze je ukončen."));
}

// Each row has distinct words, so every row makes one pair and rows can be told apart by their
// number.
std::vector<TTestSourceRow> NumberedRows(int count, int profession = 1) {
    std::vector<TTestSourceRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(
            {QStringLiteral("word %1").arg(i), QStringLiteral("slovo %1").arg(i), profession});
    }
    return rows;
}

TEST_F(SourceImporterTest, StopEndsTheRunAfterTheCurrentRowKeepingWhatWasDone) {
    WriteSource(NumberedRows(7));
    // Becomes true only during the pair step, once the third row is done; the run then stops
    // before the fourth.
    host_.stopWhen = [this] {
        return host_.log.contains(QStringLiteral("Tabulka dvojic + klíče...")) &&
               progress_.RowsDone() == 3;
    };

    EXPECT_EQ(Import(Steps(true, true, true, true, true), 2), TSourceImportOutcome::Stopped);

    // Two rows were committed as a batch, the third with the stop.
    EXPECT_EQ(Pairs(), 3);
    // The third row, "word 2", has its keyword stored too, so the row the run stopped on is
    // committed complete.
    EXPECT_THAT(f_.KeywordsOf(TLanguageSide::Lang1, f_.TermIds(TTermTable::Term1, "word 2")[0]),
                ElementsAre("2"));
    EXPECT_EQ(host_.log.last(), QStringLiteral("Tabulka dvojic + klíče..."));
    // Only one compaction ran; the second one, reached by a full run, never comes.
    EXPECT_EQ(host_.compactions, 1);
    EXPECT_EQ(AvailableDicts(), QStringLiteral("0,1"));
}

TEST_F(SourceImporterTest, AnErrorEndsTheRunAndKeepsTheCommittedRows) {
    std::vector<TTestSourceRow> rows = NumberedRows(5);
    // The 300-character word makes this sixth row fail inside the pair step.
    rows.push_back({QString(300, QLatin1Char('x')), "dlouhé", 2});
    WriteSource(rows);

    // Batches of two: rows 1-2 and 3-4 are committed, row 5 goes with the failing row 6.
    EXPECT_THROW(Import(Steps(false, false, false, true, true), 2), TDatabaseError);

    // Only the two committed batches remain; the batch holding row 5 is lost together with row 6.
    EXPECT_EQ(Pairs(), 4);
    EXPECT_EQ(host_.log.last(), QStringLiteral("Tabulka dvojic + klíče..."));
    // Although compaction is switched on, the error ends the run before it.
    EXPECT_EQ(host_.compactions, 0);
}

TEST_F(SourceImporterTest, ASubjectFieldOutsideTheListEndsTheSummary) {
    f_.dict.AddPair(QStringLiteral("a"), QStringLiteral("b"), 1);
    // Field 17 lies outside the subject field list, so the summary throws on reaching it.
    f_.dict.AddPair(QStringLiteral("c"), QStringLiteral("d"), 17);
    WriteSource({});

    EXPECT_THROW(Import(NoSteps), TDatabaseError);

    // The field 1 line is logged before the failure: lines come in field order and end at the bad
    // field.
    EXPECT_THAT(host_.log, ElementsAre("Zjištění a zápis obsahu databáze...", "Všeobecný: 1"));
    EXPECT_EQ(AvailableDicts(), QStringLiteral("0,1"));
}

TEST_F(SourceImporterTest, ASourceThatCannotBeReadChangesNothing) {
    struct Case {
        const char *name;
        std::function<void(const QString &)> make;
    };
    // ASSERT_TRUE inside the lambda ends only the lambda, not the test.
    const auto writeFile = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Creates a database holding only the table made by the given statement.
    const auto withTable = [](const QString &path, const char *sql) {
        TConnection connection;
        connection.Create(path);
        connection.Execute(QString::fromLatin1(sql));
    };
    f_.Add(Pair("mine", "můj"));
    // Each case makes the source unreadable in its own way: absent, not a database, without the
    // Professional table, or with a Professional table that lacks Key2.
    for (const Case &c : std::initializer_list<Case>{
             {"missing file", [](const QString &) {}},
             {"not a database",
              [&](const QString &path) { writeFile(path, QByteArray(4096, 'x')); }},
             {"no Professional table",
              [&](const QString &path) { withTable(path, "CREATE TABLE Other (Word1 TEXT)"); }},
             {"no Key2 column",
              [&](const QString &path) {
                  withTable(path,
                            "CREATE TABLE Professional (Word1 TEXT, Word2 TEXT, Comment TEXT, "
                            "Article1 TEXT, Article2 TEXT, Key1 TEXT, Profession INTEGER)");
              }},
         }) {
        SCOPED_TRACE(c.name);
        // Removing the file first means the missing-file case really has no source.
        QFile::remove(SourcePath());
        c.make(SourcePath());

        // The run throws before its first log line, leaving the user pair, the log and the
        // compaction count untouched.
        EXPECT_THROW(Import(), TDatabaseError);

        EXPECT_EQ(Pairs(), 1);
        EXPECT_THAT(host_.log, IsEmpty());
        EXPECT_EQ(host_.compactions, 0);
    }
}

TEST_F(SourceImporterTest, TermsDifferingInCaseOrAccentsOrFormStayApart) {
    // "café" written whole and as "e" with a combining accent: one key for the collation,
    // two different texts.
    const QString composed = QStringLiteral("caf\u00e9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    struct Case {
        const char *name;
        TImportSteps steps;
        QStringList keptPairs;
    };
    // The kept-tables case adds "House | dum" beforehand, so imported rows must reuse those terms
    // instead of adding a second "House" or "dum".
    for (const Case &c : std::initializer_list<Case>{
             {"emptied tables", {}, {}},
             {"kept tables", NoClearingOrCompaction, {"House | dum"}},
             {"new dictionary", NoClearingOrCompaction, {}},
         }) {
        SCOPED_TRACE(c.name);
        f_.dict.Execute(QStringLiteral("DELETE FROM Translation"));
        f_.dict.Execute(QStringLiteral("DELETE FROM Term1"));
        f_.dict.Execute(QStringLiteral("DELETE FROM Term2"));
        for (const QString &pair : c.keptPairs) {
            f_.Add(Pair(pair.section(QStringLiteral(" | "), 0, 0),
                        pair.section(QStringLiteral(" | "), 1, 1)));
        }
        WriteSource({
            {"house", "dům", 1},
            {"House", "Dům", 1},
            {"HOUSE", "dum", 1},
            {"house", "dům", 2},
            {composed, "kavárna", 1},
            {decomposed, "kavárna", 2},
            {"cafe", "Kavárna", 1},
        });

        EXPECT_EQ(Import(c.steps), TSourceImportOutcome::Completed);

        QStringList pairs = f_.StoredPairTexts();
        // Keeps only the two word columns, since these cases check which texts became pairs.
        for (QString &pair : pairs) pair = pair.section(QStringLiteral(" | "), 1, 2);
        const QStringList imported = {"house | dům",           "House | Dům",
                                      "HOUSE | dum",           "house | dům",
                                      composed + " | kavárna", decomposed + " | kavárna",
                                      "cafe | Kavárna"};
        // The two "house | dům" rows differ in subject field, so both are kept.
        EXPECT_THAT(pairs, testing::UnorderedElementsAreArray(c.keptPairs + imported));
        for (const char *text : {"house", "House", "HOUSE", "cafe"}) {
            EXPECT_THAT(f_.TermIds(TTermTable::Term1, text), testing::SizeIs(1)) << text;
        }
        EXPECT_THAT(f_.TermIds(TTermTable::Term1, composed), testing::SizeIs(1));
        EXPECT_THAT(f_.TermIds(TTermTable::Term1, decomposed), testing::SizeIs(1));
        for (const char *text : {"dům", "Dům", "dum", "kavárna", "Kavárna"}) {
            EXPECT_THAT(f_.TermIds(TTermTable::Term2, text), testing::SizeIs(1)) << text;
        }
        // Six Term1 terms: house, House, HOUSE, the two forms of café, and cafe.
        EXPECT_EQ(f_.Number(QStringLiteral("SELECT count(*) FROM Term1")), 6);
        QFile::remove(SourcePath());
    }
}

TEST_F(SourceImporterTest, APhraseMetAgainKeepsOnlyTheKeywordsOfItsLastPair) {
    struct Case {
        const char *name;
        TImportSteps steps;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"emptied tables", {}},
             {"kept tables", NoClearingOrCompaction},
         }) {
        SCOPED_TRACE(c.name);
        f_.dict.Execute(QStringLiteral("DELETE FROM Keyword1"));
        f_.dict.Execute(QStringLiteral("DELETE FROM Translation"));
        f_.dict.Execute(QStringLiteral("DELETE FROM Term1"));
        // The user pair brings the keyword "old" for the phrase. The run must drop it, along with
        // the first source row's "first".
        f_.Add(Pair("take care", "starat se", "old"));
        WriteSource({
            {"take care", "dávat pozor", 1, {}, "first"},
            {"take care", "pečovat", 1, {}, "last"},
        });

        EXPECT_EQ(Import(c.steps), TSourceImportOutcome::Completed);

        const QList<qint64> ids = f_.TermIds(TTermTable::Term1, "take care");
        ASSERT_THAT(ids, testing::SizeIs(1));
        // "care" comes from the phrase itself and "last" from its last pair. The phrase stays one
        // term whether the tables were emptied or kept.
        EXPECT_THAT(f_.KeywordsOf(TLanguageSide::Lang1, ids[0]), ElementsAre("care", "last"));
        QFile::remove(SourcePath());
    }
}

TEST_F(SourceImporterTest, TheTrigramIndexHoldsEveryTermTheImportLeaves) {
    struct Case {
        const char *name;
        TImportSteps steps;
        int stopAtRow;  // of the pair step; 0 never
        bool fails;
        qint64 pairs;
    };
    std::vector<TTestSourceRow> rows = NumberedRows(5);
    rows.push_back({QString(300, QLatin1Char('x')), "dlouhé", 2});
    for (const Case &c : std::initializer_list<Case>{
             // Batches of two: rows 5 and 6 fail together, row 3 is the stopped batch's last.
             {"completed", {}, 0, false, 5},
             {"stopped", {}, 3, false, 3},
             {"failed", Steps(false, false, false, true, false), 0, true, 4},
         }) {
        SCOPED_TRACE(c.name);
        // Emptying the term tables means every term counted afterwards came from this run.
        f_.dict.Execute(QStringLiteral("DELETE FROM Translation"));
        f_.dict.Execute(QStringLiteral("DELETE FROM Term1"));
        f_.dict.Execute(QStringLiteral("DELETE FROM Term2"));
        // The stopped and completed runs leave out the failing row.
        WriteSource(c.fails ? rows : NumberedRows(5));
        host_.log.clear();
        // c is the loop element, still alive when the lambda is called within the same iteration.
        host_.stopWhen = [this, &c] {
            return c.stopAtRow > 0 &&
                   host_.log.contains(QStringLiteral("Tabulka dvojic + klíče...")) &&
                   progress_.RowsDone() == c.stopAtRow;
        };

        if (c.fails) {
            EXPECT_THROW(Import(c.steps, 2), TDatabaseError);
        } else {
            Import(c.steps, 2);
        }

        EXPECT_EQ(Pairs(), c.pairs);
        for (const char *table : {"Term1", "Term2"}) {
            SCOPED_TRACE(table);
            const QString name = QString::fromLatin1(table);
            const qint64 terms = f_.Number(QStringLiteral("SELECT count(*) FROM %1").arg(name));
            // The failed case runs only the pair step and still leaves terms, so the pair step
            // creates the terms it needs.
            EXPECT_GT(terms, 0);
            // One trigram row per term, keyed by the term's ID and holding FoldCase of its text,
            // whether the run completed, stopped or failed.
            EXPECT_EQ(f_.Number(QStringLiteral("SELECT count(*) FROM %1Trigram").arg(name)), terms);
            EXPECT_EQ(f_.Number(QStringLiteral("SELECT count(*) FROM %1 AS T JOIN %1Trigram AS G "
                                               "ON G.rowid = T.ID AND G.Term = FoldCase(T.Term)")
                                    .arg(name)),
                      terms);
        }
        // A trigram match on "wor" must find exactly the imported "word N" terms.
        EXPECT_EQ(f_.Number(QStringLiteral(
                      "SELECT count(*) FROM Term1Trigram WHERE Term1Trigram MATCH '\"wor\"'")),
                  f_.Number(QStringLiteral("SELECT count(*) FROM Term1 WHERE Term LIKE 'word%'")));
        QFile::remove(SourcePath());
    }
}

TEST(RemainingTime, ExtrapolatesTheRowsLeftFromTheElapsedTime) {
    struct Case {
        qint64 rowCount;
        qint64 rowsDone;
        qint64 elapsedSeconds;
        const char *text;
    };
    // Remaining time is elapsed time divided by rows done, times rows left. For example, 100 of
    // 300 rows in 123 s leaves 200 rows, which is 246 s, shown as 0:04:06. Hours are not padded,
    // and with no row done the text is empty.
    for (const Case &c : std::initializer_list<Case>{
             {2, 1, 125, "Zbývající čas: 0:02:05"},
             {300, 100, 123, "Zbývající čas: 0:04:06"},
             {3, 2, 3, "Zbývající čas: 0:00:02"},  // 1.5 s rounds up
             {2, 1, 43230, "Zbývající čas: 12:00:30"},
             {10, 10, 60, "Zbývající čas: 0:00:00"},
             {10, 0, 60, ""},
         }) {
        EXPECT_EQ(RemainingTimeText(c.rowCount, c.rowsDone, c.elapsedSeconds),
                  QString::fromUtf8(c.text))
            << c.rowCount << " " << c.rowsDone << " " << c.elapsedSeconds;
    }
}

TEST(RemainingTime, ProgressStartsEachStepAfresh) {
    TSourceImportProgress progress;
    progress.StartStep(4);
    progress.RowDone();
    progress.RowDone();
    // Two of four rows done with almost no time elapsed gives zero remaining time.
    EXPECT_EQ(progress.RemainingTimeText(), QStringLiteral("Zbývající čas: 0:00:00"));

    // A new step sets RowsDone back to zero, so the estimate stays empty until a row finishes.
    progress.StartStep(9);

    EXPECT_EQ(progress.RowCount(), 9);
    EXPECT_EQ(progress.RowsDone(), 0);
    EXPECT_EQ(progress.RemainingTimeText(), QString());
}

}  // namespace

// Every row of every table, the trigram index, the schema (so also which indexes exist) and
// whether every index holds exactly its table's rows.
QStringList DumpOfFile(const QString &path) {
    // Opening the file read-only keeps the dump from changing the file it describes.
    TConnection connection;
    connection.Open(DatabaseUri(path, TOpenMode::ReadOnly));
    QStringList dump;
    // sqlite_sequence puts the next-ID counters into the comparison, and integrity_check ends the
    // dump.
    for (const char *sql :
         {"SELECT type, name, sql FROM sqlite_schema ORDER BY name",
          "SELECT * FROM sqlite_sequence ORDER BY name", "SELECT * FROM Term1 ORDER BY ID",
          "SELECT * FROM Term2 ORDER BY ID", "SELECT * FROM Translation ORDER BY ID",
          "SELECT * FROM Keyword1 ORDER BY Keyword, Term",
          "SELECT * FROM Keyword2 ORDER BY Keyword, Term",
          "SELECT rowid, Term FROM Term1Trigram ORDER BY rowid",
          "SELECT rowid, Term FROM Term2Trigram ORDER BY rowid",
          "SELECT AvailableDicts FROM Properties", "PRAGMA integrity_check"}) {
        dump << QString::fromLatin1(sql);
        TStatement rows(connection.Handle(), QString::fromLatin1(sql));
        while (rows.Step()) {
            QStringList values;
            for (int column = 0; column < rows.ColumnCount(); ++column) {
                values << rows.Value(column).toString();
            }
            dump << values.join(QStringLiteral(" | "));
        }
    }
    return dump;
}

TEST(SourceImportBulkFill, LeavesTheFileARowByRowImportLeaves) {
    struct Case {
        const char *name;
        TImportSteps steps;
        int stopAtPairRow;  // 0 never
        bool fails;
    };
    // The rows exercise each rule in both modes: keyword replacement, case variants, a refused
    // duplicate, both cross-reference markers and a keyword column.
    std::vector<TTestSourceRow> rows = {
        {"take care", "dávat pozor", 3, {}, "first", "pozor"},
        {"take care", "pečovat", 1, {}, "last"},  // the phrase's keywords are replaced
        {"Take Care", "Pozor", 1},
        {"houses of cards", "domečky z karet", 2},
        {"house", "dům", 1, "c1"},
        {"house", "dům", 1, "c1"},  // a repeated pair is refused
        {"home", ">> house", 1},
        {">> dům", "domov", 1},
        {"čaj o páté", "five o'clock tea", 4},
        {"look after", "starat se", 1, {}, "care"},
    };
    std::vector<TTestSourceRow> failing = rows;
    failing.push_back({QString(300, QLatin1Char('x')), "dlouhé", 2});
    for (const Case &c : std::initializer_list<Case>{
             {"completed", {}, 0, false},
             {"without clearing", Steps(false, true, true, true, false), 0, false},
             {"stopped", {}, 5, false},
             {"failed", Steps(false, true, true, true, false), 0, true},
         }) {
        SCOPED_TRACE(c.name);
        QStringList dumps[2];
        // Each mode gets a fresh fixture; false fills dumps[0] and true fills dumps[1].
        for (const bool bulk : {false, true}) {
            TStoreFixture f;
            const QString source = f.dict.Folder() + QStringLiteral("/source.db");
            WriteTestSource(source, c.fails ? failing : rows);
            TRecordingHost host;
            host.dictionaryPath = f.dict.Path();
            TSourceImportProgress progress;
            // Same stop rule as the earlier tests, here at the fifth pair-step row.
            host.stopWhen = [&] {
                return c.stopAtPairRow > 0 &&
                       host.log.contains(QStringLiteral("Tabulka dvojic + klíče...")) &&
                       progress.RowsDone() == c.stopAtPairRow;
            };
            f.dict.CloseConnection();
            // Batches of two: a phrase met again lies in another batch than its first pair.
            TSourceImportRun importer(f.dict.Path(), source, host, progress, 2, bulk);
            if (c.fails) {
                EXPECT_THROW(importer.Run(c.steps), TDatabaseError);
            } else {
                importer.Run(c.steps);
            }
            dumps[bulk] = DumpOfFile(f.dict.Path());
        }
        // Requiring more than 40 lines keeps two empty dumps from passing as equal.
        EXPECT_GT(dumps[0].size(), 40);
        // Each step's bulk fill drops and builds these, so both files must have them.
        const QString rowByRow = dumps[0].join(QLatin1Char('\n'));
        for (const char *index : TDeferredIndexes::All) {
            EXPECT_TRUE(rowByRow.contains(QLatin1String(index))) << index;
        }
        // Bulk filling must leave, line for line, the same schema, rows, trigram index and
        // counters as row-by-row inserts, for all four endings.
        EXPECT_THAT(dumps[1], ElementsAreArray(dumps[0]));
    }
}
