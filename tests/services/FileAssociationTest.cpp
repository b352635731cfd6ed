/*
 * Tests WriteFileAssociation, which writes a MIME type description, a desktop entry and two icons
 * under the user's data folder and then runs the desktop cache tools. The fixture points
 * XDG_DATA_HOME at a data folder and PATH at an empty bin folder, both inside one temporary
 * directory. Helpers read back the written files and the Exec line, and can place shell scripts in
 * bin that append their first argument to a log. The tests cover the content of the files, the
 * quoting of the program path, leaving unchanged files alone, when each tool runs, and data
 * folders that cannot be written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "services/UFileAssociation.h"
#include "tests/support/QtPrinters.h"

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class TScopedEnvironment {
public:
    TScopedEnvironment(const char *name, const QString &value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~TScopedEnvironment() {
        if (wasSet_) {
            qputenv(name_, saved_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    // Keeps the pointer, not a copy, so the name must outlive the object; the string literals
    // passed here do.
    const char *name_;
    bool wasSet_;
    QByteArray saved_;
};

// Points the user's data folder and the program search path at a temporary folder, so
// that nothing touches the real desktop and no real cache tool runs.
class FileAssociation : public testing::Test {
protected:
    FileAssociation()
        : dataHome_("XDG_DATA_HOME", DataFolder()),
          path_("PATH", root_.filePath(QStringLiteral("bin"))) {}
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        // PATH names this folder from construction, but the folder only exists from here on.
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin")));
    }

    static TFileAssociationIcons Icons() {
        QImage icon(FileAssociationIconSize, FileAssociationIconSize, QImage::Format_ARGB32);
        icon.fill(Qt::darkBlue);
        return {icon, icon};
    }
    QString DataFolder() const { return root_.filePath(QStringLiteral("data")); }
    // Joins with a plain slash, so DataFile("mime\n") gives the data folder's mime path followed
    // by the newline that echo adds, which is what a log line holds.
    QString DataFile(const QString &relative) const { return DataFolder() + u'/' + relative; }
    QString DesktopFile() const { return DataFile(QStringLiteral("applications/tolvan.desktop")); }
    QString MimeFile() const {
        return DataFile(QStringLiteral("mime/packages/tolvan-dictionary.xml"));
    }

    static QByteArray Read(const QString &path) {
        QFile file(path);
        // A missing or unreadable file reads as empty, so ExecLine returns an empty string and
        // AwaitRecord keeps polling.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString ExecLine() const {
        // Returns the first line that begins with "Exec=", or an empty string if the entry has
        // none or does not exist.
        for (const QString &line : QString::fromUtf8(Read(DesktopFile())).split(u'\n'))
            if (line.startsWith(QStringLiteral("Exec="))) return line;
        return {};
    }

    // A stand-in for a desktop cache tool that records the folder it was given.
    QString InstallRecordingTool(const QString &name) {
        const QString log = root_.filePath(name + QStringLiteral(".log"));
        const QString path = root_.filePath(QStringLiteral("bin/") + name);
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The script appends its first argument as one line to the log, whose path is
        // single-quoted. It needs only the shell, so it runs wherever /bin/sh exists.
        script.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(log).toUtf8());
        script.close();
        // The owner-execute bit lets a PATH lookup find the script as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return log;
    }

    // The tools run detached, so their record appears a little later; it is whole once its
    // line has ended.
    static QString AwaitRecord(const QString &log) {
        QByteArray record;
        const bool whole = QTest::qWaitFor(
            [&] {
                // Re-reads the whole log on every poll of up to 10 seconds. Partial output ends
                // without a newline and keeps the wait going.
                record = Read(log);
                return record.endsWith('\n');
            },
            10000);
        // On timeout the test fails, but whatever was read is still returned for the comparisons
        // that follow.
        EXPECT_TRUE(whole) << log.toStdString();
        return QString::fromUtf8(record);
    }

    QTemporaryDir root_;
    TScopedEnvironment dataHome_, path_;
};

}  // namespace

TEST_F(FileAssociation, DeclaresTheDictionaryTypeForTvdFiles) {
    WriteFileAssociation(QStringLiteral("/usr/bin/tolvan"), Icons());

    QXmlStreamReader xml(Read(MimeFile()));
    QString type, comment, glob, icon;
    // Keeps the last value seen for each element, so a second mime-type or glob later in the file
    // would replace the first.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"mime-type")
            type = xml.attributes().value(QLatin1String("type")).toString();
        if (xml.name() == u"comment") comment = xml.readElementText();
        if (xml.name() == u"glob")
            glob = xml.attributes().value(QLatin1String("pattern")).toString();
        if (xml.name() == u"icon") icon = xml.attributes().value(QLatin1String("name")).toString();
    }
    // Any malformed XML fails here, even when the values above happened to be read.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(type, QStringLiteral("application/x-tolvan-dictionary"));
    EXPECT_EQ(comment, QStringLiteral("Databáze aplikace Tolvan 8"));
    EXPECT_EQ(glob, QStringLiteral("*.tvd"));
    EXPECT_EQ(icon, QStringLiteral("application-x-tolvan-dictionary"));

    const QStringList desktop = QString::fromUtf8(Read(DesktopFile())).split(u'\n');
    EXPECT_EQ(desktop.value(0), QStringLiteral("[Desktop Entry]"));
    // A superset match: the entry may hold further lines in any order, but only the header has to
    // be first.
    EXPECT_THAT(desktop,
                testing::IsSupersetOf({QStringLiteral("Type=Application"),
                                       QStringLiteral("Name=Tolvan"), QStringLiteral("Icon=tolvan"),
                                       QStringLiteral("MimeType=application/x-tolvan-dictionary;"),
                                       QStringLiteral("Categories=Office;Dictionary;")}));

    for (const QString &icon :
         {QStringLiteral("icons/hicolor/48x48/apps/tolvan.png"),
          QStringLiteral("icons/hicolor/48x48/mimetypes/application-x-tolvan-dictionary.png")}) {
        // Both icons, the application's and the MIME type's, must exist as readable 48 by 48
        // images in the hicolor theme.
        EXPECT_EQ(QImage(DataFile(icon)).size(), QSize(48, 48)) << icon.toStdString();
    }
}

// Desktop readers undo the string escapes first, then the quoting, then the field codes,
// so a backslash is written four times and a dollar sign as \\$.
TEST_F(FileAssociation, QuotesTheProgramPathSoThatItSurvivesTheDesktopsParsing) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/usr/bin/tolvan"), QStringLiteral(R"(Exec="/usr/bin/tolvan" %f)")},
        {QStringLiteral("/opt/My Apps/tolvan"), QStringLiteral(R"(Exec="/opt/My Apps/tolvan" %f)")},
        {QStringLiteral(R"(/opt/say "hi"/tolvan)"),
         QStringLiteral(R"(Exec="/opt/say \\"hi\\"/tolvan" %f)")},
        {QStringLiteral(R"(/opt/back\slash/tolvan)"),
         QStringLiteral(R"(Exec="/opt/back\\\\slash/tolvan" %f)")},
        {QStringLiteral("/opt/$HOME/`id`/tolvan"),
         QStringLiteral(R"(Exec="/opt/\\$HOME/\\`id\\`/tolvan" %f)")},
        {QStringLiteral("/opt/100%f/tolvan"), QStringLiteral(R"(Exec="/opt/100%%f/tolvan" %f)")},
        {QStringLiteral("/opt/a\tb/tolvan"), QStringLiteral(R"(Exec="/opt/a\tb/tolvan" %f)")},
        {QStringLiteral("/opt/Překladač/tolvan"),
         QStringLiteral(R"(Exec="/opt/Překladač/tolvan" %f)")},
    };
    // Each call rewrites the same entry, so ExecLine reads the current case. A tab becomes the two
    // characters backslash and t, a percent sign in the path is doubled so that only the trailing
    // %f remains a field code, and spaces or non-ASCII letters need nothing beyond the quotes.
    for (const auto &[path, exec] : cases) {
        WriteFileAssociation(path, Icons());
        EXPECT_EQ(ExecLine(), exec) << path.toStdString();
    }
}

TEST_F(FileAssociation, LeavesFilesThatAreAlreadyRightUntouched) {
    WriteFileAssociation(QStringLiteral("/usr/bin/tolvan"), Icons());
    const QDateTime old(QDate(2001, 1, 1), QTime(12, 0));
    for (const QString &path : {DesktopFile(), MimeFile()}) {
        QFile file(path);
        // setFileTime needs an open file; ReadWrite opens it without truncating its content.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }

    WriteFileAssociation(QStringLiteral("/usr/bin/tolvan"), Icons());
    // An unchanged modification time shows the identical file was not written again.
    EXPECT_EQ(QFileInfo(DesktopFile()).lastModified(), old);
    EXPECT_EQ(QFileInfo(MimeFile()).lastModified(), old);

    WriteFileAssociation(QStringLiteral("/usr/local/bin/tolvan"), Icons());
    EXPECT_EQ(ExecLine(), QStringLiteral(R"(Exec="/usr/local/bin/tolvan" %f)"));
    // A new program path changes only the desktop entry. The MIME description does not contain the
    // path and stays unwritten.
    EXPECT_EQ(QFileInfo(MimeFile()).lastModified(), old);
}

TEST_F(FileAssociation, RefreshesTheDesktopCachesOnlyAfterWritingTheirFiles) {
    const QString mimeLog = InstallRecordingTool(QStringLiteral("update-mime-database"));
    const QString desktopLog = InstallRecordingTool(QStringLiteral("update-desktop-database"));

    WriteFileAssociation(QStringLiteral("/usr/bin/tolvan"), Icons());
    // Each tool is given the folder it refreshes as its only argument.
    EXPECT_EQ(AwaitRecord(mimeLog), DataFile(QStringLiteral("mime\n")));
    EXPECT_EQ(AwaitRecord(desktopLog), DataFile(QStringLiteral("applications\n")));

    // Only the desktop entry changes now.
    QFile::remove(desktopLog);
    WriteFileAssociation(QStringLiteral("/usr/local/bin/tolvan"), Icons());
    EXPECT_EQ(AwaitRecord(desktopLog), DataFile(QStringLiteral("applications\n")));
    // The MIME tool's log still holds just its first line, since the MIME description was
    // unchanged.
    EXPECT_EQ(QString::fromUtf8(Read(mimeLog)), DataFile(QStringLiteral("mime\n")));
}

TEST_F(FileAssociation, AnUnwritableDataFolderIsIgnored) {
    {
        // The data folder is a file: nothing can be written beneath it.
        QFile blocker(DataFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    WriteFileAssociation(QStringLiteral("/usr/bin/tolvan"), Icons());
    // The call returns without error and leaves the blocking file in place.
    EXPECT_TRUE(QFileInfo(DataFolder()).isFile());

    // One file that cannot be written does not keep the others from being written.
    QFile::remove(DataFolder());
    // Makes the desktop entry's path a directory, so only that one file cannot be written.
    ASSERT_TRUE(QDir().mkpath(DesktopFile()));
    WriteFileAssociation(QStringLiteral("/usr/bin/tolvan"), Icons());
    EXPECT_TRUE(QFileInfo(DesktopFile()).isDir());
    EXPECT_TRUE(QFileInfo(MimeFile()).isFile());
}
