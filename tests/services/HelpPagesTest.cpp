/*
 * Tests the help pages: a context number maps to a page in the Qt resources, a context without a
 * page falls back to the contents, and the pages' links form a closed set that is wholly reachable
 * from the contents. Text reads a page's resource, and Links resolves each href of a page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "services/UHelpPages.h"
#include "tests/support/QtPrinters.h"

namespace {

QString Text(const QUrl &page) {
    // A colon before the path names a Qt resource. An unreadable page gives empty text, which
    // fails the check for non-empty contents.
    QFile file(QLatin1Char(':') + page.path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QList<QUrl> Links(const QUrl &page) {
    // Matches only double-quoted href values. Each link is resolved against its page, so it
    // compares equal to the entries of AllPages.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    QList<QUrl> links;
    for (const QRegularExpressionMatch &match : href.globalMatch(Text(page)))
        links << page.resolved(QUrl(match.captured(1)));
    return links;
}

TEST(HelpPages, AContextWithoutAPageShowsTheContents) {
    const QUrl contents = HelpPages::PageFor(HelpPages::Contents);
    EXPECT_FALSE(Text(contents).isEmpty());
    // Zero, negative and large numbers without a page all fall back to the contents.
    for (const int context : {0, -5, 111, 99999}) {
        EXPECT_FALSE(HelpPages::HasPage(context)) << context;
        EXPECT_EQ(HelpPages::PageFor(context), contents) << context;
    }
    EXPECT_TRUE(HelpPages::HasPage(290));
    EXPECT_NE(HelpPages::PageFor(290), contents);
    EXPECT_THAT(Text(HelpPages::PageFor(290)).toStdString(), testing::HasSubstr("Historie"));
}

TEST(HelpPages, EveryLinkLeadsToAPageAndEveryPageCanBeReachedFromTheContents) {
    const QList<QUrl> pages = HelpPages::AllPages();
    const QSet<QUrl> known(pages.begin(), pages.end());
    QSet<QUrl> reached{HelpPages::PageFor(HelpPages::Contents)};
    QList<QUrl> toVisit(reached.begin(), reached.end());
    while (!toVisit.isEmpty()) {
        // Depth-first: takeLast visits the most recently found page first. A link to an unknown
        // page is reported but not followed.
        const QUrl page = toVisit.takeLast();
        for (const QUrl &link : Links(page)) {
            EXPECT_TRUE(known.contains(link))
                << page.toString().toStdString() << " → " << link.toString().toStdString();
            if (known.contains(link) && !reached.contains(link)) {
                reached.insert(link);
                toVisit << link;
            }
        }
    }
    for (const QUrl &page : pages)
        EXPECT_TRUE(reached.contains(page)) << page.toString().toStdString();
}

}  // namespace
