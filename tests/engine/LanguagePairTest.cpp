/*
 * Checks TLanguagePair. It covers titles made from language ids when a combination is set, edited
 * titles kept only while the same combination is set again, and caption and icon signals that
 * follow the direction given by a TCaptionSource. TFixedCaptionSource gives fixed texts and a
 * direction each case can switch. OpenPair sets both language ids first and the combination last,
 * and the tests read titles and icons after that last step.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>

#include "engine/ULanguagePair.h"
#include "engine/ULanguages.h"
#include "tests/support/QtPrinters.h"

namespace {

class TFixedCaptionSource : public TCaptionSource {
public:
    TDirection Direction() const override { return direction; }
    QString ApplicationTitle() const override { return QStringLiteral("Tolvan 2009"); }
    QString OriginalDatabaseName() const override { return QStringLiteral("Slovník X"); }
    // A field rather than a constant, so a case can switch the direction before calling
    // ApplyWindowTitle.
    TDirection direction = TDirection::FromLang1;
};

class LanguagePairTest : public testing::Test {
protected:
    void OpenPair(int pair, int lang1, int lang2) {
        languages_.SetLang1Id(lang1);
        languages_.SetLang2Id(lang2);
        languages_.SetLangCombination(pair);
    }
    TFixedCaptionSource source_;
    TLanguagePair languages_{source_};
};

TEST_F(LanguagePairTest, ComputedTitlesJoinCountryFormAndAdjective) {
    OpenPair(0, 1, 0);
    EXPECT_EQ(languages_.Lang1Title(), QStringLiteral("Anglicko-český"));
    EXPECT_EQ(languages_.Lang2Title(), QStringLiteral("Česko-anglický"));
    OpenPair(3, 4, 0);
    EXPECT_EQ(languages_.Lang1Title(), QStringLiteral("Rusko-český"));
}

// Language 7 has an empty country form, so the title starts with "-". An unknown id gives an empty
// name, field 16 is a "<rezerva>" slot, and field 17 gives an empty name.
TEST_F(LanguagePairTest, EmptyLanguageSlotGivesEmptyWordForms) {
    OpenPair(6, 7, 0);
    EXPECT_EQ(languages_.Lang1Title(), QStringLiteral("-český"));
    EXPECT_EQ(Languages::Adverb(7), QString());
    EXPECT_EQ(Languages::Name(42), QString());
    EXPECT_EQ(Languages::SubjectFieldName(17), QString());
    EXPECT_EQ(Languages::SubjectFieldName(16), QStringLiteral("<rezerva>"));
}

TEST_F(LanguagePairTest, SamePairKeepsEditedTitlesAndAnotherPairReplacesThem) {
    OpenPair(0, 1, 0);
    languages_.SetLang1Title(QStringLiteral("Můj titulek"));
    OpenPair(0, 1, 0);
    EXPECT_EQ(languages_.Lang1Title(), QStringLiteral("Můj titulek"));
    OpenPair(1, 2, 0);
    EXPECT_EQ(languages_.Lang1Title(), QStringLiteral("Německo-český"));
    EXPECT_EQ(languages_.Lang2Title(), QStringLiteral("Česko-německý"));
}

// When asked, the caption is the title for the current direction. Otherwise it is the application
// title and database name. In both cases the icon follows the direction: 4 or 5 for this pair.
TEST_F(LanguagePairTest, CaptionFollowsTheDirectionOnlyWhenAsked) {
    OpenPair(2, 3, 0);
    QSignalSpy captions(&languages_, &TLanguagePair::windowCaptionChanged);
    QSignalSpy icons(&languages_, &TLanguagePair::pairIconChanged);
    struct Case {
        bool changeTitle;
        TDirection direction;
        const char *caption;
        int icon;
    };
    for (const Case &c : std::initializer_list<Case>{
             {true, TDirection::FromLang1, "Francouzsko-český", 4},
             {true, TDirection::FromLang2, "Česko-francouzský", 5},
             {false, TDirection::FromLang2, "Tolvan 2009 Slovník X", 5},
             {false, TDirection::FromLang1, "Tolvan 2009 Slovník X", 4},
         }) {
        source_.direction = c.direction;
        languages_.ApplyWindowTitle(c.changeTitle);
        ASSERT_FALSE(captions.isEmpty());
        EXPECT_EQ(captions.takeLast().at(0).toString(), QString::fromUtf8(c.caption));
        EXPECT_EQ(icons.takeLast().at(0).toInt(), c.icon);
    }
}

// Moving to another pair sends exactly one icon signal, carrying that pair's icon.
TEST_F(LanguagePairTest, NewPairAnnouncesItsOwnIcon) {
    OpenPair(0, 1, 0);
    QSignalSpy icons(&languages_, &TLanguagePair::pairIconChanged);
    OpenPair(1, 2, 0);
    ASSERT_EQ(icons.count(), 1);
    EXPECT_EQ(icons.at(0).at(0).toInt(), 2);
}

}  // namespace
