/*
 * Checks where named panel layouts are saved and looked for, between a resources folder and a user
 * configuration folder. `Write` saves a layout as the name plus ".ini" in the resources folder
 * when that folder takes files, and otherwise in the user folder, creating it as needed.
 * `FileToRead` prefers the user's file and otherwise returns the resources path, even when no file
 * is there. Tests that need an unwritable folder skip wherever `TUnwritableFolder` cannot make
 * one.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/UPanelLayoutFile.h"
#include "settings/UPanelLayoutFolders.h"
#include "tests/support/TUnwritableFolder.h"

namespace {

// The program's resources and a user's configuration folder that does not exist yet, as on a
// first start.
class PanelLayoutFolders : public testing::Test {
protected:
    // Only share is created; config/Tolvan is left missing, to be made by a save that needs it.
    PanelLayoutFolders() { QDir(root_.path()).mkdir(QStringLiteral("share")); }

    QString Resources() const { return root_.filePath(QStringLiteral("share")); }
    QString User() const { return root_.filePath(QStringLiteral("config/Tolvan")); }
    QString ResourceFile() const { return Resources() + QStringLiteral("/default.ini"); }
    QString UserFile() const { return User() + QStringLiteral("/default.ini"); }

    QTemporaryDir root_;
    // This is declared after root_ because its initialiser calls Resources() and User(), which
    // read root_.
    TPanelLayoutFolders folders_{Resources(), User()};
};

TEST_F(PanelLayoutFolders, AFolderThatTakesFilesGetsTheSavedLayout) {
    ASSERT_TRUE(folders_.Write(QStringLiteral("default"), QByteArrayLiteral("\x01one")));
    EXPECT_EQ(ReadPanelLayoutFile(ResourceFile()), QByteArrayLiteral("\x01one"));
    // A save that the resources folder takes must not create the user's folder.
    EXPECT_FALSE(QFileInfo::exists(User()));
    EXPECT_EQ(folders_.FileToRead(QStringLiteral("default")), ResourceFile());
}

TEST_F(PanelLayoutFolders, AFolderThatTakesNoFilesLeavesTheLayoutToTheUsersFolder) {
    const TUnwritableFolder unwritable(Resources());
    // This test depends on the platform being able to refuse writes to a folder; elsewhere it is
    // skipped.
    if (!unwritable.Works()) GTEST_SKIP() << "no way to make a folder unwritable here";

    ASSERT_TRUE(folders_.Write(QStringLiteral("default"), QByteArrayLiteral("\x01one")));

    EXPECT_FALSE(QFileInfo::exists(ResourceFile()));
    EXPECT_EQ(ReadPanelLayoutFile(UserFile()), QByteArrayLiteral("\x01one"));
    EXPECT_EQ(folders_.FileToRead(QStringLiteral("default")), UserFile());
}

// The missing minimal.ini shows that FileToRead falls back to a resources path without checking
// that the file exists.
TEST_F(PanelLayoutFolders, TheUsersFileIsReadFirstAndSavedAgainWhereItIs) {
    ASSERT_TRUE(WritePanelLayoutFile(Resources() + QStringLiteral("/vertical.ini"), "shipped"));
    EXPECT_EQ(folders_.FileToRead(QStringLiteral("vertical")),
              Resources() + QStringLiteral("/vertical.ini"));
    EXPECT_EQ(folders_.FileToRead(QStringLiteral("minimal")),
              Resources() + QStringLiteral("/minimal.ini"))
        << "a missing file is looked for among the shipped ones";

    ASSERT_TRUE(QDir().mkpath(User()));
    ASSERT_TRUE(WritePanelLayoutFile(UserFile(), QByteArrayLiteral("old")));
    ASSERT_TRUE(WritePanelLayoutFile(User() + QStringLiteral("/vertical.ini"), "own"));
    EXPECT_EQ(ReadPanelLayoutFile(folders_.FileToRead(QStringLiteral("vertical"))), "own");

    // Saved beside the resources, the new layout would hide behind the user's old one.
    ASSERT_TRUE(folders_.Write(QStringLiteral("default"), QByteArrayLiteral("new")));
    // Reading back through FileToRead shows that the save went to the user's existing default.ini,
    // and that no copy appeared in the resources folder.
    EXPECT_EQ(ReadPanelLayoutFile(folders_.FileToRead(QStringLiteral("default"))), "new");
    EXPECT_FALSE(QFileInfo::exists(ResourceFile()));
}

TEST_F(PanelLayoutFolders, NeitherFolderTakingTheFileIsAFailure) {
    const TUnwritableFolder unwritable(Resources());
    if (!unwritable.Works()) GTEST_SKIP() << "no way to make a folder unwritable here";
    // A plain file named config makes config/Tolvan impossible to create, so Write must return
    // false when the resources folder refuses too.
    QFile blocker(root_.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder should be";
    blocker.close();

    EXPECT_FALSE(folders_.Write(QStringLiteral("default"), QByteArrayLiteral("\x01one")));
    EXPECT_FALSE(QFileInfo::exists(ResourceFile()));
}

}  // namespace
