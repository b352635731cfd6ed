/*
 * Tests the writing commands (add, update, delete, export, import-user, rebuild-keywords) on a
 * pair-0 dictionary the fixture creates before each test. Results are read back with the "sql"
 * command and compared as tab-separated text. Exit code 4 marks a duplicate, 3 another refused
 * write, 1 a usage error and 2 a missing file. The tests also check that a refused write leaves no
 * partial terms, and that an export re-imports with duplicates counted. Import must report the
 * file line of a failing row, counting quoted fields that span lines.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "tests/support/TCliRun.h"
#include "tests/support/TTestDictionary.h"

using testing::HasSubstr;

namespace {

class CliWritingTest : public testing::Test {
protected:
    // Runs in the constructor body, after path_ has been initialised from folder_.
    CliWritingTest() { EXPECT_EQ(RunCli({"create", path_, "--pair", "0"}).exitCode, 0); }
    QString PathOf(const QString &name) const { return folder_.filePath(name); }
    // Returns stdout only, so a failing statement shows up as mismatched text.
    QString Sql(const QString &path, const QString &statement) {
        return RunCli({"sql", path, statement}).out;
    }

    QTemporaryDir folder_;
    // Relies on folder_ being declared, and therefore constructed, before it.
    QString path_ = PathOf(QStringLiteral("en.tvd"));
};

TEST_F(CliWritingTest, AddUpdateAndDeleteAPair) {
    // add prints the new translation id, 1 here. The side-2 keywords come out as pozor, o and dítě
    // in id order, from the term and --key2.
    const TRun add = RunCli({"add", path_, "--l1", "take care", "--l2", "dávat pozor", "--key2",
                             "o dítě", "--comment", "\"quoted\""});
    ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
    EXPECT_EQ(add.out, QStringLiteral("1\n"));
    // The field defaults to 0, the row is marked modified, and the comment keeps its quotes as
    // given.
    EXPECT_EQ(Sql(path_, "SELECT Profession, Comment, Modified FROM Translation"),
              QStringLiteral("0\t\"quoted\"\t1\n"));
    EXPECT_EQ(Sql(path_,
                  "SELECT W.Term FROM Keyword2 JOIN Term2 AS W ON W.ID = Keyword "
                  "ORDER BY W.ID"),
              QStringLiteral("pozor\no\ndítě\n"));

    // The same pair again is a duplicate: exit code 4 and nothing added.
    const TRun again = RunCli({"add", path_, "--l1", "take care", "--l2", "dávat pozor"});
    EXPECT_EQ(again.exitCode, 4);
    EXPECT_THAT(again.err.toStdString(), HasSubstr("Duplicitní výraz!"));

    // update replaces side 2, the field and the article. The comment, not passed, is stored empty.
    const TRun update = RunCli({"update", path_, "1", "--l1", "take care", "--l2", "pečovat",
                                "--field", "3", "--article2", "n"});
    ASSERT_EQ(update.exitCode, 0) << update.err.toStdString();
    EXPECT_EQ(Sql(path_,
                  "SELECT T2.Term, Profession, Article2, Comment FROM Translation "
                  "JOIN Term2 AS T2 ON T2.ID = Translation.Term2"),
              QStringLiteral("pečovat\t3\tn\t\n"));

    // delete removes the translation, but its side-1 term stays in Term1.
    ASSERT_EQ(RunCli({"delete", path_, "1"}).exitCode, 0);
    EXPECT_EQ(Sql(path_, "SELECT count(*) FROM Translation"), QStringLiteral("0\n"));
    EXPECT_EQ(Sql(path_, "SELECT count(*) FROM Term1 WHERE Term = 'take care'"),
              QStringLiteral("1\n"));
}

TEST_F(CliWritingTest, ExportedFileImportsIntoAnotherDictionary) {
    // A tab inside a term and a leading ">>" exercise the export's quoting and its handling of
    // that prefix.
    ASSERT_EQ(RunCli({"add", path_, "--l1", "kůň", "--l2", "horse\tin tab"}).exitCode, 0);
    ASSERT_EQ(RunCli({"add", path_, "--l1", "a", "--l2", ">> b"}).exitCode, 0);
    const QString file = PathOf(QStringLiteral("user.txt"));
    const TRun exported =
        RunCli({"export", path_, file, "--encoding", "windows-1250", "--sort", "1"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Rows are sorted by side 1, so "a" comes first. They are separated by CRLF with none after
    // the last, the tab-holding term is quoted, and each row has eight columns ending in 0.
    EXPECT_EQ(text.readAll(),
              QByteArray("a\t>> b\t\t\t\t\t\t0\r\nk\xF9\xF2\t\"horse\tin tab\"\t\t\t\t\t\t0"));

    const QString other = PathOf(QStringLiteral("other.tvd"));
    ASSERT_EQ(RunCli({"create", other, "--pair", "0"}).exitCode, 0);
    const TRun imported = RunCli({"import-user", other, file, "--encoding", "windows-1250"});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QStringLiteral("Celkem: 2\nDuplicity: 0\nPřidáno: 2\n"));
    // Resolves each side from Term1 or Term2 according to Reference. The ">> b" row comes back
    // with Reference 1 and the text "b", so both its sides are looked up in Term1.
    const QString texts = QStringLiteral(
        "SELECT T.Reference, CASE WHEN T.Reference = 2 THEN (SELECT Term FROM Term2 WHERE "
        "ID = T.Term1) ELSE (SELECT Term FROM Term1 WHERE ID = T.Term1) END AS Text1, "
        "CASE WHEN T.Reference = 1 THEN (SELECT Term FROM Term1 WHERE ID = T.Term2) ELSE "
        "(SELECT Term FROM Term2 WHERE ID = T.Term2) END FROM Translation AS T ORDER BY Text1");
    EXPECT_EQ(Sql(other, texts), QStringLiteral("1\ta\tb\n0\tkůň\thorse\tin tab\n"));

    // Importing the same file again counts both rows as duplicates and adds nothing.
    const TRun twice = RunCli({"import-user", other, file, "--encoding", "windows-1250"});
    EXPECT_EQ(twice.out, QStringLiteral("Celkem: 2\nDuplicity: 2\nPřidáno: 0\n"));
}

TEST_F(CliWritingTest, RebuildKeywordsIndexesPairsWrittenWithoutThem) {
    {
        TConnection connection;
        connection.Open(DatabaseUri(path_, TOpenMode::ReadWrite));
        // Rows inserted with plain SQL get no keyword rows. rebuild-keywords must create them
        // afterwards.
        connection.Execute(
            QStringLiteral("INSERT INTO Term1 (Term) VALUES ('he studies'); "
                           "INSERT INTO Term2 (Term) VALUES ('on studuje'); "
                           "INSERT INTO Translation (Term1, Term2) VALUES (1, 1);"));
    }
    const TRun rebuild = RunCli({"rebuild-keywords", path_});
    EXPECT_EQ(rebuild.exitCode, 0) << rebuild.err.toStdString();
    // The completion message goes to stderr. "he studies" yields study and studies in Term1 id
    // order.
    EXPECT_THAT(rebuild.err.toStdString(), HasSubstr("Hotovo!"));
    EXPECT_EQ(Sql(path_,
                  "SELECT W.Term FROM Keyword1 JOIN Term1 AS W ON W.ID = Keyword "
                  "ORDER BY W.ID"),
              QStringLiteral("study\nstudies\n"));
}

TEST_F(CliWritingTest, WrongUseAndFailuresGiveTheirExitCodes) {
    // Two pairs, a–b and a–c, with translation ids 1 and 2, which the update cases use.
    ASSERT_EQ(RunCli({"add", path_, "--l1", "a", "--l2", "b"}).exitCode, 0);
    ASSERT_EQ(RunCli({"add", path_, "--l1", "a", "--l2", "c"}).exitCode, 0);
    struct Case {
        QStringList args;
        int exitCode;
        const char *stderrHas;
    };
    // A 51-character comment and a 300-character term are refused on save. Updating id 2 to a–b
    // duplicates id 1 (code 4). Ids 99 and "abc" test missing and non-numeric ids.
    for (const Case &c : std::initializer_list<Case>{
             {{"add", path_, "--l1", "only one side"}, 3, "Prázdný výraz nelze uložit!"},
             {{"add", path_, "--l1", "x", "--l2", "y", "--comment", QString(51, 'c')},
              3,
              "Záznam nelze uložit"},
             {{"add", path_, "--l1", "x", "--l2", "y", "--field", "17"}, 1, "--field"},
             {{"add", path_, "--l1", "x", "--l2", QString(300, 'y')}, 3, "CHECK constraint"},
             {{"add", PathOf("missing.tvd"), "--l1", "x", "--l2", "y"}, 2, "neexistuje"},
             {{"update", path_, "2", "--l1", "x", "--l2", "y", "--comment", QString(51, 'c')},
              3,
              "Duplicitní hodnoty!"},
             {{"update", path_, "2", "--l1", "a", "--l2", "b"}, 4, "Duplicitní hodnoty!"},
             {{"update", path_, "2", "--l1", "a"}, 3, "Prázdný výraz nelze uložit!"},
             {{"update", path_, "99", "--l1", "a", "--l2", "b"}, 3, "Záznam 99 neexistuje."},
             {{"delete", path_, "abc"}, 1, "ID"},
             {{"delete", path_, "99"}, 3, "Záznam 99 neexistuje."},
             {{"export", path_, PathOf("out.txt"), "--encoding", "latin1"}, 1, "--encoding"},
             {{"export", path_, PathOf("out.txt"), "--sort", "3"}, 1, "--sort"},
             {{"export", path_, PathOf("no/such/folder.txt")}, 3, "nelze vytvořit"},
             {{"import-user", path_, PathOf("none.txt")}, 3, "nelze otevřít"},
         }) {
        const TRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_THAT(run.err.toStdString(), HasSubstr(c.stderrHas))
            << c.args.join(' ').toStdString();
    }
    // A refused write leaves none of the terms it made.
    EXPECT_EQ(Sql(path_, "SELECT group_concat(Term, ',') FROM Term1"), "a\n");
    // Term2 holds only b and c, so the long term and the refused updates left no rows.
    EXPECT_EQ(Sql(path_, "SELECT group_concat(Term, ',') FROM Term2"), "b,c\n");
}

TEST_F(CliWritingTest, ImportUserRefusesUtf16AndNamesTheLineOfAFailingRow) {
    const QString utf16 = PathOf(QStringLiteral("utf16.txt"));
    const QString failing = PathOf(QStringLiteral("failing.txt"));
    for (const auto &[path, bytes] : {
             std::pair{utf16, QByteArray("\xFF\xFEh\0o\0u\0s\0e\0\t\0d\0\xAF\x01m\0", 20)},
             std::pair{failing, "first\tprvn\xC3\xAD\r\n\"two\r\nlines\"\tdva\r\n" +
                                    QByteArray(300, 'x') +
                                    "\tdlouh\xC3\xA9\r\nlast\tposledn\xC3\xAD"},
         }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    const TRun refused = RunCli({"import-user", path_, utf16});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_THAT(refused.err.toStdString(), HasSubstr("UTF-16"));
    EXPECT_THAT(refused.err.toStdString(), HasSubstr("UTF-8 nebo Windows-1250"));
    // The refused UTF-16 import adds no terms.
    EXPECT_EQ(Sql(path_, "SELECT count(*) FROM Term1"), "0\n");

    const TRun stopped = RunCli({"import-user", path_, failing});
    EXPECT_EQ(stopped.exitCode, 3);
    // The quoted field spans lines 2 and 3: the over-long term is on line 4.
    EXPECT_THAT(stopped.err.toStdString(), HasSubstr("Řádek 4 souboru nelze uložit"));
    EXPECT_EQ(stopped.out, QStringLiteral("Celkem: 4\nDuplicity: 0\nPřidáno: 2\n"));
    EXPECT_EQ(Sql(path_, "SELECT group_concat(Term, '|') FROM Term1"), "first|two\r\nlines\n");
}

}  // namespace
