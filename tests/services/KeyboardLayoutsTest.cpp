#include <gmock/gmock.h>

#include <QGuiApplication>

#include "services/UXkbKeyboardLayouts.h"
#include "services/UXkbLayoutLanguages.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TXkbServer.h"

using testing::ElementsAre;

// Lets gmock print a layout as its name and identifier in failure messages.
void PrintTo(const TKeyboardLayout &layout, std::ostream *os) {
    *os << layout.name.toStdString() << " | " << layout.languageId;
}

namespace {

// Builds the rules-names property: rules, model, layouts, variants and options, each ended by a
// NUL. Layouts and variants are comma lists matched by position.
QByteArray RulesNames(const char *layouts, const char *variants) {
    return QByteArray("evdev") + '\0' + "pc105" + '\0' + layouts + '\0' + variants + '\0' +
           "grp:alt_shift_toggle" + '\0';
}

}  // namespace

TEST(XkbLayouts, OnlyTheFirstGroupsCountWithTheirVariants) {
    // Variants ",qwerty," give the second layout only: "cz(qwerty)".
    EXPECT_THAT(XkbLayouts::GroupLayouts(RulesNames("us,cz,de", ",qwerty,"), 3),
                ElementsAre("us", "cz(qwerty)", "de"));
    // A property left over from a longer list names more layouts than the server has groups.
    EXPECT_THAT(XkbLayouts::GroupLayouts(RulesNames("us,cz,de", ""), 2), ElementsAre("us", "cz"));
    // Asking for four groups when one layout is named yields just that layout.
    EXPECT_THAT(XkbLayouts::GroupLayouts(RulesNames("us", ""), 4), ElementsAre("us"));
    // An empty property and zero groups both give an empty list.
    EXPECT_THAT(XkbLayouts::GroupLayouts(QByteArray(), 2), testing::IsEmpty());
    EXPECT_THAT(XkbLayouts::GroupLayouts(RulesNames("us", ""), 0), testing::IsEmpty());
}

TEST(XkbLayouts, LayoutsGiveTheLanguageIdentifiersTheProfileStores) {
    // A variant keeps its layout's identifier, as cz(qwerty) does, unless the table lists the
    // variant itself, as ch(fr) does. An empty or unknown name gives 0.
    const std::pair<const char *, int> cases[] = {
        {"cz", 1029},
        {"cz(qwerty)", 1029},
        {"us", 1033},
        {"gb", 2057},
        {"de", 1031},
        {"at", 3079},
        {"ch", 2055},
        {"ch(fr)", 4108},
        {"ua", 1058},
        {"sk", 1051},
        {"es", 1034},
        {"ca", 3084},
        // Not in the table: ICU's language of the country or of the language code.
        {"is", 1039},
        {"mk", 1071},
        {"lao", 1108},
        {"xx", 0},
        {"", 0},
        {"notalayout", 0},
    };
    for (const auto &[layout, id] : cases)
        EXPECT_EQ(XkbLayouts::LanguageId(QString::fromLatin1(layout)), id) << layout;
}

TEST(XkbLayouts, LanguagesAreNamedInCzechWithTheirCountry) {
    EXPECT_EQ(XkbLayouts::LanguageName(1029), QStringLiteral("čeština (Česko)"));
    EXPECT_EQ(XkbLayouts::LanguageName(1033), QStringLiteral("angličtina (Spojené státy)"));
    // Without the traditional sort order the identifier carries.
    EXPECT_EQ(XkbLayouts::LanguageName(1034), QStringLiteral("španělština (Španělsko)"));
    // Identifier 0 has no name.
    EXPECT_EQ(XkbLayouts::LanguageName(0), QString());
}

// The input's duplicate cz stays in the output, xx is dropped, and the rest is sorted by Czech
// name.
TEST(XkbLayouts, TheListIsInCzechOrderWithoutLayoutsOfNoKnownLanguage) {
    // Czech sorts "ch" after "h"; an unknown layout has no identifier to store.
    EXPECT_THAT(
        XkbLayouts::Listed({QStringLiteral("it"), QStringLiteral("hr"), QStringLiteral("xx"),
                            QStringLiteral("il"), QStringLiteral("cz"), QStringLiteral("cz")}),
        ElementsAre(TKeyboardLayout{QStringLiteral("čeština (Česko)"), 1029},
                    TKeyboardLayout{QStringLiteral("čeština (Česko)"), 1029},
                    TKeyboardLayout{QStringLiteral("hebrejština (Izrael)"), 1037},
                    TKeyboardLayout{QStringLiteral("chorvatština (Chorvatsko)"), 1050},
                    TKeyboardLayout{QStringLiteral("italština (Itálie)"), 1040}));
}

TEST(KeyboardLayoutEntries, AnEntryCarriesItsWholeIdentifier) {
    const QString separator = QStringLiteral(" | ");
    const QStringList entries = KeyboardLayoutEntries(
        {{QStringLiteral("čeština (Česko)"), 1029}, {QStringLiteral("jazyk"), 66567}}, separator);
    EXPECT_THAT(entries, ElementsAre("čeština (Česko) | 1029", "jazyk | 66567"));
    EXPECT_EQ(KeyboardLayoutEntryId(entries.at(1), separator), 66567);
    // Without the separator, the number is not read and the result is 0; a separator with nothing
    // after it also gives 0.
    EXPECT_EQ(KeyboardLayoutEntryId(QStringLiteral("jazyk 1029"), separator), 0);
    EXPECT_EQ(KeyboardLayoutEntryId(QStringLiteral("jazyk | "), separator), 0);
}

namespace {

// The X server's keyboard as set by setxkbmap -layout us,cz,de before the test.
class XkbServer : public testing::Test {
protected:
    void SetUp() override {
        const QString skipped = TXkbServer::Skipped(QGuiApplication::platformName());
        // Skips with the reason TXkbServer gives when this platform has no usable server.
        if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
        ASSERT_TRUE(server.IsOpen());
    }
    void LockGroup(int group) {
        server.LockGroup(group);
        // Asserts that the lock took effect before a test relies on it.
        ASSERT_EQ(server.Group(), group);
    }
    int Group() const { return server.Group(); }

    TXkbServer server;
};

}  // namespace

TEST_F(XkbServer, ListsTheGroupsInCzechWithoutSwitching) {
    LockGroup(2);
    // The second argument allows switching; the test below shows that with false nothing is
    // switched.
    TXkbKeyboardLayouts layouts(QByteArray(), true);
    EXPECT_THAT(layouts.InstalledKeyboardLayouts(),
                ElementsAre(TKeyboardLayout{QStringLiteral("angličtina (Spojené státy)"), 1033},
                            TKeyboardLayout{QStringLiteral("čeština (Česko)"), 1029},
                            TKeyboardLayout{QStringLiteral("němčina (Německo)"), 1031}));
    // Listing the layouts leaves the locked group as it was.
    EXPECT_EQ(Group(), 2);
}

TEST_F(XkbServer, SwitchingLocksTheGroupOfTheLanguageOnlyWhereAllowed) {
    LockGroup(0);
    TXkbKeyboardLayouts listedOnly(QByteArray(), false);
    listedOnly.SwitchInputLanguage(1029);
    EXPECT_EQ(Group(), 0);

    TXkbKeyboardLayouts layouts(QByteArray(), true);
    // Groups follow the listed order us, cz, de, so identifier 1031 locks group 2 and 1029 locks
    // group 1.
    layouts.SwitchInputLanguage(1031);
    EXPECT_EQ(Group(), 2);
    layouts.SwitchInputLanguage(1029);
    EXPECT_EQ(Group(), 1);
    // No layout of the language: the layout stays.
    layouts.SwitchInputLanguage(1049);
    EXPECT_EQ(Group(), 1);
}

TEST(XkbServerAbsent, AServerThatCannotBeReachedListsNothing) {
    // Both calls must return without effect when the display cannot be opened.
    TXkbKeyboardLayouts layouts(QByteArrayLiteral(":4711"), true);
    EXPECT_THAT(layouts.InstalledKeyboardLayouts(), testing::IsEmpty());
    layouts.SwitchInputLanguage(1029);
}
