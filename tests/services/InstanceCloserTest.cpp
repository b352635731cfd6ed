/*
 * Two closers share one instances folder, which also holds an empty file named "stale". When self
 * asks the others to close, it counts one: other gets closeRequested, the stale file counts for
 * nothing, and self is not asked.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "services/UInstanceCloser.h"
#include "tests/support/TestWait.h"

TEST(InstanceCloser, AsksEveryOtherInstanceToCloseAndSkipsDeadOnes) {
    QTemporaryDir folder;
    const QString instances = folder.filePath(QStringLiteral("instances"));
    TInstanceCloser other(instances);
    TInstanceCloser self(instances);
    ASSERT_TRUE(other.IsListening());
    ASSERT_TRUE(self.IsListening());
    // What a crashed instance leaves behind takes no request and stops nobody.
    QFile stale(instances + QStringLiteral("/stale"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    QSignalSpy otherAsked(&other, &TInstanceCloser::closeRequested);
    QSignalSpy selfAsked(&self, &TInstanceCloser::closeRequested);

    EXPECT_EQ(self.RequestOthersToClose(), 1);
    EXPECT_TRUE(otherAsked.wait(TestWaitMs));
    EXPECT_EQ(selfAsked.size(), 0);
}
