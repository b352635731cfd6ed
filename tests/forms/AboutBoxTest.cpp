/*
 * Checks that the about box shows its fixed title and that its text is exactly two lines: the
 * build version first, then a non-empty second line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/UAboutBox.h"
#include "tests/support/QtPrinters.h"

namespace {

TEST(AboutBox, TellsTheProgramsNameAndTheVersionOfTheBuild) {
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("O aplikaci  Tolvan 2009. . ."));
    const QStringList lines = box.Text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Verze: 8.1.0.0"));
    EXPECT_FALSE(lines[1].isEmpty());
}

}  // namespace
