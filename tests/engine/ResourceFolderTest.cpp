/*
 * Tests how the resource folder is chosen from the program's folder, and how the bundled
 * dictionary is found in a folder, using fresh temporary directories.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "engine/UResourceFolder.h"

namespace {

struct TFolderCase {
    const char *what;
    const char *programFolder;       // under a temporary root
    // Created in order, so a parent is made before a file placed inside it.
    std::vector<const char *> made;  // folders made there, "=file" for a file
    const char *expected;
};

// A "bin" program folder whose sibling share folder holds a directory with the program's resource
// name resolves to that directory, with or without a trailing slash. Otherwise the program folder
// itself is kept, as when a file has that name or the folder is not named bin.
TEST(ResourceFolder, InstalledProgramsUseTheShareFolderOthersTheirOwn) {
    const std::vector<TFolderCase> cases = {
        {"installed", "usr/bin", {"usr/bin", "usr/share/tolvan"}, "usr/share/tolvan"},
        {"installed, named with a slash",
         "opt/t/bin/",
         {"opt/t/bin", "opt/t/share/tolvan"},
         "opt/t/share/tolvan"},
        {"bin without resources", "usr/bin", {"usr/bin", "usr/share"}, "usr/bin"},
        {"a file in their place",
         "usr/bin",
         {"usr/bin", "usr/share", "=usr/share/tolvan"},
         "usr/bin"},
        {"build tree beside a share folder", "build", {"build", "share/tolvan"}, "build"},
    };
    for (const TFolderCase &c : cases) {
        // A fresh root for each case keeps folders made for one case out of the next.
        QTemporaryDir root;
        const QDir dir(root.path());
        for (QString made : c.made) {
            if (made.startsWith(u'=')) {
                QFile file(dir.filePath(made.mid(1)));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            } else {
                ASSERT_TRUE(dir.mkpath(made));
            }
        }
        // cleanPath removes any trailing slash, so the comparison is made on normalized paths.
        EXPECT_EQ(QDir::cleanPath(ResourceFolderOf(dir.filePath(c.programFolder))),
                  dir.filePath(c.expected))
            << c.what;
    }
}

// Only a regular file with the bundled name counts: an empty folder, an empty path and a directory
// with that name all give an empty string.
TEST(ResourceFolder, BundledDictionaryIsFoundOnlyWhereItIs) {
    QTemporaryDir folder;
    EXPECT_EQ(BundledDictionaryIn(folder.path()), QString());
    EXPECT_EQ(BundledDictionaryIn(QString()), QString()) << "no folder is not the working one";
    const QString path = folder.filePath(QLatin1String(BundledDictionaryFileName));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QLatin1String(BundledDictionaryFileName)));
    EXPECT_EQ(BundledDictionaryIn(folder.path()), QString()) << "a folder is no dictionary";
    ASSERT_TRUE(QDir(folder.path()).rmdir(QLatin1String(BundledDictionaryFileName)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(BundledDictionaryIn(folder.path()), path);
}

}  // namespace
