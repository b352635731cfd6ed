/*
 * Paints each named character figure into a transparent image with a margin around the figure's
 * rect, then counts the pixels whose alpha is above zero. The tests check the exact list of names
 * and that every figure shows in each moment of Moments without painting into the margin. They
 * also check that a gone figure or an unknown name paints nothing, that the figures differ from
 * each other, and that each animated value of the frame changes the picture. Counts are compared
 * with fractions of the figure area.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/widgets/TImageDifference.h"
#include "widgets/UCharacterFigures.h"

namespace {

// The figure painted with a margin around its rect, so that paint outside it shows too.
constexpr int Margin = 20;

// The image is the figure size plus Margin on every side. The painter is shifted by Margin, so the
// figure's origin sits at (Margin, Margin) and paint at negative coordinates still lands in the
// image.
QImage Paint(const QString &name, const TFigureFrame &frame) {
    const QSize size = CharacterFigureSize() + QSize(2 * Margin, 2 * Margin);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(Margin, Margin);
    PaintCharacterFigure(painter, name, frame);
    painter.end();
    return image;
}

// Any nonzero alpha counts, so faint anti-aliased edge pixels count as shown.
bool Shows(const QImage &image, int x, int y) {
    return qAlpha(image.pixel(x, y)) > 0;
}

int VisiblePixels(const QImage &image) {
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) visible += Shows(image, x, y);
    return visible;
}

// Counts shown pixels outside the figure's rect, which starts at (Margin, Margin); a figure that
// stays inside its rect gives zero.
int PixelsOutsideTheFigureRect(const QImage &image) {
    const QRect inside(QPoint(Margin, Margin), CharacterFigureSize());
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            outside += !inside.contains(x, y) && Shows(image, x, y);
    return outside;
}

struct TNamedFrame {
    const char *name;
    TFigureFrame frame;
};

// Going by the moment names, the five values set appearance, pointing, mouth opening, closed eyes
// and flourish, and {} is the idle frame.
const TNamedFrame Moments[] = {
    {"idle", {}},
    {"appearing", {0.5, 0, 0, false, 0}},
    {"speaking", {1, 0, 1, false, 0}},
    {"pointing", {1, 1, 0, false, 0}},
    {"blinking", {1, 0, 0, true, 0}},
    {"flourish start", {1, 0, 0, false, 0.1}},
    {"flourish", {1, 0, 0, false, 0.5}},
    {"flourish end", {1, 0, 0, false, 0.9}},
    {"everything", {0.7, 1, 1, true, 0.4}},
};

}  // namespace

TEST(CharacterFigures, TheFiveFiguresAreKnownByTheirExactNames) {
    EXPECT_EQ(CharacterFigureNames(), QStringList({"Genie", "Merlin", "Peedy", "Claude", "Robby"}));
    for (const QString &name : CharacterFigureNames()) EXPECT_TRUE(IsCharacterFigure(name));
    // Names must match exactly in case and spacing; no trimming, case folding or file suffix is
    // accepted.
    for (const char *name : {"genie", "ROBBY", "", " Merlin", "Peedy ", "Clippy", "Merlin.acs"})
        EXPECT_FALSE(IsCharacterFigure(QString::fromLatin1(name))) << name;
}

TEST(CharacterFigures, EveryFigureShowsInEveryMomentAndStaysInsideItsRect) {
    const QSize size = CharacterFigureSize();
    for (const QString &name : CharacterFigureNames()) {
        for (const TNamedFrame &moment : Moments) {
            SCOPED_TRACE(testing::Message() << name.toStdString() << ", " << moment.name);
            const QImage image = Paint(name, moment.frame);
            // More than an eighth of the figure area must show; for example, a 100 by 100 figure
            // needs over 1250 pixels.
            EXPECT_GT(VisiblePixels(image), size.width() * size.height() / 8);
            EXPECT_EQ(PixelsOutsideTheFigureRect(image), 0);
        }
    }
}

TEST(CharacterFigures, GoneFiguresAndUnknownNamesPaintNothing) {
    for (const QString &name : CharacterFigureNames()) {
        // An appearance of zero or below paints nothing, even with pointing, mouth and flourish
        // set.
        EXPECT_EQ(VisiblePixels(Paint(name, {0, 1, 1, false, 0.5})), 0) << name.toStdString();
        EXPECT_EQ(VisiblePixels(Paint(name, {-0.5, 0, 0, false, 0})), 0) << name.toStdString();
    }
    EXPECT_EQ(VisiblePixels(Paint("Clippy", {})), 0);
    EXPECT_EQ(VisiblePixels(Paint("genie", {})), 0);
}

TEST(CharacterFigures, FiguresDifferClearlyFromEachOther) {
    const QStringList names = CharacterFigureNames();
    const int area = CharacterFigureSize().width() * CharacterFigureSize().height();
    for (int i = 0; i < names.size(); ++i) {
        for (int j = i + 1; j < names.size(); ++j) {
            // Each pair of figures is compared once, and more than a fifth of the area must differ
            // clearly.
            EXPECT_GT(ClearlyDifferentPixels(Paint(names[i], {}), Paint(names[j], {})), area / 5)
                << names[i].toStdString() << " and " << names[j].toStdString();
        }
    }
}

// Each animated feature must show in every figure, or that figure would stand still in it.
TEST(CharacterFigures, EveryAnimatedFeatureChangesThePicture) {
    const TNamedFrame changed[] = {
        {"mouth open", {1, 0, 1, false, 0}}, {"mouth half open", {1, 0, 0.5, false, 0}},
        {"pointing", {1, 1, 0, false, 0}},   {"eyes closed", {1, 0, 0, true, 0}},
        {"flourish", {1, 0, 0, false, 0.5}}, {"half there", {0.5, 0, 0, false, 0}},
    };
    for (const QString &name : CharacterFigureNames()) {
        const QImage idle = Paint(name, {});
        for (const TNamedFrame &moment : changed) {
            EXPECT_GT(ClearlyDifferentPixels(idle, Paint(name, moment.frame)), 10)
                << name.toStdString() << ", " << moment.name;
        }
        // Two partial openings must differ as well, so the mouth cannot be merely open or shut.
        EXPECT_GT(ClearlyDifferentPixels(Paint(name, {1, 0, 0.4, false, 0}),
                                         Paint(name, {1, 0, 0.9, false, 0})),
                  4)
            << name.toStdString() << ": the mouth opens by degrees";
    }
}

// The arm rises toward the right side of the picture: pointing paints more on the right.
TEST(CharacterFigures, PointingReachesTowardTheRight) {
    // The band starts four fifths of the way across the figure, in image coordinates that include
    // the left margin, and runs to the image's right edge.
    const int rightBand = Margin + CharacterFigureSize().width() * 4 / 5;
    for (const QString &name : CharacterFigureNames()) {
        const auto rightPixels = [&](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = rightBand; x < image.width(); ++x) count += Shows(image, x, y);
            return count;
        };
        EXPECT_GT(rightPixels(Paint(name, {1, 1, 0, false, 0})), rightPixels(Paint(name, {})) + 20)
            << name.toStdString();
    }
}
