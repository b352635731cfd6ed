#include <gmock/gmock.h>

#include <QSet>

#include "common/UClipboardText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Utf8.h"

namespace {

struct TTextCase {
    const char *text;
    const char *expected;
};

}  // namespace

TEST(ClipboardText, ExactlyTheSixteenCleanUpCharactersAreRemoved) {
    const QSet<char16_t> cleanUp = {u'=',  u'/',  u'+', u'*', u'%',  u'#',  u':',  u';',
                                    u'\'', u'\\', u'|', 0x07, u'\t', u'\n', u'\r', 0x1B};
    for (int code = 0; code <= 0xFFFF; ++code) {
        ASSERT_EQ(IsCleanUpCharacter(QChar(code)), cleanUp.contains(char16_t(code))) << code;
    }
    const TTextCase cases[] = {
        {"a/b;c", "abc"},
        {"\tdva\tslova\r\n", "dvaslova"},
        {"=/+*%#:;'\\|\a\t\n\r\x1b", ""},
        // Everything else stays, spaces and other punctuation too.
        {" žluťoučký kůň ? ! , . - _ ( ) \" @ & ~ ", " žluťoučký kůň ? ! , . - _ ( ) \" @ & ~ "},
        {"", ""},
    };
    for (const TTextCase &c : cases) {
        EXPECT_EQ(CleanClipboardText(U(c.text)), U(c.expected)) << c.text;
    }
}

TEST(ClipboardText, TrimmingRemovesCodesUpTo32FromTheEnds) {
    struct Case {
        const char *text;
        const char *both;
        const char *right;
    };
    const Case cases[] = {
        {" \t\x01 two words\r\n\x1f ", "two words", " \t\x01 two words"},
        // Only codes 0 to 32: a no-break space is text.
        {"\u00a0word\u00a0", "\u00a0word\u00a0", "\u00a0word\u00a0"},
        {" \n ", "", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TrimText(U(c.text)), U(c.both)) << c.text;
        EXPECT_EQ(TrimTextRight(U(c.text)), U(c.right)) << c.text;
    }
}

TEST(ClipboardText, ANodeGivesItsTermWithoutArticleMarksAndCleanUpCharacters) {
    const TTextCase cases[] = {
        {"» term |x", "term"},
        {"house |n.", "house"},
        {"dům", "dům"},
        {"take care ", "take care"},
        // Only the first "|" counts; the comment after it goes with the article.
        {"a:b |n.|comment", "ab"},
        {"» » twice", "twice"},
        // A mark needs its space.
        {"»term", "»term"},
        // Cleaning can leave blanks at the ends, which go too.
        {"; word ; |x", "word"},
        {"|article only", ""},
        {"", ""},
    };
    for (const TTextCase &c : cases) {
        EXPECT_EQ(NodeTextForClipboard(U(c.text)), U(c.expected)) << c.text;
    }
}
