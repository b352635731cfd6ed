/*
 * Converts the two FreeDict English–Czech dictionaries installed in dictd's folder into one
 * database. It then checks the counts per source, a few known translations in both directions, and
 * that no stored term holds a mark the import would misread. The test skips itself when any of the
 * four files is missing.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/UDatabase.h"
#include "tests/support/QtPrinters.h"
#include "tools/freedict/UFreedictConversion.h"

using testing::Contains;

namespace {

const QString Folder = QStringLiteral("/usr/share/dictd/");

// Builds the index path and the dictzip data path of one installed dictionary; "freedict-eng-ces"
// gives Folder + "freedict-eng-ces.index" and Folder + "freedict-eng-ces.dict.dz".
TFreedictSource Installed(const QString &name, TFreedictDirection direction) {
    return {Folder + name + QStringLiteral(".index"), Folder + name + QStringLiteral(".dict.dz"),
            direction};
}

// Binds the value as parameter ?1 and collects the first column of every row the statement yields,
// giving an empty list when nothing matches.
QStringList Column(TConnection &connection, const QString &sql, const QString &value) {
    TStatement &select = connection.Prepare(sql);
    select.Bind(1, value);
    QStringList texts;
    while (select.Step()) texts.append(select.Text(0));
    return texts;
}

}  // namespace

// The FreeDict dictionaries of Debian's dict-freedict-eng-ces and dict-freedict-ces-eng.
TEST(FreedictRealData, ConvertsTheInstalledDictionaries) {
    const QList<TFreedictSource> sources = {
        Installed(QStringLiteral("freedict-eng-ces"), TFreedictDirection::EnglishCzech),
        Installed(QStringLiteral("freedict-ces-eng"), TFreedictDirection::CzechEnglish)};
    for (const TFreedictSource &source : sources) {
        // GTEST_SKIP returns from the test body, so the first missing file ends the test before
        // any conversion starts.
        if (!QFile::exists(source.indexPath) || !QFile::exists(source.dataPath)) {
            GTEST_SKIP() << "not installed: " << source.indexPath.toStdString();
        }
    }
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("freedict.db"));

    const TFreedictConversion conversion = ConvertFreedict(sources, output);

    EXPECT_EQ(conversion.sources[0].records, 150004);
    EXPECT_EQ(conversion.sources[0].headwords, 81468);  // "ain\'t" and "ain't" are one
    EXPECT_EQ(conversion.sources[1].records, 488);
    EXPECT_GT(conversion.rows, 140000);

    // Declared after the temporary folder, so it is destroyed first and closes the database before
    // the folder and its file are removed.
    TConnection connection;
    connection.Open(DatabaseUri(output, TOpenMode::ReadOnly));
    // Word1 holds the English term and Word2 the Czech one, so czechOf looks up by English and
    // englishOf by Czech.
    const QString czechOf = QStringLiteral("SELECT Word2 FROM Professional WHERE Word1 = ?1");
    const QString englishOf = QStringLiteral("SELECT Word1 FROM Professional WHERE Word2 = ?1");
    EXPECT_THAT(Column(connection, czechOf, QStringLiteral("house")),
                Contains(QStringLiteral("dům")));
    EXPECT_THAT(Column(connection, czechOf, QStringLiteral("dog")),
                Contains(QStringLiteral("pes")));
    EXPECT_THAT(Column(connection, czechOf, QStringLiteral("gross domestic product")),
                Contains(QStringLiteral("hrubý domácí produkt")));
    EXPECT_THAT(Column(connection, englishOf, QStringLiteral("avšak")),
                Contains(QStringLiteral("however")));
    EXPECT_THAT(Column(connection, englishOf, QStringLiteral("jazyk")),
                Contains(QStringLiteral("language")));
    // Marks the import would misread: ">>" makes a cross-reference; a backslash is an escape
    // the converter failed to undo.
    const QString misread = QStringLiteral(
        "SELECT count(*) FROM Professional WHERE Word1 LIKE '%>>%' OR Word2 LIKE '%>>%' "
        "OR Word1 LIKE '%\\%' OR Word2 LIKE '%\\%'");
    // The C++ "\\" is one backslash in SQL, and SQLite's LIKE has no escape character without an
    // ESCAPE clause, so that pattern matches a literal backslash.
    EXPECT_EQ(connection.QueryValue(misread).toInt(), 0);
}
