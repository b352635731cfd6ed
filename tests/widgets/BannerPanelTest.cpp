/*
 * Checks that the banner panel shows its built-in page, and that loadResource, made public by a
 * probe subclass, gives an invalid result for a local picture and for a web address but a valid
 * one for TBannerPanel::Page.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"
#include "widgets/UBannerPanel.h"

namespace {

class TBannerProbe : public TBannerPanel {
public:
    using TBannerPanel::loadResource;
};

TEST(BannerPanel, ShowsItsOwnPageAndLoadsNothingFromOutside) {
    TBannerProbe banner;
    EXPECT_TRUE(banner.toPlainText().contains(QStringLiteral("Tolvan")));

    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("obrazek.png"));
    // The picture really exists on disk, so the refusal cannot come from a missing file.
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    for (const QUrl &outside :
         {QUrl::fromLocalFile(picture), QUrl(QStringLiteral("https://127.0.0.1:9/banner1.htm"))}) {
        EXPECT_FALSE(banner.loadResource(QTextDocument::ImageResource, outside).isValid())
            << outside.toString().toStdString();
    }
    EXPECT_TRUE(banner.loadResource(QTextDocument::HtmlResource, TBannerPanel::Page).isValid());
}

}  // namespace
