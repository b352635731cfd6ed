/*
 * Checks export of the user dictionary to a tab-separated text file and import back from one.
 * WriteUserDictionaryFile writes the user's pairs and returns their count, and
 * ExportUserDictionary wraps it with messages to the fixture's UI. ReadUserDictionaryFile and
 * ImportUserDictionary turn a file into stored pairs, counting rows, additions and duplicates and
 * reporting each row to an optional TImportProgress. Files live in the source fixture's folder,
 * and a second TStoreFixture serves as a clean import target.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "engine/UFileError.h"
#include "engine/UUserDictionaryExport.h"
#include "engine/UUserDictionaryImport.h"
#include "tests/support/TFileSizeLimit.h"
#include "tests/support/TStoreFixture.h"

using testing::ElementsAre;

namespace {

QByteArray ReadBytes(const QString &path) {
    QFile file(path);
    // A missing file reads as a marker text rather than as empty, so it cannot pass for an empty
    // export.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // The ASSERT only returns from this helper; the calling test goes on after a failed open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Records the added count after each row and asks to stop once stopAfter rows have been reported,
// so the point where an import stops can be checked.
class ScriptedProgress : public TImportProgress {
public:
    explicit ScriptedProgress(int stopAfter) : stopAfter_(stopAfter) {}
    void RowDone(const TImportCounts &counts) override { seen.push_back(counts.added); }
    // With stopAfter 2 this first turns true after the second row.
    bool StopRequested() override { return static_cast<int>(seen.size()) >= stopAfter_; }
    std::vector<int> seen;

private:
    int stopAfter_;
};

class UserDictionaryExchangeTest : public testing::Test {
protected:
    QString PathOf(const QString &name) { return source_.dict.Folder() + QLatin1Char('/') + name; }
    // Reads the file in the given encoding and imports every row into the target's store and
    // keywords.
    TImportCounts ImportInto(TStoreFixture &target, const QString &path, TTextEncoding encoding) {
        return ImportUserDictionary(ReadUserDictionaryFile(path, encoding), target.store,
                                    target.keywords);
    }

    TStoreFixture source_;
};

TEST_F(UserDictionaryExchangeTest, ExportWritesUserPairsInTheChosenOrder) {
    TPairValues b = Pair("b", "x", "k1");
    b.comment = QStringLiteral("c");
    b.article1 = QStringLiteral("m");
    b.article2 = QStringLiteral("f");
    source_.Add(b);
    source_.Add(Pair("a", "z"));
    source_.Add(Pair("C", "y"));
    // A pair with field 1 is not exported: every file below has four lines and no "d", and the
    // count stays 4.
    TPairValues technical = Pair("d", "w");
    technical.field = 1;
    source_.Add(technical);
    // A row written without the store: its empty values are nulls.
    source_.dict.AddPair(QStringLiteral("n"), QStringLiteral("v"), 0);

    struct Case {
        TExportSort sort;
        QByteArray bytes;
    };
    // Lines end with CR LF except the last, and empty values are written as nothing between tabs.
    // ByLang1 sorts case-insensitively, putting "C" after "b"; ByLang2 sorts by the second column,
    // v, x, y, z.
    for (const Case &c : {
             Case{TExportSort::None,
                  "b\tx\tc\tm\tf\tk1\t\t0\r\na\tz\t\t\t\t\t\t0\r\nC\ty\t\t\t\t\t\t0\r\n"
                  "n\tv\t\t\t\t\t\t0"},
             Case{TExportSort::ByLang1,
                  "a\tz\t\t\t\t\t\t0\r\nb\tx\tc\tm\tf\tk1\t\t0\r\nC\ty\t\t\t\t\t\t0\r\n"
                  "n\tv\t\t\t\t\t\t0"},
             Case{TExportSort::ByLang2,
                  "n\tv\t\t\t\t\t\t0\r\nb\tx\tc\tm\tf\tk1\t\t0\r\nC\ty\t\t\t\t\t\t0\r\n"
                  "a\tz\t\t\t\t\t\t0"},
         }) {
        const QString path = PathOf(QStringLiteral("export.txt"));
        // The same path is written three times; each export replaces the previous contents.
        EXPECT_EQ(
            WriteUserDictionaryFile(source_.dict.Connection(), path, TTextEncoding::Utf8, c.sort),
            4);
        EXPECT_EQ(ReadBytes(path), c.bytes) << static_cast<int>(c.sort);
    }
}

// An empty dictionary is still a successful export: the old file is truncated to nothing, one
// finishing message is shown and the busy state is cleared.
TEST_F(UserDictionaryExchangeTest, EmptyUserDictionaryGivesAnEmptyFileAndIsReported) {
    const QString path = PathOf(QStringLiteral("empty.txt"));
    WriteBytes(path, "old contents");

    EXPECT_TRUE(ExportUserDictionary(source_.dict.Connection(), source_.ui, path,
                                     TTextEncoding::Windows1250, TExportSort::None));

    EXPECT_EQ(ReadBytes(path), QByteArray());
    ASSERT_EQ(source_.ui.messages.size(), 1u);
    EXPECT_EQ(source_.ui.messages[0].text, QStringLiteral("Ukončen export uživatelského slovníku"));
    EXPECT_EQ(source_.ui.messages[0].caption, QStringLiteral("Export"));
    EXPECT_FALSE(source_.ui.busyNow);
}

// The missing folder makes the write fail: the export returns false, shows one error and leaves no
// file behind.
TEST_F(UserDictionaryExchangeTest, ExportFailureIsToldAndLeavesTheOldFile) {
    source_.Add(Pair("a", "b"));
    const QString path = PathOf(QStringLiteral("missing-folder/export.txt"));

    EXPECT_FALSE(ExportUserDictionary(source_.dict.Connection(), source_.ui, path,
                                      TTextEncoding::Utf8, TExportSort::None));

    ASSERT_EQ(source_.ui.messages.size(), 1u);
    EXPECT_TRUE(source_.ui.messages[0].text.startsWith(QStringLiteral("Soubor ")));
    EXPECT_EQ(source_.ui.messages[0].icon, TMessageIcon::Error);
    EXPECT_FALSE(QFile::exists(path));
}

// A file size limit makes writing fail partway; the export must report the system's reason and
// keep the old file, with no other file left beside it.
TEST_F(UserDictionaryExchangeTest, ExportThatRunsOutOfRoomFailsWithTheReasonAndKeepsTheOldFile) {
    {
        // One transaction holds all 300 inserts.
        TTransaction filling(source_.dict.Connection());
        for (int i = 0; i < 300; ++i) {
            source_.dict.AddPair(QStringLiteral("word %1").arg(i),
                                 QStringLiteral("slovo %1").arg(i), 0);
        }
        filling.Commit();
    }
    const QString path = PathOf(QStringLiteral("full.txt"));
    // An unlimited export first gives the full size the limits are derived from; at 3000 bytes
    // they would be 0, 1000 and 2990.
    const auto whole = static_cast<rlim_t>(WriteUserDictionaryFile(
        source_.dict.Connection(), path, TTextEncoding::Utf8, TExportSort::None));
    const rlim_t wholeBytes = static_cast<rlim_t>(QFileInfo(path).size());
    ASSERT_EQ(whole, 300u);
    // No room at all, room that ends in the middle of a line, and room for all but the end.
    for (const rlim_t room : {rlim_t{0}, wholeBytes / 3, wholeBytes - 10}) {
        WriteBytes(path, "old contents");
        source_.ui.messages.clear();

        bool written = true;
        {
            // The limit lasts only while this object lives, so it covers just the export; writing
            // past it fails with EFBIG, whose text the message must contain.
            const TFileSizeLimit limit(room);
            written = ExportUserDictionary(source_.dict.Connection(), source_.ui, path,
                                           TTextEncoding::Utf8, TExportSort::None);
        }

        SCOPED_TRACE(room);
        EXPECT_FALSE(written);
        // The old contents survive, and full.txt is the only file matching full*.
        EXPECT_EQ(ReadBytes(path), QByteArray("old contents"));
        EXPECT_EQ(QDir(source_.dict.Folder()).entryList({QStringLiteral("full*")}, QDir::Files),
                  QStringList{QStringLiteral("full.txt")});
        ASSERT_EQ(source_.ui.messages.size(), 1u);
        EXPECT_EQ(source_.ui.messages[0].icon, TMessageIcon::Error);
        EXPECT_TRUE(source_.ui.messages[0].text.startsWith(QStringLiteral("Zápis do souboru ")))
            << source_.ui.messages[0].text.toStdString();
        EXPECT_TRUE(source_.ui.messages[0].text.contains(QString::fromLocal8Bit(strerror(EFBIG))))
            << source_.ui.messages[0].text.toStdString();
    }
}

// Values with quotes, leading spaces, tabs and line ends must be written so that they read back
// intact in both encodings.
TEST_F(UserDictionaryExchangeTest, ExportThenImportGivesTheSamePairsInBothEncodings) {
    TPairValues tricky =
        Pair("\"quoted\" start", " leading space", "key\r\nwith line end", "key\twith tab");
    tricky.comment = QStringLiteral("tab\there \"and\" quote");
    tricky.article1 = QStringLiteral("mn");
    source_.Add(tricky);
    source_.Add(Pair("žluťoučký kůň", "Pferd"));
    source_.Add(Pair("home", ">> house"));
    source_.Add(Pair(">> velký dům", "malý dům"));
    const QStringList expected = source_.StoredPairTexts();
    ASSERT_EQ(expected.size(), 4);

    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Windows1250}) {
        const QString path = PathOf(QStringLiteral("roundtrip.txt"));
        ASSERT_EQ(WriteUserDictionaryFile(source_.dict.Connection(), path, encoding,
                                          TExportSort::ByLang1),
                  4);
        // A fresh target for each encoding, so the counts start from an empty store.
        TStoreFixture target;
        const TImportCounts counts = ImportInto(target, path, encoding);
        EXPECT_EQ(counts.total, 4);
        EXPECT_EQ(counts.added, 4);
        EXPECT_EQ(counts.duplicates, 0);
        QStringList imported = target.StoredPairTexts();
        QStringList original = expected;
        // Both lists are sorted, so only the set of pairs is compared, not their order.
        imported.sort();
        original.sort();
        EXPECT_EQ(imported, original) << static_cast<int>(encoding);

        // Into the file it came from, every row is a duplicate.
        const TImportCounts again = ImportInto(source_, path, encoding);
        EXPECT_EQ(again.duplicates, 4);
        EXPECT_EQ(again.added, 0);
    }
}

// Only UTF-8 holds characters outside Windows-1250: the emoji is written as four bytes and reads
// back unchanged, while in 1250 each Cyrillic letter and the emoji become one "?" each.
TEST_F(UserDictionaryExchangeTest, AstralCharactersSurviveUtf8AndBecomeQuestionMarksIn1250) {
    source_.Add(Pair("smile 😀", "дом"));
    const QString path = PathOf(QStringLiteral("astral.txt"));

    WriteUserDictionaryFile(source_.dict.Connection(), path, TTextEncoding::Utf8,
                            TExportSort::None);
    EXPECT_TRUE(ReadBytes(path).startsWith("smile \xF0\x9F\x98\x80\t\xD0\xB4"));
    TStoreFixture target;
    ImportInto(target, path, TTextEncoding::Utf8);
    EXPECT_EQ(target.StoredPairTexts(), source_.StoredPairTexts());

    WriteUserDictionaryFile(source_.dict.Connection(), path, TTextEncoding::Windows1250,
                            TExportSort::None);
    // A single pair gives a single line, so the file has no line end.
    EXPECT_EQ(ReadBytes(path), QByteArray("smile ?\t???\t\t\t\t\t\t0"));
}

TEST_F(UserDictionaryExchangeTest, ImportCountsDuplicatesSkipsEmptyRowsAndIndexes) {
    const QString path = PathOf(QStringLiteral("import.txt"));
    // The file starts with a mark, repeats one row, has a row with no first-language term and ends
    // with a line end.
    WriteBytes(path,
               "\xEF\xBB\xBF"
               "take care\tdávat pozor\t\t\t\t\t\t3\r\n"
               "take care\tdávat pozor\t\t\t\t\t\t3\r\n"
               "\tjen česky\r\n"
               "bank\tbanka\t\t\t\t\t\t16\r\n");

    const TImportCounts counts = ImportInto(source_, path, TTextEncoding::Utf8);

    // The trailing line end made a fifth, empty, row: counted in the total only.
    EXPECT_EQ(counts.total, 5);
    // The repeated row is a duplicate, and the row without a first-language term is skipped,
    // neither added nor a duplicate.
    EXPECT_EQ(counts.duplicates, 1);
    EXPECT_EQ(counts.added, 2);
    // Field 16 lies outside 0 to 15 and is stored as 0.
    EXPECT_THAT(source_.StoredPairTexts(),
                ElementsAre("0 | take care | dávat pozor |  |  |  |  |  | 3 | 1",
                            "0 | bank | banka |  |  |  |  |  | 0 | 1"));
    // Keywords are indexed during the import: "take care" gets "care" and "dávat pozor" gets
    // "pozor".
    const qint64 takeCare =
        source_.TermIds(TTermTable::Term1, QStringLiteral("take care")).value(0);
    EXPECT_THAT(source_.KeywordsOf(TLanguageSide::Lang1, takeCare), ElementsAre("care"));
    const qint64 davat = source_.TermIds(TTermTable::Term2, QStringLiteral("dávat pozor")).value(0);
    EXPECT_THAT(source_.KeywordsOf(TLanguageSide::Lang2, davat), ElementsAre("pozor"));
}

TEST_F(UserDictionaryExchangeTest, StopEndsTheImportAfterTheCurrentRowKeepingWhatWasStored) {
    std::vector<TUserDictionaryRow> rows(5);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].SetCell(TUserColumn::Lang1, QStringLiteral("w%1").arg(i));
        rows[i].SetCell(TUserColumn::Lang2, QStringLiteral("s%1").arg(i));
    }
    // The progress asks to stop after the second row, so of five rows only two are stored, and
    // those stay.
    ScriptedProgress progress(2);

    const TImportCounts counts =
        ImportUserDictionary(rows, source_.store, source_.keywords, &progress);

    // The added count is reported after each row: 1, then 2.
    EXPECT_THAT(progress.seen, ElementsAre(1, 2));
    EXPECT_EQ(counts.added, 2);
    EXPECT_EQ(source_.Number(QStringLiteral("SELECT count(*) FROM Translation")), 2);
}

// A 2500-row import must arrive whole, with the count and the stored rows in agreement.
TEST_F(UserDictionaryExchangeTest, LargeImportIsStoredWhole) {
    std::vector<TUserDictionaryRow> rows(2500);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].SetCell(TUserColumn::Lang1, QStringLiteral("word %1").arg(i));
        rows[i].SetCell(TUserColumn::Lang2, QStringLiteral("slovo %1").arg(i));
    }
    const TImportCounts counts = ImportUserDictionary(rows, source_.store, source_.keywords);
    EXPECT_EQ(counts.added, 2500);
    EXPECT_EQ(source_.Number(QStringLiteral("SELECT count(*) FROM Translation")), 2500);
}

TEST_F(UserDictionaryExchangeTest, AnErrorEndsTheImportAndKeepsTheRowsBeforeIt) {
    std::vector<TUserDictionaryRow> rows(3);
    rows[0].SetCell(TUserColumn::Lang1, QStringLiteral("first"));
    rows[0].SetCell(TUserColumn::Lang2, QStringLiteral("první"));
    rows[1].SetCell(TUserColumn::Lang1, QString(300, QLatin1Char('x')));  // longer than a term
    rows[1].SetCell(TUserColumn::Lang2, QStringLiteral("dlouhé"));
    rows[2].SetCell(TUserColumn::Lang1, QStringLiteral("third"));
    rows[2].SetCell(TUserColumn::Lang2, QStringLiteral("třetí"));

    // The over-long term makes the store throw TDatabaseError, which the import passes on; the
    // first row stays stored and the third is not.
    EXPECT_THROW(ImportUserDictionary(rows, source_.store, source_.keywords), TDatabaseError);

    EXPECT_THAT(source_.StoredPairTexts(), ElementsAre("0 | first | první |  |  |  |  |  | 0 | 1"));
}

// A file that cannot be opened throws TFileError from the read, before any import begins.
TEST_F(UserDictionaryExchangeTest, UnreadableFileIsAFileError) {
    EXPECT_THROW(ReadUserDictionaryFile(PathOf(QStringLiteral("none.txt")), TTextEncoding::Utf8),
                 TFileError);
}

}  // namespace
