/*
 * Tests TOutsidePrograms, which is built from a folder, a program starter, an address opener and a
 * lookup of program names. The fixture's Programs builds one whose starter and opener record their
 * calls and report success, and whose lookup answers only the OnScreenKeyboard name, with a given
 * path. MakeControlProgram writes a one-line script named ControlProgram into the folder with
 * chosen permissions. The tests check that addresses and files reach the opener whole, that empty
 * input opens nothing, and that programs start only when they are found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "services/UOutsidePrograms.h"
#include "tests/support/QtPrinters.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct TStart {
    QString program;
    QStringList arguments;
    // The defaulted comparison lets ElementsAre match recorded starts field by field.
    bool operator==(const TStart &) const = default;
};

void PrintTo(const TStart &start, std::ostream *out) {
    *out << start.program.toStdString() << " " << start.arguments.join(',').toStdString();
}

// Records what would be started or opened instead of starting it.
class OutsidePrograms : public testing::Test {
protected:
    TOutsidePrograms Programs(const QString &onScreenKeyboard = {}) {
        // A fresh object on each call; started and opened keep what earlier calls recorded.
        return TOutsidePrograms(
            folder.path(),
            [this](const QString &program, const QStringList &arguments) {
                started.push_back({program, arguments});
                return true;
            },
            [this](const QUrl &url) {
                opened << url;
                return true;
            },
            [onScreenKeyboard](const QString &name) {
                // Copied into the lambda because the lookup is called after Programs has returned.
                // Every other name gets an empty path, which means not installed.
                return name == QLatin1String(TOutsidePrograms::OnScreenKeyboard) ? onScreenKeyboard
                                                                                 : QString();
            });
    }

    QString MakeControlProgram(QFileDevice::Permissions permissions) {
        const QString path = folder.filePath(QLatin1String(TOutsidePrograms::ControlProgram));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // Permissions are set after closing, so the file is written first even when it ends up not
        // executable.
        file.setPermissions(permissions);
        return path;
    }

    QTemporaryDir folder;
    std::vector<TStart> started;
    QList<QUrl> opened;
};

TEST_F(OutsidePrograms, AddressesGoWholeToTheDesktop) {
    // Far longer than the 79 characters a fixed field would keep.
    const QString address = QStringLiteral("https://example.org/slovnik/") +
                            QString(120, QLatin1Char('a')) +
                            QStringLiteral("?hledat=d%C5%AFm&smer=1#konec");
    ASSERT_TRUE(Programs().OpenWithDesktop(address));
    ASSERT_EQ(opened.size(), 1);
    // Compared fully encoded, so the percent escapes and the fragment must arrive exactly as
    // given.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), address);
}

TEST_F(OutsidePrograms, FilesGoAsAbsoluteFileAddresses) {
    const struct {
        QString given;
        QString expectedPath;
    } cases[] = {
        {QStringLiteral("/tmp/můj slovník; rm -rf $(x).txt"),
         QStringLiteral("/tmp/můj slovník; rm -rf $(x).txt")},
        {QStringLiteral("poznámky.txt"), QDir::current().absoluteFilePath("poznámky.txt")},
    };
    for (const auto &c : cases) {
        opened.clear();
        Programs().OpenWithDesktop(c.given);
        ASSERT_EQ(opened.size(), 1) << c.given.toStdString();
        EXPECT_TRUE(opened[0].isLocalFile()) << c.given.toStdString();
        EXPECT_EQ(opened[0].toLocalFile(), c.expectedPath);
    }
}

TEST_F(OutsidePrograms, NothingToOpenOpensNothing) {
    EXPECT_FALSE(Programs().OpenWithDesktop(QString()));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(OutsidePrograms, TheOnScreenKeyboardStartsOnlyWhenInstalled) {
    EXPECT_FALSE(Programs().RunOnScreenKeyboard());
    EXPECT_THAT(started, IsEmpty());

    EXPECT_TRUE(Programs(QStringLiteral("/usr/bin/onboard")).RunOnScreenKeyboard());
    EXPECT_THAT(started, ElementsAre(TStart{QStringLiteral("/usr/bin/onboard"), {}}));
}

TEST_F(OutsidePrograms, TheControlProgramStartsOnlyWhenAnExecutableIsBesideUs) {
    EXPECT_FALSE(Programs().RunControlProgram());
    MakeControlProgram(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A file without execute permission is not started.
    EXPECT_FALSE(Programs().RunControlProgram());
    EXPECT_THAT(started, IsEmpty());

    const QString path = MakeControlProgram(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
    EXPECT_TRUE(Programs().RunControlProgram());
    EXPECT_THAT(started, ElementsAre(TStart{path, {}}));
}

}  // namespace
