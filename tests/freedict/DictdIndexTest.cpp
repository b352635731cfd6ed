/*
 * Tests the dictd index reader. DecodeDictdNumber turns base64 digit strings into offsets and
 * lengths. ParseDictdIndex splits index text into key, offset and length entries, throwing
 * TFreedictError that names the file and line of a bad line.
 */
#include <gmock/gmock.h>

#include "tests/support/QtPrinters.h"
#include "tools/freedict/UDictdIndex.h"
#include "tools/freedict/UFreedictError.h"

using testing::HasSubstr;

// Digits run A–Z, a–z, 0–9, +, / for 0–63, and earlier digits weigh more: "BA" is 1×64+0 = 64,
// "zN" is 51×64+13 = 3277. An empty string, a character outside the alphabet, or more than eight
// digits gives -1.
TEST(DictdIndex, DecodesBase64DigitsMostSignificantFirst) {
    struct Case {
        const char *digits;
        qint64 value;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"A", 0},
             {"B", 1},
             {"a", 26},
             {"0", 52},
             {"+", 62},
             {"/", 63},
             {"BA", 64},
             {"zN", 3277},       // from the real eng-ces index
             {"Os0u", 3853614},  // likewise
             {"////////", (qint64(1) << 48) - 1},
             {"", -1},
             {"A-", -1},
             {"é", -1},
             {"AAAAAAAAA", -1},  // nine digits: more than any offset can need
         }) {
        EXPECT_EQ(DecodeDictdNumber(QString::fromUtf8(c.digits)), c.value) << c.digits;
    }
}

// CRLF endings are accepted and the blank line is skipped, but a line with an empty key is kept.
// "P" = 15 and "K" = 10 give the two lengths checked.
TEST(DictdIndex, ReadsLinesInFileOrderWithEmptyKeysAndCrLf) {
    const QByteArray text = "\tzN\tP\n00databaseinfo\tc\tmW\r\n\nhouse\tBA\tK\n";

    const QList<TDictdIndexEntry> entries = ParseDictdIndex(text, QStringLiteral("x.index"));

    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].key, QString());
    EXPECT_EQ(entries[0].offset, 3277);
    EXPECT_EQ(entries[0].length, 15);
    EXPECT_TRUE(IsDictdInfoKey(entries[1].key));
    EXPECT_EQ(entries[2].key, QStringLiteral("house"));
    EXPECT_EQ(entries[2].offset, 64);
    EXPECT_EQ(entries[2].length, 10);
    EXPECT_FALSE(IsDictdInfoKey(entries[2].key));
}

TEST(DictdIndex, RefusesMalformedLinesNamingFileAndLine) {
    for (const char *badLine : {"house\tBA", "house\tBA\tK\tK", "house\tB*\tK", "house\tBA\t"}) {
        const QByteArray text = QByteArray("good\tA\tB\n") + badLine + "\n";
        try {
            ParseDictdIndex(text, QStringLiteral("x.index"));
            ADD_FAILURE() << "accepted: " << badLine;
        } catch (const TFreedictError &error) {
            EXPECT_THAT(error.Message().toStdString(), HasSubstr("řádek 2 v indexu x.index"));
        }
    }
}
