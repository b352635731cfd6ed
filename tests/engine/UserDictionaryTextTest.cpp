/*
 * Checks the user dictionary text format and its encodings. ParseUserDictionaryText splits text
 * into rows of cells, UserDictionaryLine writes a row so that it parses back the same, and
 * TUserDictionaryRow::Pair reads the cells as pair values. EncodeText and DecodeText convert
 * between QString and file bytes in UTF-8 or Windows-1250. Split keeps only the first cells of
 * each parsed row, so a case compares just the columns it is about.
 */
#include <gmock/gmock.h>

#include <QStringList>

#include "engine/UTextEncoding.h"
#include "engine/UUserDictionaryFile.h"
#include "tests/support/QtPrinters.h"

namespace {

// The first fields of each row, as far as the case cares.
std::vector<QStringList> Split(const QString &text, int fields) {
    std::vector<QStringList> rows;
    for (const TUserDictionaryRow &row : ParseUserDictionaryText(text)) {
        QStringList cells;
        // A short line is padded, so the cells asked for exist; the eighth, the field, defaults to
        // "0".
        for (int i = 0; i < fields; ++i) cells << row.Cells()[static_cast<size_t>(i)];
        rows.push_back(cells);
    }
    return rows;
}

TEST(UserDictionaryText, SplitsLinesAndFieldsByTheFileRules) {
    struct Case {
        const char *name;
        QString text;
        int fields;
        std::vector<QStringList> rows;
    };
    // CR LF, LF or CR each end a line, but LF then CR is two ends, and a trailing end adds an
    // empty row. Leading spaces of a field are skipped and trailing ones kept. A quoted field may
    // hold tabs, line ends and doubled quotes; a quote not followed by a tab or spaces stays in
    // the text, and a missing closing quote runs to the end.
    for (const Case &c : std::initializer_list<Case>{
             {"empty file", "", 2, {}},
             {"one line without end", "a\tb", 2, {{"a", "b"}}},
             {"every line end", "a\r\nb\nc\rd", 1, {{"a"}, {"b"}, {"c"}, {"d"}}},
             {"trailing line end adds an empty row", "a\tb\r\n", 2, {{"a", "b"}, {"", ""}}},
             {"empty line", "a\r\n\r\nb", 1, {{"a"}, {""}, {"b"}}},
             {"LF CR is two line ends", "a\n\rb", 1, {{"a"}, {""}, {"b"}}},
             {"leading spaces skipped, others kept", "  a b  \t c", 2, {{"a b  ", "c"}}},
             {"quoted tab and line end", "\"a\tb\r\nc\"\td", 2, {{"a\tb\r\nc", "d"}}},
             {"doubled quotes", "\"say \"\"hi\"\"\"\tx", 2, {{"say \"hi\"", "x"}}},
             {"spaces after closing quote dropped", "\"a\"   \tb", 2, {{"a", "b"}}},
             {"quote not closing runs on", "\"a\" b\"c\"\td", 2, {{"a\" b\"c", "d"}}},
             {"quote inside unquoted field", "a\"b\tc", 2, {{"a\"b", "c"}}},
             {"unclosed quote runs to the end", "\"a\tb", 2, {{"a\tb", ""}}},
             {"short line", "a", 8, {{"a", "", "", "", "", "", "", "0"}}},
             {"extra fields ignored",
              "1\t2\t3\t4\t5\t6\t7\t8\t9\t10",
              8,
              {{"1", "2", "3", "4", "5", "6", "7", "8"}}},
         }) {
        EXPECT_EQ(Split(c.text, c.fields), c.rows) << c.name;
    }
}

TEST(UserDictionaryText, SubjectFieldFrom0To15ElseGeneral) {
    // A field cell from 0 to 15 is taken as it is; anything else, an empty or non-number cell
    // included, gives 0.
    for (const auto &[cell, field] : std::initializer_list<std::pair<const char *, int>>{
             {"3", 3}, {"0", 0}, {"15", 15}, {"16", 0}, {"-1", 0}, {"abc", 0}, {"", 0}}) {
        TUserDictionaryRow row;
        row.SetCell(TUserColumn::Field, QString::fromUtf8(cell));
        EXPECT_EQ(row.Pair().field, field) << cell;
    }
    TUserDictionaryRow row =
        ParseUserDictionaryText(QStringLiteral("a\tb\tc\td\te\tf\tg\t7")).at(0);
    const TPairValues pair = row.Pair();
    // The eight columns map in order: lang1, lang2, comment, article1, article2, key1, key2,
    // field.
    EXPECT_EQ((QStringList{pair.lang1, pair.lang2, pair.comment, pair.article1, pair.article2,
                           pair.key1, pair.key2, QString::number(pair.field)}),
              QStringLiteral("a b c d e f g 7").split(QLatin1Char(' ')));
}

TEST(UserDictionaryText, WrittenLinesSplitBackToTheSameFields) {
    struct Case {
        QString value;
        bool quoted;
    };
    // A value is quoted when it holds a tab, CR or LF, or starts with a quote, a space or U+FEFF;
    // inner quotes and trailing spaces alone do not need it.
    for (const Case &c : std::initializer_list<Case>{
             {"plain text", false},
             {"inner \"quote\"", false},
             {"trailing space ", false},
             {"", false},
             {"tab\there", true},
             {"line\r\nend", true},
             {"lone\rcr", true},
             {"\"leading quote", true},
             {" leading space", true},
             {QStringLiteral("\uFEFFmark"), true},
         }) {
        TUserDictionaryRow row;
        row.SetCell(TUserColumn::Lang1, c.value);
        row.SetCell(TUserColumn::Comment, c.value);
        const QString line = UserDictionaryLine(row);
        EXPECT_EQ(line.startsWith(QLatin1Char('"')), c.quoted) << c.value.toStdString();
        const std::vector<TUserDictionaryRow> back = ParseUserDictionaryText(line);
        ASSERT_EQ(back.size(), 1u) << c.value.toStdString();
        // Every cell must come back equal, not only the two that were set.
        EXPECT_EQ(back[0].Cells(), row.Cells()) << c.value.toStdString();
    }
}

TEST(TextEncoding, Utf8IsRealUtf8BothWays) {
    const QString astral = QStringLiteral("a😀");
    EXPECT_EQ(EncodeText(astral, TTextEncoding::Utf8), QByteArray("a\xF0\x9F\x98\x80"));
    EXPECT_EQ(DecodeText(QByteArray("a\xF0\x9F\x98\x80"), TTextEncoding::Utf8), astral);
    // A leading mark is dropped when decoding; only the first one is.
    EXPECT_EQ(DecodeText(QByteArray("\xEF\xBB\xBFx"), TTextEncoding::Utf8), QStringLiteral("x"));
    // Only the first mark is the file's; a second one is text.
    EXPECT_EQ(DecodeText(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"), TTextEncoding::Utf8),
              QStringLiteral("\uFEFFx"));
    // A sequence cut off at the end decodes to U+FFFD instead of being dropped.
    EXPECT_EQ(DecodeText(QByteArray("a\xC3"), TTextEncoding::Utf8), QStringLiteral("a\uFFFD"));
}

TEST(TextEncoding, Windows1250HoldsCzechAndWritesQuestionMarksForTheRest) {
    const QString czech = QStringLiteral("Žluťoučký kůň");
    // These bytes must come out of EncodeText and go back to the same text through DecodeText.
    const QByteArray bytes("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");
    EXPECT_EQ(EncodeText(czech, TTextEncoding::Windows1250), bytes);
    EXPECT_EQ(DecodeText(bytes, TTextEncoding::Windows1250), czech);
    // Each character 1250 cannot hold becomes one "?", the emoji too, though it is two UTF-16
    // units.
    EXPECT_EQ(EncodeText(QStringLiteral("дом 😀!"), TTextEncoding::Windows1250),
              QByteArray("??? ?!"));
    EXPECT_EQ(EncodeText(QString(), TTextEncoding::Windows1250), QByteArray());
}

}  // namespace
