/*
 * Exercises the "lookup" command end to end: each test builds a small dictionary through the
 * fixture, runs the program as a separate process and checks its exit code, its text or JSON on
 * stdout, and stderr. The fixture holds one term with two translations and one phrase tied to it
 * by a keyword. Args must be called before the run, because it closes the fixture's connection so
 * the child process opens a finished file. Options are judged by the term part of the text output
 * only. Error paths cover an over-large result, a zeroed database page and bad arguments, each
 * with its exit code.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/support/TCliRun.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/Utf8.h"

using testing::HasSubstr;

namespace {

// Prefixes the "lookup" subcommand, so callers pass only the dictionary path, the text and the
// options.
TRun Lookup(const QStringList &args) {
    return RunCli(QStringList{U("lookup")} + args);
}

// dog with two Czech translations (one with article and comment) and one phrase.
class CliLookupTest : public testing::Test {
protected:
    // Terms are added per side (1 or 2), and translations refer to the returned ids. The keyword
    // ties dog and hot dog on side 1, which is how hot dog shows in the phrase tree when dog is
    // looked up.
    CliLookupTest() {
        const qint64 dog = dict_.AddTerm(1, U("dog"));
        dict_.AddTranslation({.term1 = dog,
                              .term2 = dict_.AddTerm(2, U("pes")),
                              .field = 1,
                              .comment = U("zvíře"),
                              .article2 = U("m")});
        dict_.AddTranslation({.term1 = dog, .term2 = dict_.AddTerm(2, U("čokl")), .field = 1});
        const qint64 hotDog = dict_.AddTerm(1, U("hot dog"));
        dict_.AddTranslation(
            {.term1 = hotDog, .term2 = dict_.AddTerm(2, U("párek v rohlíku")), .field = 1});
        dict_.AddKeyword(1, dog, hotDog);
    }
    // Closes the connection first so every row is on disk before the child opens the file. The
    // text defaults to "dog", and options follow the path and text in the order given.
    QStringList Args(std::initializer_list<const char *> options, const char *text = "dog") {
        dict_.CloseConnection();
        QStringList args{dict_.Path(), U(text)};
        for (const char *option : options) args << U(option);
        return args;
    }

    TTestDictionary dict_;
};

// The caption count is of translation rows (dog has two). Each found term is flush left with its
// translations indented two spaces, and the article and comment follow a translation after " |".
TEST_F(CliLookupTest, PrintsBothTreesAfterTheWorkersHaveEnded) {
    const TRun run = Lookup(Args({}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, U("Výrazy: 2\n"
                         "dog\n"
                         "  čokl\n"
                         "  pes |m |zvíře\n"
                         "Spojení a fráze: 1\n"
                         "hot dog\n"
                         "  párek v rohlíku\n"));
}

TEST_F(CliLookupTest, OptionsReachTheLookup) {
    struct Case {
        std::initializer_list<const char *> options;
        const char *text;
        const char *out;
    };
    // Counts are of translations. For example, "d?g" with --kind 2 finds dog (2) and hot dog (1),
    // so it shows 3. With --direction 1, "pes" prints only the comment because the article belongs
    // to side 2. "COKL" finds nothing unless --ignore-diacritics is given.
    for (const Case &c : std::initializer_list<Case>{
             {{"--articles", "0"}, "dog", "Výrazy: 2\ndog\n  čokl\n  pes |zvíře\n"},
             {{"--expand-level", "1"}, "dog", "Výrazy: 0\ndog\n"},
             {{"--fields", "0"}, "dog", "Výrazy: 0\n"},
             {{"--kind", "0"}, "dog", "Výrazy: 0\n"},
             {{"--kind", "2"},
              "d?g",
              "Výrazy: 3\ndog\n  čokl\n  pes |m |zvíře\nhot dog\n  "
              "párek v rohlíku\n"},
             {{"--root", "1"}, "dogs", "Výrazy: 2\ndog\n  čokl\n  pes |m |zvíře\n"},
             {{"--root", "2"}, "hdog", "Výrazy: 2\ndog\n  čokl\n  pes |m |zvíře\n"},
             {{"--direction", "1"}, "pes", "Výrazy: 1\npes\n  dog |zvíře\n"},
             {{"--direction", "1"}, "COKL", "Výrazy: 0\n"},
             {{"--direction", "1", "--ignore-diacritics"}, "COKL", "Výrazy: 1\nčokl\n  dog\n"},
             {{"--phrases", "0"}, "dog", "Výrazy: 2\ndog\n  čokl\n  pes |m |zvíře\n"},
         }) {
        const TRun run = Lookup(Args(c.options, c.text));
        // If the phrase caption is absent, indexOf gives -1 and left(-1) returns the whole string,
        // so the case still compares all the output.
        const QString terms = run.out.left(run.out.indexOf(U("Spojení a fráze: ")));
        EXPECT_EQ(run.exitCode, 0) << c.text;
        // Streams the text and the first option so that a failing case can be told apart from the
        // others.
        EXPECT_EQ(terms, U(c.out)) << c.text << " " << *c.options.begin();
    }
}

TEST_F(CliLookupTest, JsonCarriesTheNodeRecordsCaptionsAndTints) {
    // With --root 1, "dogx" is reduced to "dog", which the JSON reports as effectiveText.
    const TRun run = Lookup(Args({"--json", "--root", "1"}, "dogx"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();

    EXPECT_EQ(result[U("effectiveText")].toString(), U("dog"));
    EXPECT_EQ(result[U("termCaption")].toString(), U("Výrazy: 2"));
    EXPECT_EQ(result[U("phraseCaption")].toString(), U("Spojení a fráze: 1"));
    // White at the first retry; the lookup starts on a cleared tree, which has the window
    // colour already.
    EXPECT_EQ(result[U("tints")].toArray(), QJsonArray({QJsonArray{255, 255, 255}}));
    EXPECT_TRUE(result[U("diagnostics")].toArray().isEmpty());

    // Child index 1 is pes, because čokl comes first, as in the text output.
    const QJsonObject dog = result[U("terms")].toArray()[0].toObject();
    EXPECT_EQ(dog[U("text")].toString(), U("dog"));
    EXPECT_EQ(dog[U("side")].toInt(), 0);
    // A term node carries translationId -1, while translation nodes carry a positive id.
    EXPECT_EQ(dog[U("translationId")].toInt(), -1);
    EXPECT_TRUE(dog[U("expanded")].toBool());
    const QJsonObject pes = dog[U("children")].toArray()[1].toObject();
    EXPECT_EQ(pes[U("text")].toString(), U("pes |m |zvíře"));
    EXPECT_EQ(pes[U("side")].toInt(), 1);
    EXPECT_EQ(pes[U("field")].toInt(), 1);
    EXPECT_EQ(pes[U("article")].toString(), U("m"));
    EXPECT_EQ(pes[U("comment")].toString(), U("zvíře"));
    EXPECT_FALSE(pes[U("xref")].toBool());
    EXPECT_GT(pes[U("translationId")].toInt(), 0);
    EXPECT_FALSE(pes[U("expanded")].toBool());
    EXPECT_TRUE(pes[U("children")].toArray().isEmpty());

    const QJsonObject phrase = result[U("phrases")].toArray()[0].toObject();
    EXPECT_EQ(phrase[U("text")].toString(), U("hot dog"));
    EXPECT_FALSE(phrase[U("expanded")].toBool());
    EXPECT_EQ(phrase[U("children")].toArray().size(), 1);
}

TEST_F(CliLookupTest, LookupErrorsAreReportedAsDiagnosticsAndExitWith3) {
    {
        // Inserts 102 identical pairs in one transaction. The lookup refuses them with an error
        // mentioning 101, which must become a single diagnostic with empty trees and exit code 3.
        TTransaction transaction(dict_.Connection());
        for (int i = 0; i < 102; ++i) dict_.AddPair(U("same"), U("stejný"));
        transaction.Commit();
    }
    const TRun json = Lookup(Args({"--json"}, "same"));
    EXPECT_EQ(json.exitCode, 3);
    const QJsonObject result = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(result[U("diagnostics")].toArray().size(), 1);
    EXPECT_TRUE(result[U("terms")].toArray().isEmpty());

    const TRun text = Lookup(Args({}, "same"));
    EXPECT_EQ(text.exitCode, 3);
    EXPECT_THAT(text.err.toStdString(), HasSubstr("101"));
    // Text mode still prints both captions with zero counts before exiting with 3.
    EXPECT_EQ(text.out, U("Výrazy: 0\nSpojení a fráze: 0\n"));
}

TEST(CliLookupDamage, ZeroedPageOfTheTermsEndsTheLookupWithExitCode3) {
    TTestDictionary dict;
    // With 3000 pairs, Term1 spans several leaf pages. dbstat gives the page number of the fourth
    // one (OFFSET 3). Pages are numbered from 1, so its byte offset is (leaf - 1) * pageSize.
    dict.AddNumberedPairs(3000);
    const qint64 pageSize = dict.Connection().QueryValue(U("PRAGMA page_size")).toLongLong();
    const qint64 leaf = dict.Connection()
                            .QueryValue(U("SELECT pageno FROM dbstat WHERE name = 'Term1' AND "
                                          "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 3"))
                            .toLongLong();
    ASSERT_GT(leaf, 0);
    // Closed before the page is overwritten with zeros outside SQLite.
    dict.CloseConnection();
    {
        QFile file(dict.Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek((leaf - 1) * pageSize));
        file.write(QByteArray(static_cast<int>(pageSize), '\0'));
    }

    // A pattern search over the damaged dictionary must end with exit code 3 and SQLite's
    // "malformed" error on stderr.
    const TRun run = Lookup({dict.Path(), U("w*"), U("--kind"), U("2")});

    EXPECT_EQ(run.exitCode, 3) << run.out.toStdString();
    EXPECT_THAT(run.err.toStdString(), HasSubstr("malformed"));
}

// Exit code 1 is for usage errors: a missing text, an out-of-range --kind or --expand-level, or a
// non-numeric --sort. Exit code 2 is for a dictionary file that does not exist.
TEST_F(CliLookupTest, BadArgumentsAndFilesHaveTheirExitCodes) {
    struct Case {
        QStringList args;
        int exitCode;
    };
    dict_.CloseConnection();
    for (const Case &c : std::initializer_list<Case>{
             {{dict_.Path()}, 1},
             {{dict_.Path(), U("dog"), U("--kind"), U("3")}, 1},
             {{dict_.Path(), U("dog"), U("--expand-level"), U("0")}, 1},
             {{dict_.Path(), U("dog"), U("--sort"), U("yes")}, 1},
             {{dict_.Folder() + U("/missing.tvd"), U("dog")}, 2},
         }) {
        EXPECT_EQ(Lookup(c.args).exitCode, c.exitCode) << c.args.join(' ').toStdString();
    }
}

}  // namespace
