/*
 * Tests the database layer the engine uses over SQLite: statements, error classification, table
 * cursors that walk an index, and the single-row Properties record. It also covers result sets
 * sorted on the client, transactions, and read-only opening. Each fixture test has its own
 * TTestDictionary. Db() returns its connection, and that connection opens again after
 * CloseConnection, as the cursor test relies on.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "engine/UPropertiesRecord.h"
#include "engine/UResultSet.h"
#include "engine/UTableCursor.h"
#include "tests/support/TTestDictionary.h"

using testing::ElementsAre;

namespace {

class DatabaseTest : public testing::Test {
protected:
    TConnection &Db() { return dict_.Connection(); }
    TTestDictionary dict_;
};

// AddTerm returns the id of the inserted row, and consecutive inserts get consecutive ids.
TEST_F(DatabaseTest, IdentityOfTheLastInsertIsTheNewRowsCounter) {
    const qint64 first = dict_.AddTerm(1, QStringLiteral("house"));
    const qint64 second = dict_.AddTerm(1, QStringLiteral("home"));
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT Term FROM Term1 WHERE ID = %1").arg(second)),
              QStringLiteral("home"));
}

TEST_F(DatabaseTest, RefusedWritesCarryTheEnginesMessage) {
    const qint64 pair = dict_.AddPair(QStringLiteral("bank"), QStringLiteral("banka"));
    const QString copyPair =
        QStringLiteral(
            "INSERT INTO Translation (Reference, Term1, Term2, Profession) "
            "SELECT Reference, Term1, Term2, Profession FROM Translation WHERE ID = %1")
            .arg(pair);
    // The copied pair and the repeated Keyword1 row must report IsDuplicate. The 256-character
    // term and the 51-character comment are refused too, but not as duplicates. Every refusal must
    // carry a message.
    struct Case {
        QString sql;
        bool duplicate;
    };
    for (const Case &c : {
             Case{copyPair, true},
             Case{QStringLiteral(
                      "INSERT INTO Keyword1 VALUES (1, 2); INSERT INTO Keyword1 VALUES (1, 2)"),
                  true},
             Case{QStringLiteral("INSERT INTO Term1 (Term) VALUES (printf('%.256c', 'x'))"), false},
             Case{QStringLiteral("INSERT INTO Translation (Term1, Term2, Comment) "
                                 "VALUES (1, 1, printf('%.51c', 'x'))"),
                  false},
         }) {
        try {
            Db().Execute(c.sql);
            // Reaching this line means the statement ran without throwing, which fails the case.
            ADD_FAILURE() << "accepted: " << c.sql.toStdString();
        } catch (const TDatabaseError &error) {
            EXPECT_EQ(error.IsDuplicate(), c.duplicate) << error.Message().toStdString();
            EXPECT_FALSE(error.Message().isEmpty());
        }
    }
}

TEST_F(DatabaseTest, BoundTextIsStoredAsItIsAndDoubleQuotesAreNoStringLiterals) {
    // Quotes, a semicolon and a comment marker must come back unchanged, because the text is bound
    // as a value, not pasted into the SQL.
    const QString tricky = QStringLiteral("it's a \"quote\"); DROP TABLE Term1; --");
    const qint64 id = dict_.AddTerm(1, tricky);
    TStatement &read = Db().Prepare(QStringLiteral("SELECT Term FROM Term1 WHERE ID = ?1"));
    read.Bind(1, id);
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.Text(0), tricky);
    // With double-quoted literals off, "house" names a column, never the text.
    EXPECT_THROW(Db().QueryValue(QStringLiteral("SELECT \"house\"")), TDatabaseError);
}

TEST_F(DatabaseTest, QueryCursorReadsByPositionAndByName) {
    dict_.AddPair(QStringLiteral("house"), QStringLiteral("dům"), 4);
    TStatement &rows = Db().Prepare(QStringLiteral("SELECT Term1, Profession FROM Translation"));
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Int(1), 4);
    // Lookup by column name ignores case. An unknown name throws rather than giving a default.
    EXPECT_EQ(rows.Int(QStringLiteral("profession")), 4);
    EXPECT_THROW(rows.Int(QStringLiteral("Missing")), TDatabaseError);
    EXPECT_FALSE(rows.Step());
}

TEST_F(DatabaseTest, TableCursorWalksEveryRowOfOneKeyInIndexOrder) {
    const qint64 house = dict_.AddTerm(1, QStringLiteral("house"));
    const qint64 dum = dict_.AddTerm(2, QStringLiteral("dům"));
    const qint64 domek = dict_.AddTerm(2, QStringLiteral("domek"));
    const qint64 other = dict_.AddTerm(1, QStringLiteral("home"));
    for (const auto &[t1, t2] : std::initializer_list<std::pair<qint64, qint64>>{
             {house, dum}, {other, dum}, {house, domek}}) {
        Db().Execute(QStringLiteral("INSERT INTO Translation (Term1, Term2) VALUES (%1, %2)")
                         .arg(t1)
                         .arg(t2));
    }
    TTableCursor cursor(Db(), TTableIndex::TranslationTerm1);
    QList<qint64> found;
    // Seek finds the first row with the key, and Next stays within that key, so the pair of "home"
    // is never reached. Rows come in index order, here dum before domek as inserted.
    for (bool row = cursor.Seek(house); row; row = cursor.Next()) {
        found << cursor.Int(QStringLiteral("Term2"));
    }
    EXPECT_THAT(found, ElementsAre(dum, domek));
    EXPECT_FALSE(cursor.Seek(qint64{999}));

    TTableCursor byText(Db(), TTableIndex::Term1Term);
    // Seeking "HOUSE" in the Term1Term index finds "house", so that index compares text without
    // case.
    ASSERT_TRUE(byText.Seek(QStringLiteral("HOUSE")));
    EXPECT_EQ(byText.Int(QStringLiteral("ID")), house);
}

TEST_F(DatabaseTest, TableCursorRefusesToOpenWithoutItsIndex) {
    Db().Execute(QStringLiteral("DROP INDEX Translation_Term2"));
    // Building the cursor works without its index. Only Open checks for it, and it throws with the
    // index's name.
    TTableCursor cursor(Db(), TTableIndex::TranslationTerm2);
    try {
        cursor.Open();
        FAIL() << "opened without its index";
    } catch (const TDatabaseError &error) {
        EXPECT_THAT(error.Message().toStdString(), testing::HasSubstr("Translation_Term2"));
    }
}

TEST_F(DatabaseTest, PropertiesRowIsEditedOneColumnAtATime) {
    TPropertiesRecord record(Db());
    record.Open();
    // Post writes one column of the single Properties row. Opening again reads it back, while
    // Version keeps its value and no second row appears.
    record.Post(TPropertiesColumn::AvailableDicts, QStringLiteral("0,1,2"));
    record.Open();
    EXPECT_EQ(record.Value(TPropertiesColumn::AvailableDicts).toString(), QStringLiteral("0,1,2"));
    EXPECT_EQ(record.Value(TPropertiesColumn::Version).toString(), QStringLiteral("8.1"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM Properties")).toInt(), 1);
}

TEST_F(DatabaseTest, ResultSetReordersOnTheClientWithoutRunningAgain) {
    for (const char *term : {"čaj", "Banka", "cesta", "auto", "ábel"}) {
        dict_.AddTerm(1, QString::fromUtf8(term));
    }
    // ReadAll copies every row out of the statement, so the DELETE after it does not change what
    // SortBy and Value see.
    TResultSet rows =
        TResultSet::ReadAll(Db().Prepare(QStringLiteral("SELECT ID, Term FROM Term1")));
    dict_.Execute(QStringLiteral("DELETE FROM Term1"));
    const int term = rows.ColumnIndex(QStringLiteral("term"));
    auto texts = [&] {
        QStringList out;
        for (int i = 0; i < rows.RowCount(); ++i) out << rows.Value(i, term).toString();
        return out;
    };
    // SortBy sorts ascending unless told otherwise; false gives the exact reverse order here.
    rows.SortBy(term);
    // Base letters weigh before accents: "čaj" stands before "cesta".
    EXPECT_THAT(texts(), ElementsAre("ábel", "auto", "Banka", "čaj", "cesta"));
    rows.SortBy(term, false);
    EXPECT_THAT(texts(), ElementsAre("cesta", "čaj", "Banka", "auto", "ábel"));
}

TEST_F(DatabaseTest, ClosingTheConnectionClosesItsCursors) {
    TTableCursor cursor(Db(), TTableIndex::Term1PrimaryKey);
    cursor.Open();
    ASSERT_TRUE(cursor.IsOpen());
    // Closing the connection closes every cursor opened on it, so IsOpen turns false without the
    // cursor itself being called.
    Db().Close();
    EXPECT_FALSE(cursor.IsOpen());
}

TEST_F(DatabaseTest, TransactionLeftWithoutCommitRollsBack) {
    {
        // The transaction object goes out of scope without a commit, and the insert made inside it
        // is rolled back.
        TTransaction transaction(Db());
        dict_.AddTerm(1, QStringLiteral("lost"));
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM Term1")).toInt(), 0);
}

TEST_F(DatabaseTest, CursorSeeksAgainHoweverTheLastWalkEnded) {
    dict_.AddTerm(1, QStringLiteral("bank"));
    dict_.AddTerm(1, QStringLiteral("bank"));
    const qint64 house = dict_.AddTerm(1, QStringLiteral("house"));
    // Each way a walk can end is followed by a fresh Seek, which must find "house" and no row
    // after it. ConnectionReopened closes the connection and opens a new one under the same
    // cursor.
    enum class TEnd { AfterFirstRow, PastLastRow, EndRead, ConnectionReopened };
    for (const TEnd end :
         {TEnd::AfterFirstRow, TEnd::PastLastRow, TEnd::EndRead, TEnd::ConnectionReopened}) {
        SCOPED_TRACE(static_cast<int>(end));
        TTableCursor cursor(Db(), TTableIndex::Term1Term);
        cursor.Open();
        ASSERT_TRUE(cursor.Seek(QStringLiteral("bank")));
        if (end == TEnd::PastLastRow) {
            ASSERT_TRUE(cursor.Next());
            ASSERT_FALSE(cursor.Next());
        }
        if (end == TEnd::EndRead) cursor.EndRead();
        if (end == TEnd::ConnectionReopened) {
            dict_.CloseConnection();
            Db();
        }
        ASSERT_TRUE(cursor.Seek(QStringLiteral("house")));
        EXPECT_EQ(cursor.Int(QStringLiteral("ID")), house);
        EXPECT_FALSE(cursor.Next());
        cursor.EndRead();
    }
}

// A writer that dies inside its transaction, after some of its pages reached the file: what
// a kill leaves, a hot journal beside the file.
void DieInsideATransaction(const QString &path) {
    // The child writes through its own connection and leaves with _exit, so no destructor, commit
    // or rollback runs. The one-page cache makes the update spill pages into the file before that.
    const pid_t child = fork();
    if (child == 0) {
        TConnection writer;
        writer.Open(DatabaseUri(path, TOpenMode::ReadWrite));
        writer.Execute(QStringLiteral("PRAGMA cache_size = 1"));
        writer.Execute(QStringLiteral("BEGIN"));
        writer.Execute(QStringLiteral("UPDATE Term1 SET Term = Term || ' changed'"));
        _exit(0);
    }
    int status = 0;
    // Waiting for the child ensures it has ended and left its journal before the test looks for
    // it.
    waitpid(child, &status, 0);
}

TEST(ReadOnlyOpen, InterruptedWriteIsUndoneFirstWhereTheFileCanBeWritten) {
    TTestDictionary dict;
    dict.AddNumberedPairs(500);
    dict.CloseConnection();
    DieInsideATransaction(dict.Path());
    ASSERT_TRUE(QFile::exists(dict.Path() + QStringLiteral("-journal")));

    TConnection reader;
    // Even a read-only open must notice the hot journal, undo the unfinished update and remove the
    // journal, because the file itself can be written.
    reader.OpenReadOnly(dict.Path());

    EXPECT_TRUE(reader.IsReadOnly());
    EXPECT_EQ(reader.QueryValue(QStringLiteral("SELECT count(*) FROM Term1 WHERE Term LIKE "
                                               "'% changed'")),
              0);
    EXPECT_EQ(reader.QueryValue(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_FALSE(QFile::exists(dict.Path() + QStringLiteral("-journal")));
}

}  // namespace
