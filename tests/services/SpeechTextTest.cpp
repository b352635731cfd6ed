/*
 * Checks SpeechTextOfNode, which cuts a dictionary entry down to the words to speak and prefixes
 * the voice tags that its language and character call for. The cases show several rules. A leading
 * "»" and everything from "|" on are dropped. Some languages gain a pitch or speed tag. A monotone
 * character's tag comes before any language tag.
 */
#include <gtest/gtest.h>

#include "services/USpeechText.h"
#include "tests/support/Utf8.h"

namespace {

TEST(SpeechText, TheEntryAloneIsSpokenWithTheTagsOfItsLanguageAndFigure) {
    struct Case {
        const char *name;
        const char *node;
        int languageId;
        const char *character;
        const char *spoken;
    };
    const Case cases[] = {
        {"English as it is", "house", 1033, "Genie", "house"},
        {"Czech as it is", "dům", 1029, "Genie", "dům"},
        {"a cross-reference with its article", "» house |x", 1033, "Genie", "house"},
        {"the comment of a collapsed child", "dům |budova |stavba", 1029, "Genie", "dům"},
        {"clean-up characters stay", "a/b; c", 1033, "Genie", "a/b; c"},
        {"German 20 higher", "Haus", 1031, "Genie", "\\Pit=70\\Haus"},
        {"Russian 40 slower", "дом", 1049, "Genie", "\\Spd=130\\дом"},
        {"Spanish 40 slower", "casa", 1034, "Genie", "\\Spd=130\\casa"},
        {"Robby monotone", "house", 1033, "Robby", "\\Chr=\"Monotone\"\\house"},
        {"Robby's voice tag first", "дом", 1049, "Robby", "\\Chr=\"Monotone\"\\\\Spd=130\\дом"},
        {"French untouched", "maison", 1036, "Genie", "maison"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpeechTextOfNode(U(c.node), c.languageId, {QLatin1String(c.character), 50, 170}),
                  U(c.spoken));
    }
}

}  // namespace
