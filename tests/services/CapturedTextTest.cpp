#include <gmock/gmock.h>

#include "services/UCapturedText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Utf8.h"

TEST(CapturedText, OwnTextIsRecognisedAlsoAsReadBackThroughACodePage) {
    struct Case {
        const char *read;
        const char *last;
        bool own;
    };
    const Case cases[] = {
        {"house", "house", true},
        // Windows-1250 has no ñ; Latin-1 has no ř; neither has Japanese.
        {"a?o", "año", true},
        {"Dvo?ák", "Dvořák", true},
        {"??", "日本", true},
        {"", "", true},
        {"House", "house", false},
        {"axo", "año", false},
        // Only the program's own text can have lost characters, not the text read.
        {"año", "a?o", false},
        {"house", "", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsOwnClipboardText(U(c.read), U(c.last)), c.own) << c.read << " / " << c.last;
    }
}

TEST(CapturedText, TextIsCleanedTrimmedAndIgnoredWhenTooLongOrOwn) {
    struct Case {
        QString clipboard;
        QString last;
        std::optional<QString> captured;
    };
    const QString longest(1000, QLatin1Char('a'));
    const Case cases[] = {
        {U("a/b;c"), {}, U("abc")},
        {U("\tdva\tslova\r\n"), {}, U("dvaslova")},
        {longest, {}, longest},
        {longest + QLatin1Char('a'), {}, std::nullopt},
        // The limit counts the cleaned text.
        {longest + U(";\r\n"), {}, longest},
        {U(" house\n"), U("house"), std::nullopt},
        {U("a?o"), U("año"), std::nullopt},
        // No text (an image) after a word empties the box, once.
        {{}, U("house"), QString()},
        {{}, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TextToCapture(c.clipboard, c.last, 1000), c.captured)
            << c.clipboard.left(20).toStdString();
    }
}
