/*
 * Checks that ParseSpeechTags removes backslash-delimited tags from the text and turns the pitch,
 * speed and character tags it recognises into fields of the returned utterance. Each Case pairs a
 * tagged input with the clean text and voice settings it must give. An empty optional means no tag
 * set that setting, and monotone defaults to false.
 */
#include <gmock/gmock.h>

#include "services/USpeechTags.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Utf8.h"

namespace {

struct Case {
    const char *tagged;
    const char *text;
    std::optional<int> pitch;
    std::optional<int> rate;
    bool monotone = false;
};

}  // namespace

TEST(SpeechTags, TagsSetTheVoiceAndNeverStayInTheText) {
    const Case cases[] = {
        {"Hello", "Hello", {}, {}},
        {R"(\Pit=80\Hello)", "Hello", 80, {}},
        {R"(\Pit=80\ \Spd=120\  Hello)", "Hello", 80, 120},
        {R"(Good \Spd=200\morning)", "Good morning", {}, 200},
        {R"(Dobrý den\Pit=30\)", "Dobrý den", 30, {}},
        {R"(\pit=70\\SPD=100\ lower case)", "lower case", 70, 100},
        // The last of a kind counts, for the whole utterance.
        {R"(\Pit=20\one \Pit=60\two)", "one two", 60, {}},
        {R"(\Chr="Monotone"\flat)", "flat", {}, {}, true},
        {R"(\Chr=Monotone\flat)", "flat", {}, {}, true},
        {R"(\Chr="Monotone"\flat \Chr="Normal"\again)", "flat again", {}, {}, false},
        {R"(\Chr="Whisper"\unknown character)", "unknown character", {}, {}, false},
        // Other tags and values that are not numbers go, without an effect.
        {R"(\Vol=50\\Map="one"="1"\\Ctx="Email"\ text)", "text", {}, {}},
        {R"(\Pit=high\ \Spd="fast"\ words)", "words", {}, {}},
        // Clamped to espeak-ng's bounds.
        {R"(\Pit=150\\Spd=30\x)", "x", 100, 80},
        {R"(\Pit=-5\\Spd=+900\x)", "x", 0, 450},
        {R"(\Pit=99999999999999999999\\Spd=-99999999999999999999\x)", "x", 100, 80},
        // Backslashes that do not make a tag stay text.
        {R"(a \ b)", R"(a \ b)", {}, {}},
        {R"(C:\Temp\file)", R"(C:\Temp\file)", {}, {}},
        {R"(\Pit=80)", R"(\Pit=80)", {}, {}},
        {R"(\=80\ no name)", R"(\=80\ no name)", {}, {}},
        {R"(\Pit=\ no value)", R"(\Pit=\ no value)", {}, {}},
        {R"(\Pit=8 0\ blank)", R"(\Pit=8 0\ blank)", {}, {}},
        {R"(\\Pit=40\)", R"(\)", 40, {}},
        {"", "", {}, {}},
        {R"(\Pit=40\)", "", 40, {}},
    };
    for (const Case &c : cases) {
        // All cases share one test, so the trace labels any failure with the input that caused it.
        SCOPED_TRACE(c.tagged);
        const TSpeechUtterance utterance = ParseSpeechTags(U(c.tagged));
        EXPECT_EQ(utterance.text, U(c.text));
        EXPECT_EQ(utterance.pitch, c.pitch);
        EXPECT_EQ(utterance.rate, c.rate);
        EXPECT_EQ(utterance.monotone, c.monotone);
    }
}
