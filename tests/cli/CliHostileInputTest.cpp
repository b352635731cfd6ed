/*
 * Drives the command-line program through RunCli with a table of hostile texts, such as quotes,
 * SQL fragments, wildcards, line breaks, blanks, overlong or astral text, combining marks, NUL and
 * lone surrogates, and checks add, update, import-user, export and lookup against them. Each check
 * snapshots the dictionary with SnapshotOf before and after a run and compares schema, pair rows
 * and term and keyword tables, so a command may change only what it was asked to. FateOf predicts
 * from the text alone whether it is stored or refused, and the expected exit code and message
 * follow from that fate. Files are written through FileField and LooseUtf8 or the Windows-1250
 * encoder, and ReadBack and InWindows1250 give what reading those bytes back should yield.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/UDatabase.h"
#include "engine/UPairTexts.h"
#include "engine/UTextEncoding.h"
#include "tests/support/TCliRun.h"
#include "tests/support/TTestDictionary.h"

using namespace std::string_view_literals;
using testing::HasSubstr;

namespace {

// How a text can reach the program. Arguments are C strings decoded from the locale: no NUL
// passes, and a lone surrogate would arrive as whatever the test's encoder made of it. Those
// texts go through a user dictionary file whose bytes the test writes itself.
enum class TRoute {
    // Texts that can go as command-line arguments as well as inside a file.
    Anywhere,
    File,      // NUL: in either encoding
    Utf8File,  // lone surrogates: only as three-byte forms that are not UTF-8
};

// One case: a label for failure messages, the text itself, and the route that decides which tests
// may feed it.
struct THostileText {
    const char *name;
    QString text;
    TRoute route;
};

// Takes the UTF-16 units verbatim, length included, so embedded NUL and unpaired surrogates
// survive: u"a\0b"sv gives three units, where a plain u"a\0b" pointer would stop after "a".
QString Text(std::u16string_view units) {
    return QString(reinterpret_cast<const QChar *>(units.data()),
                   static_cast<qsizetype>(units.size()));
}

// Built once and shared by every test; StoreEveryText writes its rows in this order, so the IDs of
// the stored pairs follow it. "255 astral characters" is 510 UTF-16 units but 255 code points, so
// FateOf lets it through, while "10,000 characters" is TooLong.
const std::vector<THostileText> &HostileTexts() {
    static const std::vector<THostileText> texts{
        {"apostrophe", Text(u"it's"), TRoute::Anywhere},
        {"double quotes inside", Text(uR"(say "hi" twice)"), TRoute::Anywhere},
        {"SQL that ends the statement", Text(u"'; DROP TABLE Term1; --"), TRoute::Anywhere},
        {"SQL that is always true, leading quote", Text(uR"(" OR 1=1 --)"), TRoute::Anywhere},
        {"LIKE wildcards", Text(u"50%_off"), TRoute::Anywhere},
        {"backslashes", Text(uR"(C:\new\table \\ \')"), TRoute::Anywhere},
        {"pattern characters", Text(u"a*b?c[d]+e"), TRoute::Anywhere},
        {"line breaks", Text(u"one\ntwo\r\nthree\rfour"), TRoute::Anywhere},
        {"spaces only", Text(u"   "), TRoute::Anywhere},
        {"tab only", Text(u"\t"), TRoute::Anywhere},
        {"empty", QString(), TRoute::Anywhere},
        {"10,000 characters", QString(10000, u'x'), TRoute::Anywhere},
        {"255 astral characters", Text(u"\U0001F600").repeated(255), TRoute::Anywhere},
        {"right-to-left mark", Text(u"abc\u200Fdef"), TRoute::Anywhere},
        {"right-to-left override", Text(u"\u202Egnp.exe"), TRoute::Anywhere},
        {"combining acute, not composed", Text(u"e\u0301"), TRoute::Anywhere},
        {"stack of combining marks",
         Text(u"a\u0300\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u0309\u030A\u030B\u030C"
              u"\u0323\u0324\u0325\u0326\u0327\u0328\u0329\u032A"),
         TRoute::Anywhere},
        {"astral emoji", Text(u"\U0001F600"), TRoute::Anywhere},
        {"zero-width joiner, flag and skin tone emoji",
         Text(u"\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1E8\U0001F1FF "
              u"\U0001F44D\U0001F3FD"),
         TRoute::Anywhere},
        {"lone cross-reference mark", Text(u">>"), TRoute::Anywhere},
        {"byte-order mark first", Text(u"\uFEFFbom"), TRoute::Anywhere},
        {"Czech letters", Text(u"Příliš žluťoučký kůň úpěl ďábelské ódy"), TRoute::Anywhere},
        {"NUL", Text(u"a\0b"sv), TRoute::File},
        {"lone high surrogate", Text(u"a") + QChar(0xD800) + u'b', TRoute::Utf8File},
        {"lone low surrogate", Text(u"a") + QChar(0xDC00) + u'z', TRoute::Utf8File},
    };
    return texts;
}

// What the dictionary's rules make of a term.
enum class TFate { Stored, Empty, TooLong, HasNul };

// Checks run in this order, so "a\0b" is HasNul rather than Stored and the empty text never
// reaches the length test. Length counts code points, not UTF-16 units. Nothing is trimmed, so "
// " and "\t" are expected to be stored exactly as written.
TFate FateOf(const QString &term) {
    if (term.isEmpty()) return TFate::Empty;
    if (term.contains(QChar(u'\0'))) return TFate::HasNul;
    if (term.toUcs4().size() > 255) return TFate::TooLong;
    return TFate::Stored;
}

// Gives "name / what", e.g. "apostrophe / add", to which the tests append the command's stderr.
std::string Where(const THostileText &hostile, const QString &what) {
    return hostile.name + (" / " + what.toStdString());
}

// The bytes a careless writer leaves: UTF-8, with each lone surrogate in its three-byte form.
QByteArray LooseUtf8(const QString &text) {
    // Walks UTF-16 units; a valid pair is encoded together as one four-byte UTF-8 character, and
    // every other non-surrogate unit goes through toUtf8 on its own.
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // The i++ inside mid also consumes the low surrogate, so the loop's ++i moves past the
        // whole pair.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += text.mid(i++, 2).toUtf8();
        } else if (QChar::isSurrogate(unit)) {
            // A lone unit is encoded by hand in the three-byte pattern: 0xD800 gives 0xED, 0xA0,
            // 0x80.
            bytes += static_cast<char>(0xE0 | unit >> 12);
            bytes += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            bytes += text.mid(i, 1).toUtf8();
        }
    }
    return bytes;
}

// What reading LooseUtf8 gives: each byte that is not text becomes U+FFFD.
QString ReadBack(const QString &text) {
    // Mirrors LooseUtf8 unit by unit: each lone surrogate wrote three bytes, so three U+FFFD are
    // expected in its place, and "a", U+D800, "b" reads back as "a", three U+FFFD, "b". Pairs and
    // ordinary units pass through unchanged.
    QString read;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            read += text.mid(i++, 2);
        } else {
            read += text[i].isSurrogate() ? QString(3, QChar::ReplacementCharacter) : text[i];
        }
    }
    return read;
}

// What Windows-1250 writes: its own characters, and "?" for every other one.
QString InWindows1250(const QString &text) {
    // Decodes the 128 bytes 0x80 to 0xFF once, giving the non-ASCII characters the code page can
    // write.
    static const QString upperHalf = [] {
        QByteArray bytes;
        for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
        return DecodeText(bytes, TTextEncoding::Windows1250);
    }();
    QString written;
    for (const char32_t c : text.toUcs4()) {
        // The c <= 0xFFFF guard keeps QChar(c) from narrowing an astral code point; those, like
        // U+1F600, become a single "?" per code point, while a letter such as "ř" found in
        // upperHalf is kept.
        const bool own = c < 0x80 || (c <= 0xFFFF && upperHalf.contains(QChar(c)));
        written += own ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
    }
    return written;
}

// A field of the user dictionary file, quoted as the format asks.
QString FileField(const QString &text) {
    // Quotes when the text starts with a double quote, a space or U+FEFF, or holds a tab, CR or
    // LF; the empty text is left unquoted. Example: `" OR 1=1 --` becomes `""" OR 1=1 --"` after
    // the inner quote is doubled and the whole is wrapped.
    const bool quoted = !text.isEmpty() && (text.front() == u'"' || text.front() == u' ' ||
                                            text.front() == QChar(0xFEFF) || text.contains(u'\t') ||
                                            text.contains(u'\r') || text.contains(u'\n'));
    if (!quoted) return text;
    QString inner = text;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// One Translation row as SnapshotOf reads it. The defaulted == compares the id too, which is why
// WithoutIds zeroes it where rows from different dictionaries are compared.
struct TPairRow {
    qint64 id;
    QString text1;
    QString text2;
    // Reference, field, comment, articles and keys.
    QString rest;
    bool operator==(const TPairRow &) const = default;
};

// A failure shows line breaks, marks and invisible characters as code points.
QString Visible(const QString &text) {
    QString shown;
    for (const char32_t c : text.left(60).toUcs4()) {
        const bool plain = c >= 0x20 && c < 0x7F && c != u'\\';
        shown += plain ? QString(QChar(c)) : QStringLiteral("\\u{%1}").arg(c, 0, 16);
    }
    return text.size() > 60 ? shown + QStringLiteral("...") : shown;
}

// Found by googletest through argument-dependent lookup, so failing comparisons of TPairRow
// vectors print readable rows instead of raw bytes.
void PrintTo(const TPairRow &row, std::ostream *os) {
    *os << "\n  " << row.id << " [" << Visible(row.text1).toStdString() << "] ["
        << Visible(row.text2).toStdString() << "] " << row.rest.toStdString();
}

// What a command may change only where it was asked to.
struct TSnapshot {
    // Every row of sqlite_schema, so a new or altered table, index or trigger also counts as a
    // change.
    QStringList schema;
    std::vector<TPairRow> pairs;
    // Both term tables and both keyword tables.
    QStringList terms;
};

// The text as its bytes say: QString::fromUtf8, and so TStatement::Text, drops a leading
// U+FEFF.
QString StoredText(const TStatement &select, int column) {
    // The callers cast the column to BLOB, so these are the stored bytes, not a value SQLite
    // converted.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(select.Value(column).toByteArray());
}

// Flattens each result row into one '|'-joined string, so whole tables compare as QStringLists.
QStringList Rows(TConnection &connection, const QString &sql) {
    QStringList rows;
    TStatement &select = connection.Prepare(sql);
    while (select.Step()) {
        QStringList fields;
        for (int i = 0; i < select.ColumnCount(); ++i) fields << select.Text(i);
        rows << fields.join(u'|');
    }
    return rows;
}

TSnapshot SnapshotOf(const QString &path) {
    TConnection connection;
    // Opened read-only, so taking a snapshot cannot itself change the file.
    connection.Open(DatabaseUri(path, TOpenMode::ReadOnly));
    TSnapshot snapshot;
    snapshot.schema =
        Rows(connection, QStringLiteral("SELECT type, name, sql FROM sqlite_schema ORDER BY name"));
    // The pair texts come from the PairTexts SQL expressions cast to BLOB for StoredText. The
    // remaining columns are joined with '|', and quote() keeps NULL apart from an empty string in
    // comment, articles and keys.
    TStatement &pairs = connection.Prepare(
        QStringLiteral("SELECT T.ID, CAST(%1 AS BLOB), CAST(%2 AS BLOB), "
                       "T.Reference || '|' || T.Profession || '|' || quote(T.Comment) || '|' || "
                       "quote(T.Article1) || '|' || quote(T.Article2) || '|' || quote(T.Key1) || "
                       "'|' || quote(T.Key2) FROM Translation AS T ORDER BY T.ID")
            .arg(QLatin1String(PairTexts::Text1Sql), QLatin1String(PairTexts::Text2Sql)));
    while (pairs.Step()) {
        snapshot.pairs.push_back(
            {pairs.Int(0), StoredText(pairs, 1), StoredText(pairs, 2), pairs.Text(3)});
    }
    // Term tables are read as hex(Term) so exact bytes are compared; the leading 1 to 4 tags the
    // table, and ORDER BY 1, 2, 3 makes the order independent of how rows are stored.
    snapshot.terms =
        Rows(connection, QStringLiteral("SELECT 1, ID, hex(Term) FROM Term1 "
                                        "UNION ALL SELECT 2, ID, hex(Term) FROM Term2 "
                                        "UNION ALL SELECT 3, Keyword, Term FROM Keyword1 "
                                        "UNION ALL SELECT 4, Keyword, Term FROM Keyword2 "
                                        "ORDER BY 1, 2, 3"));
    return snapshot;
}

// The decoded terms of one table, BOM kept; the lookup test uses it to know whether a text is
// present in the table its direction searches.
QSet<QString> TermsOf(const QString &path, const char *table) {
    TConnection connection;
    connection.Open(DatabaseUri(path, TOpenMode::ReadOnly));
    QSet<QString> terms;
    TStatement &select =
        connection.Prepare(QStringLiteral("SELECT CAST(Term AS BLOB) FROM ") + table);
    while (select.Step()) terms.insert(StoredText(select, 0));
    return terms;
}

// EXPECT rather than ASSERT, so all three differences are reported in one run.
void ExpectUnchanged(const TSnapshot &before, const TSnapshot &after, const std::string &where) {
    EXPECT_EQ(after.schema, before.schema) << where;
    EXPECT_EQ(after.pairs, before.pairs) << where;
    EXPECT_EQ(after.terms, before.terms) << where;
}

// The pairs before, untouched, and one new pair last with these texts.
void ExpectNewPair(const TSnapshot &before, const TSnapshot &after, const QString &text1,
                   const QString &text2, const std::string &where) {
    // The size is asserted first because the slice to end() - 1 and back() need exactly one extra
    // row; ORDER BY T.ID puts the new pair last. Only its two texts are checked, not its other
    // columns.
    EXPECT_EQ(after.schema, before.schema) << where;
    ASSERT_EQ(after.pairs.size(), before.pairs.size() + 1) << where;
    EXPECT_EQ(std::vector(after.pairs.begin(), after.pairs.end() - 1), before.pairs) << where;
    EXPECT_EQ(after.pairs.back().text1, text1) << where;
    EXPECT_EQ(after.pairs.back().text2, text2) << where;
}

// Takes the vector by value and returns it with every id zeroed, so pairs compare by content
// alone.
std::vector<TPairRow> WithoutIds(std::vector<TPairRow> pairs) {
    for (TPairRow &pair : pairs) pair.id = 0;
    return pairs;
}

// Two pairs that no hostile text may touch, both in the user dictionary that export writes.
class CliHostileInputTest : public testing::Test {
protected:
    // folder_ is declared before path_, so the temporary folder exists by the time NewDictionary
    // builds a path inside it.
    CliHostileInputTest() : path_(NewDictionary(QStringLiteral("hostile.tvd"))) {}

    // Two base pairs; the update test relies on the next add getting ID 3. EXPECT is used because
    // ASSERT cannot be used in a constructor.
    QString NewDictionary(const QString &name) {
        const QString path = folder_.filePath(name);
        EXPECT_EQ(RunCli({"create", path, "--pair", "0"}).exitCode, 0);
        EXPECT_EQ(RunCli({"add", path, "--l1", "dog", "--l2", "pes"}).exitCode, 0);
        EXPECT_EQ(RunCli({"add", path, "--l1", "hot dog", "--l2", "párek v rohlíku"}).exitCode, 0);
        return path;
    }

    // Overwrites any file of that name, so tests can reuse "row.txt"; the QFile closes when it
    // goes out of scope, so the bytes are on disk before the caller runs the command.
    QString WriteFile(const QString &name, const QByteArray &bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Every text the rules let in, as both terms of a pair, from one UTF-8 file: a file keeps
    // what arguments may not carry.
    void StoreEveryText() {
        // Only Stored texts become rows, each text used as both terms; NUL, empty and the
        // 10,000-character text are left out. Rows are joined by CRLF with no final line break and
        // written with LooseUtf8, so the lone surrogates reach the file.
        QStringList rows;
        for (const THostileText &hostile : HostileTexts()) {
            if (FateOf(hostile.text) != TFate::Stored) continue;
            rows << FileField(hostile.text) + u'\t' + FileField(hostile.text);
        }
        const QString file =
            WriteFile(QStringLiteral("every.txt"), LooseUtf8(rows.join(QStringLiteral("\r\n"))));
        const TRun run = RunCli({"import-user", path_, file});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out,
                  QStringLiteral("Celkem: %1\nDuplicity: 0\nPřidáno: %1\n").arg(rows.size()));
    }

    QTemporaryDir folder_;
    QString path_;
};

// What add and update do with a text they cannot store: say why, exit 3 and change nothing.
void ExpectRefusal(TFate fate, const TRun &run, const TSnapshot &before, const TSnapshot &after,
                   const std::string &where) {
    // Through arguments only Empty and TooLong can be refused: NUL texts travel by file only, and
    // a Stored text should not be refused, so both are reported as failures here.
    if (fate == TFate::HasNul || fate == TFate::Stored) {
        ADD_FAILURE() << where << ": no refusal for such a text through arguments";
        return;
    }
    // The empty text is refused with the program's own message, an overlong one by the database's
    // CHECK constraint.
    const char *reason =
        fate == TFate::Empty ? "Prázdný výraz nelze uložit!" : "CHECK constraint failed";
    EXPECT_EQ(run.exitCode, 3) << where;
    EXPECT_THAT(run.err.toStdString(), HasSubstr(reason)) << where;
    ExpectUnchanged(before, after, where);
}

// Every text that can be an argument is added as both terms. Stored texts must come back byte for
// byte, with the new ID on stdout; empty and overlong texts must be refused with exit 3 and no
// change.
TEST_F(CliHostileInputTest, AddStoresTheTextExactlyOrRefusesIt) {
    for (const THostileText &hostile : HostileTexts()) {
        if (hostile.route != TRoute::Anywhere) continue;
        const TSnapshot before = SnapshotOf(path_);

        const TRun run = RunCli({"add", path_, "--l1", hostile.text, "--l2", hostile.text});

        const std::string where = Where(hostile, "add") + ": " + run.err.toStdString();
        const TSnapshot after = SnapshotOf(path_);
        switch (FateOf(hostile.text)) {
            case TFate::Stored:
                EXPECT_EQ(run.exitCode, 0) << where;
                ExpectNewPair(before, after, hostile.text, hostile.text, where);
                // ExpectNewPair's ASSERT returns only from that helper, so this guard keeps back()
                // from running on an empty vector.
                if (!after.pairs.empty()) {
                    EXPECT_EQ(run.out, QString::number(after.pairs.back().id) + u'\n') << where;
                }
                // The stored terms are found again as written.
                EXPECT_EQ(
                    RunCli({"add", path_, "--l1", hostile.text, "--l2", hostile.text}).exitCode, 4)
                    << where;
                // A second add of the same texts must end with exit 4 and leave the file as the
                // first add left it, which shows the stored terms are found again.
                ExpectUnchanged(after, SnapshotOf(path_), where + " again");
                break;
            default:
                ExpectRefusal(FateOf(hostile.text), run, before, after, where);
        }
    }
}

TEST_F(CliHostileInputTest, UpdateStoresTheTextExactlyOrRefusesIt) {
    // Pair 3 is the one target, so each iteration overwrites the text the previous one stored
    // there.
    ASSERT_EQ(RunCli({"add", path_, "--l1", "target", "--l2", "cíl"}).out, QStringLiteral("3\n"));
    for (const THostileText &hostile : HostileTexts()) {
        if (hostile.route != TRoute::Anywhere) continue;
        const TSnapshot before = SnapshotOf(path_);

        const TRun run = RunCli({"update", path_, "3", "--l1", hostile.text, "--l2", hostile.text});

        const std::string where = Where(hostile, "update") + ": " + run.err.toStdString();
        const TSnapshot after = SnapshotOf(path_);
        switch (FateOf(hostile.text)) {
            case TFate::Stored: {
                EXPECT_EQ(run.exitCode, 0) << where;
                EXPECT_EQ(after.schema, before.schema) << where;
                // Only the texts of the last row may change; its reference, field, comment,
                // articles and keys must survive the update.
                std::vector<TPairRow> expected = before.pairs;
                expected.back().text1 = hostile.text;
                expected.back().text2 = hostile.text;
                EXPECT_EQ(after.pairs, expected) << where;
                break;
            }
            default:
                ExpectRefusal(FateOf(hostile.text), run, before, after, where);
        }
    }
}

// Each encoding gets its own dictionary, so duplicates from one cannot affect the other.
TEST_F(CliHostileInputTest, ImportUserStoresTheTextExactlyOrEndsWithTheRowsLine) {
    struct TEncoding {
        const char *name;
        TTextEncoding encoding;
    };
    for (const TEncoding &encoding : {TEncoding{"utf-8", TTextEncoding::Utf8},
                                      TEncoding{"windows-1250", TTextEncoding::Windows1250}}) {
        const QString dictionary = NewDictionary(QString::fromLatin1(encoding.name) + ".tvd");
        for (const THostileText &hostile : HostileTexts()) {
            const bool utf8 = encoding.encoding == TTextEncoding::Utf8;
            // UTF-8 takes every text, NUL and lone surrogates included; Windows-1250 takes only
            // texts it writes exactly and that do not need the Utf8File route, so the Czech
            // letters fit while any emoji is skipped.
            const bool fits = utf8 || (hostile.route != TRoute::Utf8File &&
                                       InWindows1250(hostile.text) == hostile.text);
            if (!fits) continue;
            const QString row = FileField(hostile.text) + u'\t' + FileField(hostile.text);
            const QString file =
                WriteFile(QStringLiteral("row.txt"),
                          utf8 ? LooseUtf8(row) : EncodeText(row, TTextEncoding::Windows1250));
            const TSnapshot before = SnapshotOf(dictionary);

            const TRun run = RunCli({"import-user", dictionary, file, "--encoding", encoding.name});

            const std::string where =
                Where(hostile, QStringLiteral("import-user ") + encoding.name) + ": " +
                run.err.toStdString();
            const TSnapshot after = SnapshotOf(dictionary);
            switch (FateOf(hostile.text)) {
                case TFate::Stored:
                    EXPECT_EQ(run.exitCode, 0) << where;
                    EXPECT_EQ(run.out, QStringLiteral("Celkem: 1\nDuplicity: 0\nPřidáno: 1\n"))
                        << where;
                    // For Windows-1250 texts ReadBack changes nothing, as those texts hold no
                    // surrogates.
                    ExpectNewPair(before, after, ReadBack(hostile.text), ReadBack(hostile.text),
                                  where);
                    // The stored terms are found again as written.
                    EXPECT_EQ(
                        RunCli({"import-user", dictionary, file, "--encoding", encoding.name}).out,
                        QStringLiteral("Celkem: 1\nDuplicity: 1\nPřidáno: 0\n"))
                        << where;
                    ExpectUnchanged(after, SnapshotOf(dictionary), where + " again");
                    break;
                // An empty text is written as a lone tab; the row is counted but nothing is added,
                // and the run still exits 0.
                case TFate::Empty:
                    EXPECT_EQ(run.exitCode, 0) << where;
                    EXPECT_EQ(run.out, QStringLiteral("Celkem: 1\nDuplicity: 0\nPřidáno: 0\n"))
                        << where;
                    ExpectUnchanged(before, after, where);
                    break;
                case TFate::TooLong:
                case TFate::HasNul:
                    // NUL and overlong texts stop the import with exit 3 and an error naming row
                    // 1, while the counts line still reports one row read and none added.
                    EXPECT_EQ(run.exitCode, 3) << where;
                    EXPECT_THAT(run.err.toStdString(), HasSubstr("Řádek 1 souboru nelze uložit: "))
                        << where;
                    EXPECT_THAT(run.err.toStdString(),
                                HasSubstr(FateOf(hostile.text) == TFate::HasNul
                                              ? "Text nesmí obsahovat znak NUL (U+0000)."
                                              : "CHECK constraint failed"))
                        << where;
                    EXPECT_EQ(run.out, QStringLiteral("Celkem: 1\nDuplicity: 0\nPřidáno: 0\n"))
                        << where;
                    ExpectUnchanged(before, after, where);
                    break;
            }
        }
    }
}

// NUL is refused in every column, not in the terms only, and not taken for a duplicate.
TEST_F(CliHostileInputTest, ImportedRowWithNulInAnyOtherColumnEndsTheImport) {
    // Index is the position in the tab-separated row; the first two fields are the terms "nul" and
    // "nula".
    struct TColumn {
        const char *name;
        int index;
    };
    for (const TColumn &column : {TColumn{"comment", 2}, TColumn{"article1", 3},
                                  TColumn{"article2", 4}, TColumn{"key1", 5}, TColumn{"key2", 6}}) {
        QStringList fields{"nul", "nula", "", "", "", "", "", "0"};
        // The "sv" length keeps both units, "n" and NUL, and toUtf8 writes the NUL byte into the
        // file.
        fields[column.index] = Text(u"n\0"sv);
        const QString file = WriteFile(QStringLiteral("row.txt"), fields.join(u'\t').toUtf8());
        const TSnapshot before = SnapshotOf(path_);

        const TRun run = RunCli({"import-user", path_, file});

        EXPECT_EQ(run.exitCode, 3) << column.name;
        EXPECT_THAT(run.err.toStdString(),
                    HasSubstr("Řádek 1 souboru nelze uložit: Text nesmí obsahovat znak NUL"))
            << column.name;
        EXPECT_EQ(run.out, QStringLiteral("Celkem: 1\nDuplicity: 0\nPřidáno: 0\n")) << column.name;
        ExpectUnchanged(before, SnapshotOf(path_), column.name);
    }
}

// What export writes, import-user reads back into an empty dictionary as the same pairs;
// Windows-1250 writes "?" for what it has no byte for.
TEST_F(CliHostileInputTest, ExportedTextsImportBackAsTheyWere) {
    // StoreEveryText fills path_ with every storable text; the asserted size above two shows rows
    // were added beyond the two base pairs.
    StoreEveryText();
    const std::vector<TPairRow> stored = WithoutIds(SnapshotOf(path_).pairs);
    ASSERT_GT(stored.size(), 2u);
    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Windows1250}) {
        const QString name = encoding == TTextEncoding::Utf8 ? QStringLiteral("utf-8")
                                                             : QStringLiteral("windows-1250");
        const QString file = folder_.filePath(name + QStringLiteral(".txt"));
        const TRun exported = RunCli({"export", path_, file, "--encoding", name});
        EXPECT_EQ(exported.exitCode, 0) << name.toStdString() << exported.err.toStdString();

        const QString other = folder_.filePath(name + QStringLiteral(".tvd"));
        // A fresh dictionary for each encoding, without base pairs, so every pair read back came
        // from the exported file.
        ASSERT_EQ(RunCli({"create", other, "--pair", "0"}).exitCode, 0);
        const TRun imported = RunCli({"import-user", other, file, "--encoding", name});
        EXPECT_EQ(imported.exitCode, 0) << name.toStdString() << imported.err.toStdString();

        std::vector<TPairRow> expected;
        // The expected list keeps export order and the first of any pairs the code page makes
        // identical, as the import skips later duplicates.
        for (TPairRow pair : stored) {
            if (encoding == TTextEncoding::Windows1250) {
                pair.text1 = InWindows1250(pair.text1);
                pair.text2 = InWindows1250(pair.text2);
            }
            // Texts that the code page makes alike come back as one pair.
            if (std::find(expected.begin(), expected.end(), pair) == expected.end()) {
                expected.push_back(pair);
            }
        }
        const std::vector<TPairRow> back = WithoutIds(SnapshotOf(other).pairs);
        ASSERT_EQ(back.size(), expected.size()) << name.toStdString();
        // Compared element by element, so each differing pair is reported on its own through
        // PrintTo.
        for (size_t i = 0; i < back.size(); ++i)
            EXPECT_EQ(back[i], expected[i]) << name.toStdString();
    }
}

// Only the "text" of each top-level node; nested nodes are not looked at.
QStringList TopTexts(const QJsonArray &nodes) {
    QStringList texts;
    for (const QJsonValue &node : nodes) texts << node[QStringLiteral("text")].toString();
    return texts;
}

// Every kind, word root and direction, as text and as JSON, on a dictionary that holds every
// text that could be stored: no run fails or writes, and the text comes back as it went in.
// What went wrong is gathered per text, so that one fault reads as one list.
TEST_F(CliHostileInputTest, LookupEndsReadOnlyAndCarriesTheTextIntact) {
    StoreEveryText();
    // The file's bytes before any lookup; they are compared after each text, so any write by
    // lookup fails that text.
    const QByteArray bytes = TTestDictionary::BytesOf(path_);
    const std::array<QSet<QString>, 2> terms{TermsOf(path_, "Term1"), TermsOf(path_, "Term2")};
    for (const THostileText &hostile : HostileTexts()) {
        if (hostile.route != TRoute::Anywhere) continue;
        QStringList wrong;
        for (const int kind : {0, 1, 2}) {
            for (const int root : {0, 1, 2}) {
                for (const int direction : {0, 1}) {
                    const QStringList args{"lookup",
                                           path_,
                                           hostile.text,
                                           "--kind",
                                           QString::number(kind),
                                           "--root",
                                           QString::number(root),
                                           "--direction",
                                           QString::number(direction)};
                    const QString lookup = QStringLiteral("kind %1 root %2 direction %3")
                                               .arg(kind)
                                               .arg(root)
                                               .arg(direction);
                    const TRun plain = RunCli(args);
                    const TRun json = RunCli(args + QStringList{"--json"});
                    QJsonParseError error;
                    const QJsonObject result =
                        QJsonDocument::fromJson(json.out.toUtf8(), &error).object();
                    const QString searched = result[QStringLiteral("effectiveText")].toString();
                    // Direction 0 searches Term1 and direction 1 Term2, matching the index into
                    // terms.
                    const bool stored = terms[direction].contains(hostile.text);
                    // The beginning search takes the text as given and cuts it only when it
                    // finds nothing; a pattern drops double quotes.
                    const bool asGiven =
                        kind == 1 && !hostile.text.isEmpty() && (root == 0 || stored);
                    const bool sought = kind == 1 || (kind == 2 && !hostile.text.contains(u'"'));

                    if (plain.exitCode != 0)
                        wrong << lookup + QStringLiteral(": exit %1, %2")
                                              .arg(plain.exitCode)
                                              .arg(plain.err.trimmed());
                    if (json.exitCode != 0)
                        wrong << lookup + QStringLiteral(" --json: exit %1, %2")
                                              .arg(json.exitCode)
                                              .arg(json.err.trimmed());
                    if (error.error != QJsonParseError::NoError)
                        wrong << lookup + QStringLiteral(" --json: ") + error.errorString();
                    if (asGiven && searched != hostile.text)
                        wrong << lookup + QStringLiteral(" --json: searched for ") +
                                     Visible(searched);
                    if (sought && stored &&
                        !TopTexts(result[QStringLiteral("terms")].toArray()).contains(hostile.text))
                        wrong << lookup + QStringLiteral(" --json: the term is not in the tree");
                    // The plain output must hold the text as one whole line, framed by line
                    // breaks.
                    if (sought && stored && !plain.out.contains(u'\n' + hostile.text + u'\n'))
                        wrong << lookup + QStringLiteral(": the term is not in the tree");
                }
            }
        }
        // All problems of one text are reported together under its name.
        EXPECT_THAT(wrong, testing::IsEmpty()) << hostile.name;
        EXPECT_EQ(TTestDictionary::BytesOf(path_), bytes) << hostile.name;
    }
}

}  // namespace
