/*
 * Exercises TFormUser, the user dictionary window, over a TDictionary engine opened on a small
 * test dictionary file. The fixture writes four pairs and a cross-reference to that file, closes
 * its connection and reopens the file through the engine. The window lists pairs in insertion
 * order unless a sort is chosen. Helpers read the model back as "lang1|lang2" strings, list the
 * object names of enabled actions, and count rows with SQL through the engine's own connection.
 * Questions are answered from ui_.answers and the edit dialog through a replaced runner, so no
 * test waits on a user.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "engine/UDictionary.h"
#include "engine/URecordStore.h"
#include "engine/USettings.h"
#include "engine/UWriteGuard.h"
#include "forms/UDialogFolder.h"
#include "forms/UFormUser.h"
#include "forms/UUserExport.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The user dictionary window over an open English–Czech test dictionary.
class UserWindowTest : public testing::Test {
protected:
    // Only pairs added with field 0 are listed by the window; dog goes into field 1 and never
    // appears in Rows().
    UserWindowTest() {
        dict_.AddPair(QStringLiteral("cat"), QStringLiteral("kočka"), 0);
        dict_.AddPair(QStringLiteral("bee"), QStringLiteral("včela"), 0);
        dict_.AddPair(QStringLiteral("ant"), QStringLiteral("mravenec"), 0);
        dict_.AddPair(QStringLiteral("dog"), QStringLiteral("pes"), 1);
        // A cross-reference of the user dictionary is not listed.
        dict_.AddTranslation({.reference = 1,
                              .term1 = dict_.AddTerm(1, QStringLiteral("pup")),
                              .term2 = dict_.AddTerm(1, QStringLiteral("puppy")),
                              .field = 0});
        // The builder's connection is closed before OpenFile, so the file is not open through two
        // connections at once.
        dict_.CloseConnection();
        OpenFile(dict_.Path());
    }

    // Used by the constructor and to switch files. The window is not refreshed by it: a test calls
    // ShowWindow again to see the new file's rows.
    void OpenFile(const QString &path) {
        engine_.SetDataSource(path);
        engine_.OpenDictionary(false);
    }
    // Reads columns 0 and 1 of each row in the model's current order, so a sort shows up directly.
    // Column 2, the note, is left out.
    QStringList Rows() const {
        QStringList rows;
        const TUserDictionaryModel &model = form_.Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            rows << model.index(row, 0).data().toString() + QLatin1Char('|') +
                        model.index(row, 1).data().toString();
        }
        return rows;
    }
    // Returns the objectName of each enabled action among five, in fixed order. The expected names
    // show that RefreshDatasetAction's object name is "RefreshDataset".
    QStringList Enabled() const {
        QStringList names;
        for (const QAction *action : {form_.AddNewRecord, form_.EditRecord, form_.DeleteRecord,
                                      form_.DeleteAll, form_.RefreshDatasetAction}) {
            if (action->isEnabled()) names << action->objectName();
        }
        return names;
    }
    // Reads the first value of the query as an int. It shows what deletes did to the tables
    // themselves, not only to the model.
    int Count(const QString &sql) { return engine_.GetConnection().QueryValue(sql).toInt(); }
    // Setting the table's current index to column 0 of a row moves the current row. RowCounter and
    // the delete and edit actions follow that row.
    void SelectRow(int row) { form_.UserTable().setCurrentIndex(form_.Model().index(row, 0)); }

    // Declaration order matters: engine_ and form_ are built from members declared above them, and
    // form_ is destroyed before engine_ and ui_.
    TTestDictionary dict_;
    TRecordingUserInterface ui_;
    TDictionary engine_{ui_};
    QAction import_{QStringLiteral("Import")};
    QAction export_{QStringLiteral("Export")};
    TFormUser form_{engine_, ui_, &import_, &export_};
};

// Rows come in insertion order: cat, bee, ant. The counter is 1-based and follows the current row,
// reading 1 of 3 after showing and 3 of 3 once row 2 is selected. Headers and SortByW1 name the
// languages. With rows present, all five actions are enabled.
TEST_F(UserWindowTest, ListsTheUserPairsWithItsCounterAndTitles) {
    form_.ShowWindow();

    EXPECT_THAT(Rows(), ElementsAre("cat|kočka", "bee|včela", "ant|mravenec"));
    EXPECT_EQ(form_.RowCounter().text(), QStringLiteral("Výraz 1 z 3"));
    SelectRow(2);
    EXPECT_EQ(form_.RowCounter().text(), QStringLiteral("Výraz 3 z 3"));
    const TUserDictionaryModel &model = form_.Model();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("anglicky"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("česky"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("poznámka"));
    EXPECT_EQ(form_.SortByW1->text(), QStringLiteral("anglicky"));
    EXPECT_THAT(Enabled(), ElementsAre("AddNewRecord", "EditRecord", "DeleteRecord", "DeleteAll",
                                       "RefreshDataset"));
}

// With the user dictionary deleted, the counter reads 0 of 0 and only add and refresh stay
// enabled. A double click on the empty table must raise no message.
TEST_F(UserWindowTest, AnEmptyUserDictionaryOffersOnlyNewAndRefresh) {
    engine_.RecordStore().DeleteUserDictionary();
    form_.ShowWindow();

    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(form_.RowCounter().text(), QStringLiteral("Výraz 0 z 0"));
    EXPECT_THAT(Enabled(), ElementsAre("AddNewRecord", "RefreshDataset"));
    QTest::mouseDClick(form_.UserTable().viewport(), Qt::LeftButton);
    EXPECT_THAT(ui_.messages, IsEmpty());
}

// Sorting by the Czech column with bee selected gives kočka, mravenec, včela, and the counter
// follows bee to row 3. The export gets the window's Sort() and a chooser returning a fixed UTF-8
// path. Each line is split on CRLF and its second tab-separated column is read. The
// cross-reference appears in the export as ">> puppy", sorted among the others, though the window
// never lists it. NoSort restores insertion order.
TEST_F(UserWindowTest, SortingOrdersTheWindowAndTheExportAlike) {
    form_.ShowWindow();
    SelectRow(1);  // bee
    form_.SortByW2->trigger();

    EXPECT_THAT(Rows(), ElementsAre("cat|kočka", "ant|mravenec", "bee|včela"));
    EXPECT_EQ(form_.RowCounter().text(), QStringLiteral("Výraz 3 z 3")) << "the row stays current";
    const QString path = dict_.Folder() + QStringLiteral("/export.txt");
    TDialogFolder folder;
    ASSERT_TRUE(ExportUserDictionaryAs(engine_, folder, form_.Sort(), nullptr,
                                       [&path](QWidget *, const QString &) {
                                           return TTextFileChoice{path, TTextEncoding::Utf8};
                                       }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lang2;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")))
        lang2 << line.section(QLatin1Char('\t'), 1, 1);
    EXPECT_THAT(lang2, ElementsAre("kočka", "mravenec", ">> puppy", "včela"));

    form_.NoSort->trigger();
    EXPECT_THAT(Rows(), ElementsAre("cat|kočka", "bee|včela", "ant|mravenec"));
}

// Deleting cat's pair keeps the Term1 count unchanged, so terms outlive their pairs. answers
// {false, true} make the first delete a No and the second a Yes.
TEST_F(UserWindowTest, DeletesKeepTermsAndAPairGoneMeanwhileIsTold) {
    form_.ShowWindow();
    const int terms = Count(QStringLiteral("SELECT count(*) FROM Term1"));

    SelectRow(0);
    ui_.answers = {false, true};
    form_.DeleteRecord->trigger();
    EXPECT_EQ(Rows().size(), 3) << "No keeps the row";
    form_.DeleteRecord->trigger();
    EXPECT_THAT(Rows(), ElementsAre("bee|včela", "ant|mravenec"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Term1")), terms);

    // Deleted from a result tree while the window still lists it.
    engine_.RecordStore().DeleteTranslation(form_.Model().Pair(0).id);
    // bee's pair was just deleted through the record store, so deleting it from the window yields
    // MissingPairMessage under the caption Odstranit and drops the stale row.
    SelectRow(0);
    ui_.answers = {true};
    form_.DeleteRecord->trigger();
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, MissingPairMessage());
    EXPECT_EQ(ui_.messages[0].caption, QStringLiteral("Odstranit"));
    EXPECT_THAT(Rows(), ElementsAre("ant|mravenec"));

    // Delete all asks its own question, read back from ui_.questions. Afterwards no field-0
    // translation remains, the cross-reference included, and only dog's field-1 pair is left.
    ui_.answers = {true};
    form_.DeleteAll->trigger();
    EXPECT_EQ(ui_.questions.last(), QStringLiteral("Opravdu chcete odstranit všechny záznamy? "));
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Translation WHERE Profession = 0")), 0)
        << "cross-references go too";
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Translation")), 1);
}

// A new pair is appended and becomes current at 4 of 4. A lang2 starting with ">>" makes a
// cross-reference, so the row count stays 4. Editing bee replaces its translation in place and
// keeps it current at 2 of 4.
TEST_F(UserWindowTest, NewAndChangedRowsAreListedAtOnce) {
    form_.ShowWindow();
    // Captures pointers to string literals, which live for the whole program. The returned runner
    // can therefore be kept by Editing() after answer returns.
    const auto answer = [](const char *lang1, const char *lang2) {
        return [lang1, lang2](TFormEdit &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("EditLang1"))
                ->setText(QString::fromUtf8(lang1));
            dialog.findChild<QLineEdit *>(QStringLiteral("EditLang2"))
                ->setText(QString::fromUtf8(lang2));
            // Returning Ok takes the place of the user confirming the edit dialog.
            return TEditResult::Ok;
        };
    };

    form_.Editing().SetDialogRun(answer("eel", "úhoř"));
    form_.AddNewRecord->trigger();
    EXPECT_THAT(Rows(), ElementsAre("cat|kočka", "bee|včela", "ant|mravenec", "eel|úhoř"));
    EXPECT_EQ(form_.RowCounter().text(), QStringLiteral("Výraz 4 z 4"));

    // A cross-reference is stored but not listed; nothing waits for it.
    form_.Editing().SetDialogRun(answer("fox", ">> vixen"));
    form_.AddNewRecord->trigger();
    EXPECT_EQ(Rows().size(), 4);

    SelectRow(1);
    form_.Editing().SetDialogRun(answer("bee", "čmelák"));
    form_.EditRecord->trigger();
    EXPECT_THAT(Rows(), ElementsAre("cat|kočka", "bee|čmelák", "ant|mravenec", "eel|úhoř"));
    EXPECT_EQ(form_.RowCounter().text(), QStringLiteral("Výraz 2 z 4"));
}

// Closing the dictionary empties the window and disables all five actions, so triggering
// AddNewRecord does nothing. After another file is opened, ShowWindow lists only that file's row.
TEST_F(UserWindowTest, AnotherFileIsNeverShownWithTheRowsOfTheFirst) {
    form_.ShowWindow();
    TTestDictionary other;
    other.AddPair(QStringLiteral("owl"), QStringLiteral("sova"), 0);
    other.CloseConnection();

    engine_.CloseDictionary();
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(Enabled(), IsEmpty());
    form_.AddNewRecord->trigger();  // disabled: nothing is asked or written

    OpenFile(other.Path());
    form_.ShowWindow();
    EXPECT_THAT(Rows(), ElementsAre("owl|sova"));
}

// A TWriteHold on the engine's write guard disables every action while it lives. When the scope
// ends, all five come back.
TEST_F(UserWindowTest, WritesElsewhereDisableTheWindowsActions) {
    form_.ShowWindow();
    {
        const TWriteHold write(engine_.WriteGuard());
        EXPECT_THAT(Enabled(), IsEmpty());
    }
    EXPECT_EQ(Enabled().size(), 5);
}

// A placement stored in settings is applied when the window is shown. After RequestWindowState,
// the stored placement is read again and must still be the same rectangle.
TEST_F(UserWindowTest, ThePlacementComesBackAsItWasKept) {
    engine_.Settings().Window().SetUserWindowPlacement(QRect(40, 30, 500, 350));
    form_.ShowWindow();
    engine_.Settings().Window().RequestWindowState();
    EXPECT_EQ(engine_.Settings().Window().UserWindowPlacement(), QRect(40, 30, 500, 350));
}

}  // namespace
