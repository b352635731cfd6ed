/*
 * Tests the conversion of an English–Czech and a Czech–English dictd dictionary into a source
 * database with a Professional table, through ConvertFreedict and through the convert-freedict
 * command line. The fixture writes index and gzip data files for the sample entries into a
 * temporary folder. It reads the result back in rowid order, one string per row. Other tests spoil
 * single inputs and check that each failure throws TFreedictError with a Czech message and leaves
 * no output behind, and that an existing output or a missing folder is refused.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "engine/UDatabase.h"
#include "tests/freedict/TDictdFiles.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TCliRun.h"
#include "tools/freedict/UFreedictConversion.h"
#include "tools/freedict/UFreedictError.h"
#include "tools/freedict/USourceDatabase.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Six records but five headwords, because 10th appears twice. The last record has an empty key.
const QList<TDictdEntry> EngCes = {
    {QStringLiteral("house"), QStringLiteral("house <n>\ndům\n")},
    {QStringLiteral("gross domestic product"),
     QStringLiteral("gross domestic product /GDP/\n [eko] hrubý domácí produkt\n")},
    {QStringLiteral("10th"), QStringLiteral("10th <num>\ndesátý\n")},
    {QStringLiteral("10th"), QStringLiteral("10th <adj>\ndesátý\n")},
    {QStringLiteral("abate"), QStringLiteral("abate <v>\npolevit\n         Note: o větru\n")},
    {QString(), QStringLiteral("-\npomlčka\n")},
};

// asi has two numbered senses and gives two rows. dům/house repeats eng-ces's house/dům and is
// folded away.
const QList<TDictdEntry> CesEng = {
    {QStringLiteral("dům"), QStringLiteral("dům /dˈuːm/\nhouse\n")},
    {QStringLiteral("asi"), QStringLiteral("asi /ˈasi/\n1. about\n2. probably\n")},
};

class FreedictConversion : public testing::Test {
protected:
    QString PathOf(const QString &name) const { return QDir(folder_.path()).filePath(name); }

    // gzipMembers is passed on to split each data file into that many gzip members. Element 0 is
    // eng-ces and element 1 ces-eng, which the spoiling cases rely on.
    QList<TFreedictSource> WriteSources(int gzipMembers = 1) {
        const TDictdFiles engCes =
            WriteDictdFiles(folder_.path(), QStringLiteral("eng-ces"), EngCes, gzipMembers);
        const TDictdFiles cesEng =
            WriteDictdFiles(folder_.path(), QStringLiteral("ces-eng"), CesEng, gzipMembers);
        return {{engCes.index, engCes.data, TFreedictDirection::EnglishCzech},
                {cesEng.index, cesEng.data, TFreedictDirection::CzechEnglish}};
    }

    // The rows of the Professional table in order, columns joined by " | ", NULL shown as "∅".
    QStringList ProfessionalRows(const QString &path) {
        TConnection connection;
        // Opened read-only, so reading the result cannot change it.
        connection.Open(DatabaseUri(path, TOpenMode::ReadOnly));
        TStatement &select = connection.Prepare(QStringLiteral(
            "SELECT Word1, Word2, Comment, Article1, Article2, Key1, Key2, Profession "
            "FROM Professional ORDER BY rowid"));
        QStringList rows;
        while (select.Step()) {
            QStringList columns;
            for (int i = 0; i < select.ColumnCount(); ++i) {
                // NULL is tested before Text so that NULL and an empty string stay distinct in the
                // expected rows.
                columns.append(select.IsNull(i) ? QStringLiteral("∅") : select.Text(i));
            }
            rows.append(columns.join(QStringLiteral(" | ")));
        }
        return rows;
    }

    QTemporaryDir folder_;
};

// Seven rows: eng-ces's two 10th records fold into one row whose comment joins both parts of
// speech. ces-eng rows store English first, and asi yields one row per sense. The last column is
// Profession: 12 for the [eko] entry, 1 for the rest. /GDP/ goes into both Comment and Key1.
const QStringList ExpectedRows = {
    QStringLiteral("house | dům | podst. | ∅ | ∅ | ∅ | ∅ | 1"),
    QStringLiteral(
        "gross domestic product | hrubý domácí produkt | eko; /GDP/ | ∅ | ∅ | GDP | ∅ | 12"),
    QStringLiteral("10th | desátý | čísl.; příd. | ∅ | ∅ | ∅ | ∅ | 1"),
    QStringLiteral("abate | polevit | slov.; o větru | ∅ | ∅ | ∅ | ∅ | 1"),
    QStringLiteral("- | pomlčka | ∅ | ∅ | ∅ | ∅ | ∅ | 1"),
    QStringLiteral("about | asi | ∅ | ∅ | ∅ | ∅ | ∅ | 1"),
    QStringLiteral("probably | asi | ∅ | ∅ | ∅ | ∅ | ∅ | 1"),
};

}  // namespace

TEST_F(FreedictConversion, WritesTheProfessionalTableTheImportReads) {
    const QString output = PathOf(QStringLiteral("source.db"));

    const TFreedictConversion conversion = ConvertFreedict(WriteSources(), output);

    ASSERT_EQ(conversion.sources.size(), 2);
    // records counts index entries and headwords counts distinct keys: 6 and 5 for eng-ces, 2 and
    // 2 for ces-eng.
    EXPECT_EQ(conversion.sources[0].records, 6);
    EXPECT_EQ(conversion.sources[0].headwords, 5);
    EXPECT_EQ(conversion.sources[1].records, 2);
    EXPECT_EQ(conversion.sources[1].headwords, 2);
    EXPECT_EQ(conversion.rows, 7);
    EXPECT_EQ(conversion.foldedRepeats, 2);  // 10th/desátý, and house/dům from both directions
    EXPECT_EQ(conversion.skippedPairs, 0);
    EXPECT_EQ(ProfessionalRows(output), ExpectedRows);
    EXPECT_TRUE(QFileInfo(output).permission(QFileDevice::ReadOther));  // not a private temporary
}

TEST_F(FreedictConversion, ReadsDataSplitIntoSeveralGzipMembers) {
    const QString output = PathOf(QStringLiteral("source.db"));
    // Data split across three gzip members must give the same rows as a single member.
    ConvertFreedict(WriteSources(3), output);
    EXPECT_EQ(ProfessionalRows(output), ExpectedRows);
}

// Each case spoils one file and expects its Czech text in the error. No file matching source.db*
// may remain afterwards, which also rules out leftovers beside the output. In the last case,
// length "BAAA" is 1×64³ = 262144 bytes, far past the small data.
TEST_F(FreedictConversion, BadInputFailsWithACzechMessageAndLeavesNoFileBehind) {
    struct Case {
        const char *what;
        std::function<void(QList<TFreedictSource> &)> spoil;
        const char *message;
    };
    const QByteArray plainText = "house <n>\ndům\n";
    for (const Case &c : std::initializer_list<Case>{
             {"index missing", [](auto &s) { QFile::remove(s[0].indexPath); }, "nelze otevřít"},
             {"data missing", [](auto &s) { QFile::remove(s[1].dataPath); }, "nelze otevřít"},
             {"data not compressed", [&](auto &s) { WriteBytes(s[0].dataPath, plainText); },
              "nelze rozbalit"},
             {"data cut short",
              [&](auto &s) { WriteBytes(s[0].dataPath, Gzip(plainText).chopped(10)); },
              "nelze rozbalit"},
             {"index line broken", [](auto &s) { WriteBytes(s[0].indexPath, "house\tA\n"); },
              "Chybný řádek 1 v indexu"},
             {"entry beyond the data",
              [](auto &s) { WriteBytes(s[0].indexPath, "house\tA\tBAAA\n"); },
              "Heslo „house“ leží mimo data"},
         }) {
        // Both dictionaries are rewritten on each pass, so the previous case's spoiling does not
        // carry over.
        QList<TFreedictSource> sources = WriteSources();
        c.spoil(sources);
        const QString output = PathOf(QStringLiteral("source.db"));
        try {
            ConvertFreedict(sources, output);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TFreedictError &error) {
            EXPECT_THAT(error.Message().toStdString(), HasSubstr(c.message)) << c.what;
        }
        EXPECT_THAT(QDir(folder_.path()).entryList({QStringLiteral("source.db*")}), ElementsAre())
            << c.what;
    }
}

// The existing file must be byte for byte unchanged after the refusal. A path inside a missing
// folder fails with a write error.
TEST_F(FreedictConversion, NeverReplacesAnExistingFileNorWritesIntoAMissingFolder) {
    const QString existing = PathOf(QStringLiteral("source.db"));
    WriteBytes(existing, "keep me");
    try {
        ConvertFreedict(WriteSources(), existing);
        ADD_FAILURE() << "overwrote an existing file";
    } catch (const TFreedictError &error) {
        EXPECT_THAT(error.Message().toStdString(), HasSubstr("již existuje"));
    }
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));

    try {
        ConvertFreedict(WriteSources(), PathOf(QStringLiteral("missing/source.db")));
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const TFreedictError &error) {
        EXPECT_THAT(error.Message().toStdString(), HasSubstr("nelze zapsat"));
    }
}

// Calls WriteSourceDatabase directly. The rejected second row makes it throw TDatabaseError after
// a good row, and the folder must then hold no files at all: neither the output nor any temporary.
TEST_F(FreedictConversion, AFailedWriteLeavesNeitherTheFileNorItsTemporary) {
    const QString output = PathOf(QStringLiteral("source.db"));
    TSourceRow good;
    good.word1 = QStringLiteral("house");
    good.word2 = QStringLiteral("dům");
    TSourceRow refused = good;
    refused.profession = 17;  // outside the subject fields: the table refuses it

    EXPECT_THROW(WriteSourceDatabase(output, {good, refused}), TDatabaseError);

    EXPECT_THAT(QDir(folder_.path()).entryList(QDir::Files), ElementsAre());
}

// A successful run prints per-source counts and the totals, then exits with 0. Exit code 3 marks a
// failed conversion: an existing output or an unreadable input. Exit code 1 marks wrong usage: a
// missing output or --eng-ces, missing file arguments, a repeated or unknown option, or an extra
// positional argument. None of these may create fresh.db, and --help exits with 0.
TEST_F(FreedictConversion, CliReportsCountsAndTellsUsageAndFailuresApart) {
    const QList<TFreedictSource> s = WriteSources();
    const QString output = PathOf(QStringLiteral("cli.db"));
    const QStringList engCes = {QStringLiteral("--eng-ces"), s[0].indexPath, s[0].dataPath};
    const QStringList cesEng = {QStringLiteral("--ces-eng"), s[1].indexPath, s[1].dataPath};

    const TRun run = RunCli(QStringList{"convert-freedict", output} + engCes + cesEng);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("eng-ces: 6 záznamů, 5 hesel\nces-eng: 2 záznamů, 2 hesel\n"
                                      "Zapsáno 7 dvojic do %1 (sloučená opakování: 2, vynechané "
                                      "dvojice: 0).\n")
                           .arg(output));

    struct Case {
        QStringList args;
        int exitCode;
        const char *stderrHas;
    };
    const QString fresh = PathOf(QStringLiteral("fresh.db"));
    for (const Case &c : std::initializer_list<Case>{
             {QStringList{output} + engCes, 3, "již existuje"},
             {{fresh, "--eng-ces", s[0].indexPath, PathOf("none.dict.dz")}, 3, "nelze otevřít"},
             {{}, 1, "Chybí výstupní soubor"},
             {{fresh}, 1, "Chybí volba --eng-ces"},
             {QStringList{fresh} + cesEng, 1, "Chybí volba --eng-ces"},
             {{fresh, "--eng-ces", s[0].indexPath}, 1, "čeká soubory INDEX a DICT"},
             {QStringList{fresh} + engCes + engCes, 1, "uvedena dvakrát"},
             {QStringList{fresh, "--frobnicate"} + engCes, 1, "Neznámá volba"},
             {QStringList{fresh, PathOf("second.db")} + engCes, 1, "Nesprávný počet"},
         }) {
        const TRun failed = RunCli(QStringList{"convert-freedict"} + c.args);
        EXPECT_EQ(failed.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_THAT(failed.err.toStdString(), HasSubstr(c.stderrHas))
            << c.args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(RunCli({"convert-freedict", "--help"}).exitCode, 0);
}
