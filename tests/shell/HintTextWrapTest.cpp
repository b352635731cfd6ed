#include <gmock/gmock.h>

#include <QFont>

#include "shell/VTHint.h"
#include "tests/support/QtPrinters.h"

TEST(WrapHintText, BreaksLinesAsTheyWouldReachTheWidth) {
    struct Case {
        const char *text;
        // The width available is one pixel more than this text needs.
        const char *widest;
        const char *wrapped;
    };
    const std::vector<Case> cases = {
        {"fits", "fits and more", "fits"},
        {"one\ntwo", "one and two", "one\r\ntwo"},
        {"one\r\ntwo\rthree", "one and two", "one\r\ntwo\r\nthree"},
        {"one\n\ntwo", "one and two", "one\r\n\r\ntwo"},
        // At the last space, which is dropped.
        {"xx xx xxx", "xx xx xx", "xx xx\r\nxxx"},
        {"xx xxx", "xx xx", "xx\r\nxxx"},
        // Mid-word when the line has no space.
        {"xxxxxxxxx", "xxxx", "xxxx\r\nxxxx\r\nx"},
        // Spaces that would begin the next line.
        {"xxxx  xxxx", "xxxx", "xxxx\r\nxxxx"},
        {"xxxxxxxx xx", "xxxx", "xxxx\r\nxxxx\r\nxx"},
        // A character wider than the width still makes a line of its own.
        {"xx", "", "x\r\nx"},
    };
    const QFontMetrics metrics{QFont()};
    for (const Case &c : cases) {
        const int width = metrics.horizontalAdvance(QString::fromUtf8(c.widest)) + 1;
        EXPECT_EQ(WrapHintText(QString::fromUtf8(c.text), metrics, width),
                  QString::fromUtf8(c.wrapped))
            << c.text << " within " << width;
    }
}

TEST(HintWindowSize, EveryLineOfTheWrappedTextFitsWhereItIsDrawn) {
    // The entry that lost its last words.
    const QString entry =
        QStringLiteral("neznámé |neznámý člověk Mr.X, neznámý plyn,vir virus, neznámá veličina");
    const QFontMetrics metrics{QFont()};
    const auto lineCount = [&](int width) {
        return WrapHintText(entry, metrics, width).count(QStringLiteral("\r\n")) + 1;
    };
    for (const int lines : {1, 2, 3, 6}) {
        // The widest room that still gives that many lines: the lines fill it most.
        int width = metrics.horizontalAdvance(entry) + 1;
        while (width > 10 && lineCount(width) != lines) --width;
        const QString wrapped = WrapHintText(entry, metrics, width);
        ASSERT_EQ(lineCount(width), lines);

        const QRect drawn = HintTextRect(HintWindowSize(wrapped, metrics));
        const QString painted =
            QString(wrapped).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // No line wraps again where it is drawn, and none falls below the window.
        const QRect asDrawn = metrics.boundingRect(drawn, HintTextFlags, painted);
        EXPECT_LE(asDrawn.height(), drawn.height()) << lines;
        EXPECT_LE(asDrawn.width(), drawn.width()) << lines;
        EXPECT_EQ(metrics.boundingRect(drawn, HintTextFlags | Qt::TextWordWrap, painted).height(),
                  asDrawn.height())
            << lines;
    }
}
