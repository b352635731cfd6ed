/*
 * Checks how a command-line argument becomes a profile name, and how such a name is shown. An
 * empty argument gives MyProfile, underscores become spaces, both kinds of slash become '#', and
 * for display '#' is turned back into '/'.
 */
#include <gmock/gmock.h>

#include "settings/UProfileName.h"
#include "tests/support/QtPrinters.h"

namespace {

// The Windows path keeps its drive colon and the Unix path keeps its non-ASCII letters; only
// separators and underscores change.
TEST(ProfileName, ArgumentBecomesOneProfileName) {
    struct Case {
        const char *argument;
        const char *profile;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"", "MyProfile"},
             {"default", "default"},
             {"Moje_nastaveni", "Moje nastaveni"},
             {"_", " "},
             {"D:\\Slovniky\\en_cz.tvd", "D:#Slovniky#en cz.tvd"},
             {"/home/jana/slovníky/en_cz.tvd", "#home#jana#slovníky#en cz.tvd"},
         }) {
        EXPECT_EQ(DeriveProfileName(QString::fromUtf8(c.argument)), QString::fromUtf8(c.profile))
            << c.argument;
    }
}

// Display reverses only the '#' mapping; the space that came from an underscore stays a space.
TEST(ProfileName, PathNamesAreShownWithSlashes) {
    EXPECT_EQ(ProfileNameForDisplay(QStringLiteral("#home#jana#en cz.tvd")),
              QStringLiteral("/home/jana/en cz.tvd"));
    EXPECT_EQ(ProfileNameForDisplay(QStringLiteral("Moje nastaveni")),
              QStringLiteral("Moje nastaveni"));
}

}  // namespace
