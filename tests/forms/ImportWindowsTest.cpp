/*
 * Drives the text import window and the user dictionary export over an empty test dictionary
 * opened by the engine. The fixture writes input files into the dictionary's folder and loads them
 * into TFormImport. It presses buttons by object name, then reads results back from the grid, from
 * the progress window's labels and, by SQL, from the stored pairs. TSteppingUserInterface turns
 * every ProcessEvents call the import makes into a hook, so a test can inspect buttons, press stop
 * or close between rows. Messages, questions and scripted answers come from the recording
 * interface it extends.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <functional>
#include <optional>

#include "engine/UDatabase.h"
#include "engine/UDictionary.h"
#include "engine/UWriteGuard.h"
#include "forms/UDialogFolder.h"
#include "forms/UFormImport.h"
#include "forms/UImportForm.h"
#include "forms/UUserExport.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/TestWait.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The question the import asks when the user tries to stop it; tests compare it literally.
const QString StopQuestion = QStringLiteral("Přerušit import?");

// Lets a test act where the import lets events run: after each row.
class TSteppingUserInterface : public TRecordingUserInterface {
public:
    // The base class's ProcessEvents is not called, so no real event loop runs during an import;
    // with no hook set the call does nothing.
    void ProcessEvents() override {
        if (onEvents) onEvents();
    }
    std::function<void()> onEvents;
};

// A marker rather than empty bytes when the file cannot be opened, so a missing export cannot
// match an expected empty file.
QByteArray ReadBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The import window over an open, empty test dictionary.
class ImportWindowsTest : public testing::Test {
protected:
    // The test dictionary's connection is closed before the engine opens the same file.
    ImportWindowsTest() {
        dict_.CloseConnection();
        engine_.SetDataSource(dict_.Path());
        engine_.OpenDictionary(false);
    }

    // Truncate makes a reused name replace earlier content; the path is returned even if opening
    // failed, and the EXPECT reports that failure.
    QString WriteFile(const QString &name, const QByteArray &bytes) {
        const QString path = dict_.Folder() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // Loads rows "w1 - s1", "w2 - s2", … without a line end after the last.
    void LoadNumberedRows(int count) {
        // For count 3 the bytes are w1, tab, s1, CRLF, w2, tab, s2, CRLF, w3, tab, s3, giving
        // exactly three grid rows and no trailing empty one.
        QByteArray bytes;
        for (int i = 1; i <= count; ++i) {
            if (i > 1) bytes += "\r\n";
            bytes += QStringLiteral("w%1\ts%1").arg(i).toUtf8();
        }
        ASSERT_TRUE(
            form_.LoadFile(WriteFile(QStringLiteral("rows.txt"), bytes), TTextEncoding::Utf8));
    }
    template <typename T>
    T &Child(QObject &parent, const char *name) {
        T *child = parent.findChild<T *>(QLatin1String(name));
        // A missing child is reported with its name before the reference is returned, so the test
        // should stop using it.
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    QPushButton &Button(const char *name) { return Child<QPushButton>(form_, name); }
    QTableView &Grid() { return Child<QTableView>(form_, "Grid"); }
    QString Cell(int row, int column) {
        // An index outside the model is invalid, and its data converts to an empty string.
        return Grid().model()->index(row, column).data().toString();
    }
    // The progress window of the last import.
    TImportForm &Progress() { return *form_.findChild<TImportForm *>(); }
    QString ProgressText(const char *name) { return Child<QLabel>(Progress(), name).text(); }
    // Presses the progress window's OK and waits until the window is gone.
    void CloseProgress() {
        // QPointer becomes null once the window is destroyed; pressing OK after the import ended
        // closes and destroys it, which the wait observes.
        QPointer<TImportForm> progress = &Progress();
        Child<QPushButton>(*progress, "imStopButton").click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }, TestWaitMs));
    }
    QStringList StoredPairs() {
        QStringList pairs;
        // Joins each translation to both term tables and orders by translation ID, so pairs come
        // back in insertion order as "lang1 - lang2".
        TStatement &select = engine_.GetConnection().Prepare(
            QStringLiteral("SELECT A.Term || ' - ' || B.Term FROM Translation AS T JOIN Term1 AS A "
                           "ON A.ID = T.Term1 JOIN Term2 AS B ON B.ID = T.Term2 ORDER BY T.ID"));
        while (select.Step()) pairs << select.Text(0);
        return pairs;
    }

    TTestDictionary dict_;
    TSteppingUserInterface ui_;
    TDictionary engine_{ui_, QStringLiteral("/opt/tolvan")};
    TDialogFolder folder_;
    // form_ is built after the engine and folder it uses; the spy connects at construction, so it
    // counts every emission of rowsAdded during the test.
    TFormImport form_{engine_, folder_};
    QSignalSpy rowsAdded_{&form_, &TFormImport::rowsAdded};
};

TEST_F(ImportWindowsTest, GridShowsTheLoadedRowsNumberedUnderItsColumns) {
    // Before any file is loaded the open button is enabled and the import button is not.
    EXPECT_TRUE(Button("Button1").isEnabled());
    EXPECT_FALSE(Button("Button2").isEnabled());
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Import"));

    // The first row fills all eight data columns; the trailing CRLF adds an empty row after the
    // second.
    const QString path =
        WriteFile(QStringLiteral("two.txt"),
                  QStringLiteral("horse\tkůň\tnote\tthe\tten\tk1\tk2\t3\r\ndog\tpes\r\n").toUtf8());
    ASSERT_TRUE(form_.LoadFile(path, TTextEncoding::Utf8));

    EXPECT_TRUE(Button("Button2").isEnabled());
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Import - ") + path);
    // Column 0 has no caption; it holds the row's 1-based number.
    const QStringList captions = {QString(),
                                  QStringLiteral("Jazyk1"),
                                  QStringLiteral("Jazyk2"),
                                  QStringLiteral("Poznámka"),
                                  QStringLiteral("Člen1"),
                                  QStringLiteral("Člen2"),
                                  QStringLiteral("K heslu1"),
                                  QStringLiteral("K heslu2"),
                                  QStringLiteral("Obor")};
    const std::vector<int> widths = {50, 155, 155, 70, 42, 42, 80, 80, 50};
    ASSERT_EQ(Grid().model()->columnCount(), 9);
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(Grid().model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
        EXPECT_EQ(Grid().columnWidth(column), widths[static_cast<size_t>(column)]) << column;
    }
    // The line end after the last line makes a third, empty, row.
    ASSERT_EQ(Grid().model()->rowCount(), 3);
    QStringList first;
    for (int column = 0; column < 9; ++column) first << Cell(0, column);
    // Joining the cells with "|" compares the whole first row in one check.
    EXPECT_EQ(first.join(QLatin1Char('|')), QStringLiteral("1|horse|kůň|note|the|ten|k1|k2|3"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("pes"));
    EXPECT_EQ(Cell(2, 0), QStringLiteral("3"));
    // The empty third row still gets its number, 3, but no text.
    EXPECT_EQ(Cell(2, 1), QString());
}

TEST_F(ImportWindowsTest, UnreadableFileIsToldAndKeepsTheGrid) {
    // Two good rows are loaded first, so each failed load can be shown to leave them in place.
    LoadNumberedRows(2);
    const QString title = form_.windowTitle();
    struct Case {
        const char *name;
        std::optional<QByteArray> bytes;
    };
    for (const Case &c :
         {Case{"missing", std::nullopt}, Case{"utf16", QByteArray::fromHex("fffe610009006200")}}) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        const QString path = c.bytes ? WriteFile(QStringLiteral("bad.txt"), *c.bytes)
                                     : dict_.Folder() + QStringLiteral("/none.txt");

        EXPECT_FALSE(form_.LoadFile(path, TTextEncoding::Utf8));

        // A failed load shows exactly one error message captioned "Import", leaves the busy state
        // off, and keeps the grid, title and import button as they were.
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].caption, QStringLiteral("Import"));
        EXPECT_EQ(ui_.messages[0].icon, TMessageIcon::Error);
        EXPECT_FALSE(ui_.busyNow);
        EXPECT_EQ(Grid().model()->rowCount(), 2);
        EXPECT_EQ(Cell(1, 1), QStringLiteral("w2"));
        EXPECT_EQ(form_.windowTitle(), title);
        EXPECT_TRUE(Button("Button2").isEnabled());
    }
}

TEST_F(ImportWindowsTest, OpenButtonReadsTheChosenFileInTheChosenEncoding) {
    struct Case {
        TTextEncoding encoding;
        QByteArray bytes;
    };
    // The same word in two encodings; each is read in its own encoding and must come out as the
    // same cell text.
    for (const Case &c : {Case{TTextEncoding::Utf8, "horse\tk\xC5\xAF\xC5\x88"},
                          Case{TTextEncoding::Windows1250, "horse\tk\xF9\xF2"}}) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        const QString path = WriteFile(QStringLiteral("chosen.txt"), c.bytes);
        const QString startFolder = folder_.Folder();
        QString offeredFolder;
        // Stands in for the file dialog: records the folder offered and returns the file and
        // encoding, so no dialog opens.
        form_.SetFilePicker([&](QWidget *, const QString &folder) {
            offeredFolder = folder;
            return std::optional<TTextFileChoice>({path, c.encoding});
        });

        Button("Button1").click();

        // The picker is offered the remembered folder, and after a choice the remembered folder
        // becomes the chosen file's directory.
        EXPECT_EQ(offeredFolder, startFolder);
        EXPECT_EQ(folder_.Folder(), QFileInfo(path).absolutePath());
        // One line with no line end gives one row; on the second pass the new file replaces the
        // earlier rows rather than adding to them.
        ASSERT_EQ(Grid().model()->rowCount(), 1);
        EXPECT_EQ(Cell(0, 2), QStringLiteral("kůň"));
    }

    // A cancelled dialog changes nothing.
    form_.SetFilePicker([](QWidget *, const QString &) { return std::nullopt; });
    Button("Button1").click();
    EXPECT_EQ(Grid().model()->rowCount(), 1);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ImportWindowsTest, ImportStoresTheRowsAndImportingAgainCountsDuplicates) {
    const QString path = WriteFile(QStringLiteral("pairs.txt"),
                                   QStringLiteral("horse\tkůň\r\ndog\tpes\r\n").toUtf8());
    ASSERT_TRUE(form_.LoadFile(path, TTextEncoding::Utf8));
    bool buttonsDisabledWhileRunning = true;
    ui_.onEvents = [&] {
        // Checked at every row; the && keeps the flag false once any row saw an enabled button.
        buttonsDisabledWhileRunning = buttonsDisabledWhileRunning &&
                                      !Button("Button1").isEnabled() &&
                                      !Button("Button2").isEnabled();
    };

    // The click returns only after the import has finished, so everything below sees the final
    // state.
    Button("Button2").click();

    // The empty third row is shown but not stored.
    EXPECT_THAT(StoredPairs(), ElementsAre("horse - kůň", "dog - pes"));
    EXPECT_TRUE(buttonsDisabledWhileRunning);
    // rowsAdded fires once for an import that stored rows; the second import below adds none and
    // the count stays at 1.
    EXPECT_EQ(rowsAdded_.count(), 1);
    EXPECT_TRUE(Progress().isVisible());
    EXPECT_EQ(ProgressText("imFileNameValue"), path);
    // The total counts all three grid rows, the empty one included, and the bar ends at 3 of 3.
    EXPECT_EQ(ProgressText("imTotalValue"), QStringLiteral("3"));
    EXPECT_EQ(ProgressText("imDuplicityValue"), QStringLiteral("0"));
    EXPECT_EQ(ProgressText("imAddedValue"), QStringLiteral("2"));
    EXPECT_EQ(Child<QProgressBar>(Progress(), "imProgressBar").value(), 3);
    EXPECT_EQ(Child<QProgressBar>(Progress(), "imProgressBar").maximum(), 3);
    // Once the import has ended the stop button reads OK.
    EXPECT_EQ(Child<QPushButton>(Progress(), "imStopButton").text(), QStringLiteral("OK"));
    EXPECT_TRUE(Button("Button1").isEnabled());
    EXPECT_TRUE(Button("Button2").isEnabled());
    // The first progress window must be gone before the next import, so Progress() then finds only
    // the new one.
    CloseProgress();

    Button("Button2").click();

    EXPECT_EQ(StoredPairs().size(), 2);
    // Importing the same file again counts both pairs as duplicates, adds none, and asks nothing.
    EXPECT_EQ(ProgressText("imDuplicityValue"), QStringLiteral("2"));
    EXPECT_EQ(ProgressText("imAddedValue"), QStringLiteral("0"));
    EXPECT_EQ(rowsAdded_.count(), 1);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_THAT(ui_.questions, IsEmpty());
}

TEST_F(ImportWindowsTest, StopAnsweredNoRunsOnAndYesEndsAfterTheCurrentRow) {
    struct Case {
        const char *name;
        // What the user does in the progress window: while it runs, and again once it ended.
        std::function<void(TImportForm &)> act;
    };
    for (const Case &c : {
             Case{"stop button",
                  [this](TImportForm &progress) {
                      Child<QPushButton>(progress, "imStopButton").click();
                  }},
             Case{"close button", [](TImportForm &progress) { progress.close(); }},
         }) {
        SCOPED_TRACE(c.name);
        ui_.questions.clear();
        rowsAdded_.clear();
        LoadNumberedRows(5);
        // The first stop question is answered no and the second yes. Row 1 runs, the act asks,
        // "no" continues; row 2 runs, the act asks, "yes" ends the import, so the hook runs twice
        // and two pairs are stored.
        ui_.answers = {false, true};
        int rowsDone = 0;
        ui_.onEvents = [&] {
            ++rowsDone;
            // Acting only on the first two rows keeps any later row from asking a third question.
            if (rowsDone <= 2) c.act(Progress());
        };

        Button("Button2").click();
        // Cleared so the act after the import's end is not counted as a row.
        ui_.onEvents = nullptr;

        EXPECT_EQ(rowsDone, 2);
        EXPECT_THAT(ui_.questions, ElementsAre(StopQuestion, StopQuestion));
        EXPECT_THAT(StoredPairs(), ElementsAre("w1 - s1", "w2 - s2"));
        EXPECT_EQ(ProgressText("imAddedValue"), QStringLiteral("2"));
        EXPECT_EQ(Child<QPushButton>(Progress(), "imStopButton").text(), QStringLiteral("OK"));
        EXPECT_TRUE(Progress().isVisible());
        EXPECT_EQ(rowsAdded_.count(), 1);

        // Once ended, the same act closes the window without asking.
        QPointer<TImportForm> progress = &Progress();
        // After the end, the act meets a window whose button reads OK, so no question is added and
        // the window is destroyed.
        c.act(*progress);
        EXPECT_EQ(ui_.questions.size(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }, TestWaitMs));
        // Empties the stored pairs so the next case starts from an empty dictionary;
        // LoadNumberedRows reloads the grid.
        engine_.GetConnection().Execute(QStringLiteral("DELETE FROM Translation"));
    }
}

TEST_F(ImportWindowsTest, RowTheDatabaseRefusesEndsTheImportKeepingTheRowsBefore) {
    const QByteArray tooLong = QByteArray(300, 'x');
    // Terms are at most 255 characters long.
    const QString text = QStringLiteral("first\tprvní\r\n%1\tdlouhé\r\nthird\ttřetí")
                             .arg(QString(300, QLatin1Char('x')));
    ASSERT_TRUE(
        form_.LoadFile(WriteFile(QStringLiteral("long.txt"), text.toUtf8()), TTextEncoding::Utf8));

    // The 300-character term on row 2 cannot be stored, so the import ends there. Row 1 is kept,
    // row 3 is never tried, and exactly one error names row 2 by its 1-based number.
    Button("Button2").click();

    EXPECT_THAT(StoredPairs(), ElementsAre("first - první"));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_TRUE(ui_.messages[0].text.startsWith(QStringLiteral("Řádek 2 souboru nelze uložit: ")))
        << ui_.messages[0].text.toStdString();
    EXPECT_EQ(ui_.messages[0].caption, QStringLiteral("Import"));
    EXPECT_EQ(ui_.messages[0].icon, TMessageIcon::Error);
    EXPECT_EQ(ProgressText("imAddedValue"), QStringLiteral("1"));
    EXPECT_EQ(Child<QPushButton>(Progress(), "imStopButton").text(), QStringLiteral("OK"));
    EXPECT_EQ(rowsAdded_.count(), 1);
    // The write guard is released and the import button enabled again even though the import
    // failed.
    EXPECT_FALSE(engine_.WriteGuard().IsWriting());
    EXPECT_TRUE(Button("Button2").isEnabled());
    CloseProgress();
}

TEST_F(ImportWindowsTest, ButtonsWaitForOtherWritesAndAnOpenDictionary) {
    LoadNumberedRows(1);
    // emplace takes a write hold on the engine's guard and reset releases it.
    std::optional<TWriteHold> otherWrite;
    struct Case {
        const char *name;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // Each case blocks writing in another way; both buttons must be disabled while blocked and
    // enabled again once unblocked.
    for (const Case &c : {
             Case{"another write", [&] { otherWrite.emplace(engine_.WriteGuard()); },
                  [&] { otherWrite.reset(); }},
             Case{"no dictionary", [&] { engine_.CloseDictionary(); },
                  [&] { engine_.OpenDictionary(false); }},
             Case{"disconnected", [&] { engine_.SetDictionaryConnected(false); },
                  [&] { engine_.SetDictionaryConnected(true); }},
         }) {
        SCOPED_TRACE(c.name);
        c.block();
        EXPECT_FALSE(Button("Button1").isEnabled());
        EXPECT_FALSE(Button("Button2").isEnabled());
        c.unblock();
        EXPECT_TRUE(Button("Button1").isEnabled());
        EXPECT_TRUE(Button("Button2").isEnabled());
    }
}

TEST_F(ImportWindowsTest, TheWindowStaysOpenWhileAWriteRuns) {
    form_.show();
    {
        // While this hold is alive, reject leaves the window visible; once the hold's scope ends,
        // reject hides it.
        const TWriteHold write(engine_.WriteGuard());
        form_.reject();
        EXPECT_TRUE(form_.isVisible());
    }
    form_.reject();
    EXPECT_FALSE(form_.isVisible());
}

// The export runs from the user dictionary window, over the same open dictionary.
using UserExportTest = ImportWindowsTest;

TEST_F(UserExportTest, WritesTheChosenFileInItsEncodingAndTheGivenOrder) {
    // The dictionary is closed so the test dictionary can add pairs through its own connection,
    // then reopened so the engine sees them.
    engine_.CloseDictionary();
    dict_.AddPair(QStringLiteral("horse"), QStringLiteral("kůň"), 0);
    dict_.AddPair(QStringLiteral("dog"), QStringLiteral("pes"), 0);
    dict_.CloseConnection();
    engine_.OpenDictionary(false);
    struct Case {
        TTextEncoding encoding;
        TExportSort sort;
        QByteArray bytes;
    };
    for (const Case &c : {
             // Each row has the two terms, five empty columns and field 0, the same eight columns
             // the import reads, with CRLF between rows and none after the last. By language 2,
             // kůň sorts before pes, so horse comes first; by language 1, dog comes first.
             Case{TTextEncoding::Utf8, TExportSort::ByLang2,
                  "horse\tk\xC5\xAF\xC5\x88\t\t\t\t\t\t0\r\ndog\tpes\t\t\t\t\t\t0"},
             Case{TTextEncoding::Windows1250, TExportSort::ByLang1,
                  "dog\tpes\t\t\t\t\t\t0\r\nhorse\tk\xF9\xF2\t\t\t\t\t\t0"},
         }) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        ui_.messages.clear();
        const QString path = dict_.Folder() + QStringLiteral("/out/export.txt");
        // The export writes into a subfolder, so it is created first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QString startFolder = folder_.Folder();
        QString offeredFolder;
        bool heldWhileWriting = false;
        // Records whether the write guard is held when the export lets events run; the last call
        // decides the flag.
        ui_.onEvents = [&] { heldWhileWriting = engine_.WriteGuard().IsWriting(); };

        // The export returns true once it has written the chosen file.
        EXPECT_TRUE(ExportUserDictionaryAs(
            engine_, folder_, c.sort, nullptr, [&](QWidget *, const QString &folder) {
                offeredFolder = folder;
                return std::optional<TTextFileChoice>({path, c.encoding});
            }));

        EXPECT_EQ(ReadBytes(path), c.bytes);
        EXPECT_EQ(offeredFolder, startFolder);
        EXPECT_EQ(folder_.Folder(), QFileInfo(path).absolutePath());
        EXPECT_TRUE(heldWhileWriting);
        EXPECT_FALSE(engine_.WriteGuard().IsWriting());
        // A finished export shows exactly one message, the completion notice.
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].text, QStringLiteral("Ukončen export uživatelského slovníku"));
    }
}

TEST_F(UserExportTest, CancelledDialogWritesNothing) {
    // A cancelled picker makes the export return false, show no message and leave the guard free.
    EXPECT_FALSE(ExportUserDictionaryAs(engine_, folder_, TExportSort::None, nullptr,
                                        [](QWidget *, const QString &) { return std::nullopt; }));
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_FALSE(engine_.WriteGuard().IsWriting());
}

}  // namespace
