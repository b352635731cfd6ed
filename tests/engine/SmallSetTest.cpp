/*
 * Checks the text form of TSmallSet. TextToSet takes only comma-bounded numbers that can be
 * members. SetToText writes the members in ascending order, so its text reads back to the same
 * set.
 */
#include <gmock/gmock.h>

#include "common/UUtility.h"
#include "tests/support/QtPrinters.h"

namespace {

TEST(SmallSet, TextIsReadByCommaBoundedMatches) {
    struct Case {
        const char *text;
        std::vector<int> members;
    };
    // "3, 5" yields only 3 because the space breaks the match. "17,20" yields nothing because
    // neither value can be a member, and repeats collapse.
    for (const Case &c : std::initializer_list<Case>{
             {"0", {0}},
             {"", {}},
             {"1,12", {1, 12}},
             {"3, 5", {3}},
             {"5,3,3", {3, 5}},
             {"17,20", {}},
             {"0,1,2,5,12,16", {0, 1, 2, 5, 12, 16}},
             {"x,4,,y", {4}},
         }) {
        TSmallSet expected = 0;
        for (int m : c.members) expected = SetWith(expected, m);
        EXPECT_EQ(TextToSet(QString::fromUtf8(c.text)), expected) << c.text;
    }
}

TEST(SmallSet, TextFormIsAscendingWithoutSpacesAndReadsBack) {
    EXPECT_EQ(SetToText(0), QString());
    const TSmallSet set = SetWith(SetWith(SetWith(SetWith(0, 12), 0), 5), 16);
    EXPECT_EQ(SetToText(set), QStringLiteral("0,5,12,16"));
    EXPECT_EQ(TextToSet(SetToText(set)), set);
    EXPECT_EQ(SetWith(0, 17), 0U);
}

}  // namespace
