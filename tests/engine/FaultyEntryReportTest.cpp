/*
 * Checks how a faulty-entry report is turned into text, written to a file and located.
 * ErrorReportLine turns a TErrorReport into one tab-separated line ending in CR LF.
 * WriteErrorReport appends that line to a file as UTF-16 and tells any failure through the user
 * interface it is given. ErrorReportPath names the file inside the application's writable data
 * folder. LoadedEntry gives every test the same base report, and Fields splits a formatted line
 * back into its columns so cases can compare them one by one.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "engine/UFaultyEntryReport.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TFileSizeLimit.h"
#include "tests/support/TRecordingUserInterface.h"

using testing::ElementsAre;

namespace {

// A report with title, date, subject field and five loaded values (term, empty slot, translation,
// "f", comment), but no changed values and no description.
TErrorReport LoadedEntry() {
    TErrorReport report;
    report.lang1Title = QStringLiteral("Anglicko-český");
    report.date = QDate(2009, 3, 5);
    report.field = 12;
    report.loaded = {QStringLiteral("bank"), QStringLiteral(""), QStringLiteral("banka"),
                     QStringLiteral("f"), QStringLiteral("peníze")};
    return report;
}

// The CR LF is checked and chopped before splitting, so the last column does not carry it:
// "a\tb\r\n" gives {"a", "b"}.
QStringList Fields(const TErrorReport &report) {
    QString line = ErrorReportLine(report);
    EXPECT_TRUE(line.endsWith(QStringLiteral("\r\n")));
    line.chop(2);
    return line.split(QLatin1Char('\t'));
}

// Fourteen columns: title, date as day.month.year without leading zeros (5.3.2009), field, five
// loaded values, five changed values and the description; a default changed entry leaves its five
// columns empty.
TEST(ErrorReport, ReportWithoutChangesLeavesTheNewValuesEmpty) {
    TErrorReport report = LoadedEntry();
    report.description = QStringLiteral("špatný překlad");

    EXPECT_THAT(Fields(report), ElementsAre("Anglicko-český", "5.3.2009", "12", "bank", "", "banka",
                                            "f", "peníze", "", "", "", "", "", "špatný překlad"));
}

TEST(ErrorReport, OnlyChangedValuesAreWritten) {
    // newFields holds the five expected changed columns; a changed value equal to the loaded one
    // is written as empty.
    struct Case {
        TReportedEntry changed;
        QStringList newFields;
    };
    const TErrorReport loaded = LoadedEntry();
    for (const Case &c : std::initializer_list<Case>{
             // Only the comment changed.
             {{"bank", "", "banka", "f", "úvěr"}, {"", "", "", "", "úvěr"}},
             // A comment turned empty looks like no change.
             {{"bank", "", "banka", "f", ""}, {"", "", "", "", ""}},
             // Case counts.
             {{"Bank", "m", "Banka", "f", "peníze"}, {"Bank", "m", "Banka", "", ""}},
         }) {
        // Copied for each case, so a change made in one case does not carry into the next.
        TErrorReport report = loaded;
        report.changed = c.changed;
        report.description = QStringLiteral("<Automaticky původní i změněný výraz>");
        const QStringList fields = Fields(report);
        ASSERT_EQ(fields.size(), 14);
        // Columns 8 to 12 are the changed values. In the third case "Bank" and "Banka" differ from
        // the loaded values only in case and are still written, and "m" replaces the empty slot,
        // while the unchanged "f" and comment stay empty.
        EXPECT_EQ(fields.mid(8, 5), c.newFields);
        EXPECT_EQ(fields[13], report.description);
    }
}

TEST(ErrorReport, LinesAreAppendedAsUtf16WithoutByteOrderMark) {
    QTemporaryDir folder;
    // The folders do not exist yet, so the writer must create them; the empty message list shows
    // it did so without a complaint.
    const QString path = folder.filePath(QStringLiteral("new/folder/chyby.txt"));
    TRecordingUserInterface ui;
    TErrorReport first = LoadedEntry();
    TErrorReport second = LoadedEntry();
    // A character outside the Basic Multilingual Plane, so the second line has to carry a
    // surrogate pair.
    second.description = QStringLiteral("😀");

    WriteErrorReport(first, ui, path);
    WriteErrorReport(second, ui, path);

    EXPECT_TRUE(ui.messages.empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // "A" of the title is 41 00: the file starts with the title's code units.
    EXPECT_EQ(bytes.left(4), QByteArray("A\0n\0", 4));
    // The file must hold exactly both lines' UTF-16 code units back to back, with no byte order
    // mark before them and nothing between the lines.
    const QString expected = ErrorReportLine(first) + ErrorReportLine(second);
    EXPECT_EQ(bytes,
              QByteArray(reinterpret_cast<const char *>(expected.utf16()), expected.size() * 2));
    EXPECT_TRUE(bytes.endsWith(QByteArray("\r\0\n\0", 4)));
}

// One case fails at opening and one at writing, and each message must name the path.
TEST(ErrorReport, FailuresAreToldWithThePath) {
    QTemporaryDir folder;
    // A file where a folder should be: neither the folder nor the report can be made.
    const QString blocker = folder.filePath(QStringLiteral("blocker"));
    // A plain file at "blocker" means the folder "blocker/" cannot be made.
    QFile(blocker).open(QIODevice::WriteOnly);
    const QString unreachable = blocker + QStringLiteral("/chyby.txt");
    struct Case {
        QString path;
        QString sentence;
    };
    // /dev/full opens normally but every write to it fails for lack of space, so that case reaches
    // the write error rather than the open error.
    for (const Case &c : {
             Case{unreachable,
                  QStringLiteral("Vyskytl se problém s otevřením souboru %1.").arg(unreachable)},
             Case{QStringLiteral("/dev/full"),
                  QStringLiteral("Zápis do souboru /dev/full se nezdařil!")},
         }) {
        TRecordingUserInterface ui;
        WriteErrorReport(LoadedEntry(), ui, c.path);
        ASSERT_EQ(ui.messages.size(), 1u) << c.path.toStdString();
        // After the sentence come two line feeds, a carriage return and " (", and the message must
        // end with ")".
        EXPECT_TRUE(ui.messages[0].text.startsWith(c.sentence + QStringLiteral("\n\n\r (")))
            << ui.messages[0].text.toStdString();
        EXPECT_TRUE(ui.messages[0].text.endsWith(QLatin1Char(')')));
        EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Evidence chybného výrazu"));
        EXPECT_EQ(ui.messages[0].icon, TMessageIcon::Error);
    }
}

// The first write succeeds; the second is limited to 7 bytes beyond the current size, fewer than
// four UTF-16 code units and far short of a line, and must leave no partial line behind.
TEST(ErrorReport, ReportThatDoesNotFitKeepsTheEarlierLinesAndTellsWhy) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chyby.txt"));
    TRecordingUserInterface ui;
    WriteErrorReport(LoadedEntry(), ui, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    {
        // The limit object lives only inside this block, so the reread below happens after it is
        // gone.
        const TFileSizeLimit limit(static_cast<rlim_t>(before.size() + 7));
        WriteErrorReport(LoadedEntry(), ui, path);
    }

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The reason given is the system's text for EFBIG, the error for a file grown past its limit.
    EXPECT_TRUE(ui.messages[0].text.contains(QString::fromLocal8Bit(strerror(EFBIG))))
        << ui.messages[0].text.toStdString();
}

TEST(ErrorReport, FileLivesInTheWritableDataFolder) {
    QTemporaryDir home;
    // hadHome tells an unset variable from one that is set but empty, so the variable can be
    // restored exactly as it was found.
    const bool hadHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QString oldName = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication::setApplicationName(QStringLiteral("tolvan"));

    const QString path = ErrorReportPath();

    // The name and the environment are restored before the check, so a failed expectation cannot
    // leave them changed for later tests.
    QCoreApplication::setApplicationName(oldName);
    if (hadHome) {
        qputenv("XDG_DATA_HOME", oldHome);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
    // The application name becomes a folder under XDG_DATA_HOME, and the file is chyby.txt inside
    // it.
    EXPECT_EQ(path, QDir(home.path()).filePath(QStringLiteral("tolvan/chyby.txt")));
}

}  // namespace
