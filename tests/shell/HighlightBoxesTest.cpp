/*
 * Checks HighlightBoxes, which returns one rectangle for each occurrence of each '+'-separated
 * part of a highlight within a text, measured in a bold font and placed on a given row. Each case
 * lists the expected boxes as TBox pairs. CoversText turns each pair into a QRect matcher through
 * the font's advances. ExpectBoxes runs a table of such cases with accents either matched exactly
 * or ignored. The boxes come back grouped by part in the highlight's order, and by position within
 * each part.
 */
#include <gmock/gmock.h>

#include <QFont>
#include <cstdlib>

#include "shell/UHighlightBoxes.h"
#include "tests/support/QtPrinters.h"

namespace {

// Boxes as the texts they cover, so that the cases read without pixel arithmetic.
struct TBox {
    // The row's text left of the box; its advance gives the box's offset from the row's left edge.
    QString before;
    QString covered;
};

// The text before a box is measured piece by piece, so its left edge may be a pixel away from
// the width of that text measured whole.
MATCHER_P3(CoversText, bold, row, box, "") {
    // Only the left edge has the one-pixel slack; width, top and height must match exactly, so
    // every box spans the full row height. Example: before "ho" on the row at x 40 expects a left
    // of 40 plus the advance of "ho", give or take 1.
    return std::abs(arg.left() - row.left() - bold.horizontalAdvance(box.before)) <= 1 &&
           arg.width() == bold.horizontalAdvance(box.covered) && arg.top() == row.top() &&
           arg.height() == row.height();
}

// One case: the text, the highlight with its parts joined by '+', and the boxes in the order
// HighlightBoxes must return them.
struct TCase {
    const char *text;
    const char *highlight;
    std::vector<TBox> boxes;
};

void ExpectBoxes(const std::vector<TCase> &cases, bool ignoreAccents) {
    QFont font;
    font.setBold(true);
    const QFontMetrics bold(font);
    // The row starts away from the origin, so a box measured from 0 rather than from the row's
    // edge fails.
    const QRect row(40, 18, 200, 20);
    for (const TCase &c : cases) {
        std::vector<testing::Matcher<QRect>> expected;
        // The matchers keep the order of c.boxes, and ElementsAreArray needs that order and count
        // exactly.
        for (const TBox &box : c.boxes) expected.push_back(CoversText(bold, row, box));
        EXPECT_THAT(HighlightBoxes(QString::fromUtf8(c.text), QString::fromUtf8(c.highlight), bold,
                                   row, ignoreAccents),
                    testing::ElementsAreArray(expected))
            << c.text << " / " << c.highlight;
    }
}

}  // namespace

// The cases show that "House" misses "ho", that all boxes of "b" come before those of "d", that an
// empty highlight or an empty part gives no box, and that a part longer than the text gives none.
TEST(HighlightBoxes, CoverEveryCaseSensitiveOccurrenceOfEachPart) {
    ExpectBoxes(
        {
            {"hohoho", "ho", {{"", "ho"}, {"ho", "ho"}, {"hoho", "ho"}}},
            {"House", "ho", {}},
            {"shoe horn", "ho", {{"s", "ho"}, {"shoe ", "ho"}}},
            {"bread and butter",
             "b+d",
             {{"", "b"}, {"bread and ", "b"}, {"brea", "d"}, {"bread an", "d"}}},
            {"house", "", {}},
            {"house", "+ou", {{"h", "ou"}}},
            {"house", "houses", {}},
        },
        false);
}

// QRect::right() is left + width - 1, so right() + 1 equal to the next left means the boxes touch
// with no gap and no overlap.
TEST(HighlightBoxes, AdjacentOccurrencesCoverTheWholeWord) {
    QFont font;
    font.setBold(true);
    const QFontMetrics bold(font);
    const QList<QRect> boxes =
        HighlightBoxes(QStringLiteral("hohoho"), QStringLiteral("ho"), bold, QRect(0, 0, 100, 16));
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].right() + 1, boxes[1].left());
    EXPECT_EQ(boxes[1].right() + 1, boxes[2].left());
}

// "DUM" matching "Dům" shows that case is ignored in this mode too, and each box spans the
// accented letters of the text, not of the highlight.
TEST(HighlightBoxes, WithAccentsIgnoredCoverTheAccentedLettersThatMatched) {
    ExpectBoxes(
        {
            {"dům", "du", {{"", "dů"}}},
            {"Dům", "DUM", {{"", "Dům"}}},
            {"žlutý kůň", "zlu+kun", {{"", "žlu"}, {"žlutý ", "kůň"}}},
            {"dům", "dx", {}},
        },
        true);
}
