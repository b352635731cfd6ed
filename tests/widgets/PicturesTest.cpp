/*
 * Checks the pictures of TToolbarImages, TLangCombImages and TApplicationImages by rendering
 * pixmaps and icons to ARGB32 images and then counting or comparing pixels. DrawnPositions lists
 * every small-list position expected to carry a drawing. Each such position must be visible, of
 * its list's size and distinct from the others, while other positions give an empty 16 by 16
 * picture. Pair pictures come two per language pair, with the source language's flag in front.
 * Icons must be drawn anew for each device pixel ratio rather than scaled up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "tests/widgets/TImageDifference.h"
#include "widgets/UPictures.h"

namespace {

using Images = TToolbarImages;

// Both helpers convert to ARGB32, so images from different sources compare pixel by pixel and
// qAlpha reads them the same way.
QImage ImageOf(const QIcon &icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage ImageOf(const QPixmap &pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

int VisiblePixels(const QImage &image) {
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) visible += qAlpha(image.pixel(x, y)) > 0;
    return visible;
}

// Every small position that carries a drawing: flags, subject fields, commands.
std::vector<int> DrawnPositions() {
    std::vector<int> positions;
    // Each run takes every constant from its first to its last, both ends included, so the runs
    // depend on the order of the TToolbarImages constants; the final run stops before Count.
    for (int p = Images::FlagCzech; p <= Images::FlagPolish; ++p) positions.push_back(p);
    for (int p = Images::FieldUser; p <= Images::FieldReserve; ++p) positions.push_back(p);
    for (int p = Images::UserDictionary; p <= Images::Help; ++p) positions.push_back(p);
    positions.push_back(Images::ClipboardCapture);
    positions.push_back(Images::ClipboardOutput);
    positions.push_back(Images::Stop);
    positions.push_back(Images::History);
    positions.push_back(Images::SaveSettings);
    positions.push_back(Images::Speech);
    for (int p = Images::Font; p < Images::Count; ++p) positions.push_back(p);
    return positions;
}

}  // namespace

TEST(Pictures, EveryDrawnPositionHasAVisiblePictureOfItsSize) {
    struct Case {
        const char *list;
        std::vector<int> positions;
        QPixmap (*pixmap)(int);
        QIcon (*icon)(int);
        int size;
    };
    std::vector<int> pairs;
    // There are two positions per language pair, one for each direction.
    for (int p = 0; p < 2 * TLangCombImages::PairCount; ++p) pairs.push_back(p);
    const Case cases[] = {
        {"small", DrawnPositions(), Images::Pixmap, Images::Icon, 16},
        {"large",
         {Images::LargeStart, Images::LargeStop, Images::LargeFont},
         Images::LargePixmap,
         Images::LargeIcon,
         32},
        {"pair", pairs, TLangCombImages::Pixmap, TLangCombImages::Icon, 32},
    };
    for (const Case &c : cases) {
        for (const int position : c.positions) {
            SCOPED_TRACE(testing::Message() << c.list << " " << position);
            const QPixmap pixmap = c.pixmap(position);
            ASSERT_FALSE(pixmap.isNull());
            // The size is device independent, so a pixmap made at a higher pixel ratio still
            // measures the list size.
            EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(c.size, c.size));
            const QImage fromIcon = ImageOf(c.icon(position), c.size);
            EXPECT_EQ(fromIcon.size(), QSize(c.size, c.size));
            // More than an eighth of the pixels must show: over 32 of 256 at size 16, and over 128
            // of 1024 at size 32.
            EXPECT_GT(VisiblePixels(fromIcon), c.size * c.size / 8);
        }
    }
}

TEST(Pictures, EveryDrawnPositionLooksDifferent) {
    const std::vector<int> positions = DrawnPositions();
    for (size_t i = 0; i < positions.size(); ++i) {
        for (size_t j = i + 1; j < positions.size(); ++j) {
            // Each pair of positions is compared once, and the images must differ in at least one
            // pixel.
            EXPECT_NE(ImageOf(Images::Pixmap(positions[i])), ImageOf(Images::Pixmap(positions[j])))
                << "positions " << positions[i] << " and " << positions[j];
        }
    }
    EXPECT_NE(ImageOf(Images::LargePixmap(Images::LargeStart)),
              ImageOf(Images::LargePixmap(Images::LargeStop)));
}

// The front flag is the language the lookup starts from: Czech is in front in direction 1
// of every pair and behind in direction 0, the foreign flag the other way round.
TEST(Pictures, PairPictureShowsTheSourceLanguageInFront) {
    // Position 0 has English in front and Czech behind, and position 1 the reverse. So in every
    // pair, Czech must look the same in the front area of the Czech-first picture and in the back
    // area of the foreign-first picture.
    const QRect frontOnly(24, 19, 6, 8), backOnly(2, 5, 6, 8);
    const QImage englishFirst = ImageOf(TLangCombImages::Pixmap(0));
    const QImage czechFirst = ImageOf(TLangCombImages::Pixmap(1));
    for (int pair = 0; pair < TLangCombImages::PairCount; ++pair) {
        SCOPED_TRACE(pair);
        const QImage fromForeign = ImageOf(TLangCombImages::Pixmap(2 * pair));
        const QImage fromCzech = ImageOf(TLangCombImages::Pixmap(2 * pair + 1));
        EXPECT_NE(fromForeign, fromCzech);
        EXPECT_EQ(fromCzech.copy(frontOnly), czechFirst.copy(frontOnly));
        EXPECT_EQ(fromForeign.copy(backOnly), englishFirst.copy(backOnly));
        // Pair 0 is the English pair itself; for every other pair the foreign flag must differ
        // from the English one.
        if (pair > 0) {
            EXPECT_NE(fromForeign.copy(frontOnly), englishFirst.copy(frontOnly));
            EXPECT_NE(fromCzech.copy(backOnly), czechFirst.copy(backOnly));
        }
    }
}

TEST(Pictures, PositionsWithoutADrawingGiveAnEmptyPictureOfTheListSize) {
    // Blank, Count, negative numbers, 55 and positions far out of range all give a transparent 16
    // by 16 pixmap rather than a null one.
    for (const int position : {-1, int(Images::Blank), 55, int(Images::Count), 1000}) {
        SCOPED_TRACE(position);
        const QPixmap pixmap = Images::Pixmap(position);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(16, 16));
        EXPECT_EQ(VisiblePixels(ImageOf(pixmap)), 0);
    }
    for (const int position : {-1, 0, 4}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(VisiblePixels(ImageOf(Images::LargePixmap(position))), 0);
    }
}

TEST(Pictures, UnknownPairPositionsGiveOneNeutralPicture) {
    // Icon(-1) serves as the neutral picture: every position past the last pair must equal it, and
    // no valid position may.
    const QImage neutral = ImageOf(TLangCombImages::Icon(-1), 32);
    EXPECT_EQ(neutral.size(), QSize(32, 32));
    EXPECT_GT(VisiblePixels(neutral), 0);
    for (const int position :
         {2 * TLangCombImages::PairCount, 2 * TLangCombImages::PairCount + 1, 99}) {
        EXPECT_EQ(ImageOf(TLangCombImages::Icon(position), 32), neutral) << position;
    }
    for (int position = 0; position < 2 * TLangCombImages::PairCount; ++position)
        EXPECT_NE(ImageOf(TLangCombImages::Icon(position), 32), neutral) << position;
}

TEST(Pictures, LanguagesAndSubjectFieldsFindTheirPositions) {
    // Language numbers 0 to 6 map to the flags from Czech to Polish, while 7, 8 and negative
    // numbers give Blank.
    const std::pair<int, int> flags[] = {{0, Images::FlagCzech},
                                         {6, Images::FlagPolish},
                                         {7, Images::Blank},
                                         {8, Images::Blank},
                                         {-1, Images::Blank}};
    for (const auto &[language, position] : flags)
        EXPECT_EQ(Images::FlagPosition(language), position) << language;
    // The reserve field must not show the start picture that sits at 8 + 16.
    const std::pair<int, int> fields[] = {{0, Images::FieldUser},
                                          {15, Images::FieldCorrespondence},
                                          {16, Images::FieldReserve},
                                          {17, Images::FieldReserve},
                                          {-1, Images::FieldReserve}};
    // Field numbers above 15 or below zero fall back to the reserve field.
    for (const auto &[field, position] : fields)
        EXPECT_EQ(Images::SubjectFieldPosition(field), position) << field;
}

TEST(Pictures, ApplicationAndFileIconsAreDrawnAtEverySize) {
    for (const int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage application = TApplicationImages::ApplicationImage(size);
        const QImage file = TApplicationImages::DictionaryFileImage(size);
        EXPECT_EQ(application.size(), QSize(size, size));
        EXPECT_EQ(file.size(), QSize(size, size));
        // The application icon must cover more than a third of its area; at size 48 that is over
        // 768 of 2304 pixels.
        EXPECT_GT(VisiblePixels(application), size * size / 3);
        EXPECT_NE(application, file);
    }
    EXPECT_FALSE(TApplicationImages::ApplicationIcon().isNull());
}

// A dense screen gets a drawing of its own: an enlarged bitmap of a smaller drawing loses the
// fine lines of a flag.
TEST(Pictures, IconsAreDrawnForThePixelRatioAskedFor) {
    const QIcon icon = Images::Icon(Images::FlagEnglish);
    const QImage small = ImageOf(icon, 16);
    const QImage twice = ImageOf(icon, 32);
    for (const qreal ratio : {1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap pixmap = icon.pixmap(QSize(16, 16), ratio);
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        const QImage drawn = ImageOf(pixmap);
        // qRound keeps fractional ratios exact: 16 times 1.5 gives a 24-pixel image.
        ASSERT_EQ(drawn.size(), QSize(qRound(16 * ratio), qRound(16 * ratio)));
        const auto enlarged = [&drawn](const QImage &image) {
            return image.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        // The drawing at each ratio must differ from the 16-pixel drawing scaled up. At ratio 2
        // the drawing has the same pixel size as the 32-pixel drawing, so the comparison with that
        // one is skipped there.
        EXPECT_GT(ClearlyDifferentPixels(drawn, enlarged(small)), 0);
        if (ratio != 2.0) {
            EXPECT_GT(ClearlyDifferentPixels(drawn, enlarged(twice)), 0);
        }
    }
}

TEST(Pictures, AnIconPaintedOnADenseDeviceIsDrawnAtItsRatio) {
    const QIcon icon = Images::Icon(Images::FlagEnglish);
    QImage target(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A 32 by 32 image at ratio 2 is a 16 by 16 logical device, so painting the icon into the 16
    // by 16 rect must produce exactly the pixmap drawn at ratio 2.0.
    target.setDevicePixelRatio(2.0);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    icon.paint(&painter, QRect(0, 0, 16, 16));
    painter.end();
    target.setDevicePixelRatio(1.0);
    EXPECT_EQ(ClearlyDifferentPixels(target.convertToFormat(QImage::Format_ARGB32),
                                     ImageOf(icon.pixmap(QSize(16, 16), 2.0))),
              0);
}
