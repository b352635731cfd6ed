/*
 * Tests the rules an update must pass before anything is downloaded or started. They cover version
 * parsing and ordering, which release paths and manifests are accepted, and which update source is
 * read from the settings file. They also cover how the install root is found from the program
 * folder and how the restart command is built. Temporary folders and settings files supply the
 * disk state where a rule needs one.
 */
#include <gmock/gmock.h>

#include <QSettings>
#include <QTemporaryDir>

#include "services/URestartCommand.h"
#include "services/UUpdateLayout.h"
#include "services/UUpdateManifest.h"
#include "services/UUpdateSource.h"
#include "services/UUpdateVersion.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TUpdateSite.h"

using testing::ElementsAre;

TEST(UpdateVersion, ComparesNumbersPartByPart) {
    const auto v = [](const char *text) {
        return *TUpdateVersion::Parse(QString::fromLatin1(text));
    };
    // Parts compare as numbers, not as text, so 10 beats 9. Missing parts count as zero, which
    // makes 8.1 equal to 8.1.0.0.
    EXPECT_GT(v("8.10"), v("8.9"));
    EXPECT_GT(v("8.1.0.1"), v("8.1"));
    EXPECT_EQ(v("8.1"), v("8.1.0.0"));
    EXPECT_LT(v("8.0.9.9"), v("8.1.0.0"));
    EXPECT_EQ(TUpdateVersion::Running().ToString(), QStringLiteral("8.1.0.0"));
}

TEST(UpdateVersion, RefusesWhatIsNotDottedNumbers) {
    // Empty parts, signs, blanks, letters and a fifth part are all refused.
    for (const char *text : {"", "8..1", "8.a", "+8.1", " 8.1", "8.1.0.0.1", "-1", "8.1 "}) {
        EXPECT_FALSE(TUpdateVersion::Parse(QString::fromLatin1(text))) << text;
    }
}

TEST(UpdateManifest, TakesOnlySafeProgramPaths) {
    const struct {
        const char *path;
        bool allowed;
    } cases[] = {
        {"tolvan", true},
        {"help/index.html", true},
        {"skins/Modrá/style.qss", true},
        {"../tolvan", false},
        {"help/../../x", false},
        {"/etc/passwd", false},
        {"help//index.html", false},
        {"help/", false},
        {"./tolvan", false},
        {"help\\..\\x", false},
        {"a\nb", false},
        {"", false},
        {"anglicko-cesky.tvd", false},
        {"data/Slovnik.TVD", false},
        {"horizontal.ini", false},
        {"Tolvan8.conf", false},
        {"chyby.txt", false},
    };
    // Only relative paths made of plain parts pass. Parent or current-folder parts, absolute
    // paths, doubled or trailing slashes, backslashes and line breaks are refused. So are names
    // such as the .tvd dictionaries in any letter case, the ini and conf files, and chyby.txt.
    for (const auto &c : cases) {
        EXPECT_EQ(IsAllowedReleasePath(QString::fromUtf8(c.path)), c.allowed) << c.path;
    }
}

TEST(UpdateManifest, RefusesFilesItCannotLayOutOrRunAndOtherProducts) {
    const QByteArray program = TUpdateSite::ControlFile("8.2", SmallRelease());
    ASSERT_TRUE(std::holds_alternative<TUpdateManifest>(ParseUpdateManifest(program)));

    // Each variant breaks one rule: a path listed twice, a path that is both a file and a folder,
    // a first file that is not executable or is set-uid, or a last file that anyone can write.
    QList<TReleaseFile> twice = SmallRelease();
    twice.append(twice.first());
    QList<TReleaseFile> fileAndFolder = SmallRelease();
    fileAndFolder.append({QStringLiteral("tolvan/x"), "x"});
    QList<TReleaseFile> notRunnable = SmallRelease();
    notRunnable.first().mode = QStringLiteral("0644");
    QList<TReleaseFile> setUid = SmallRelease();
    setUid.first().mode = QStringLiteral("4755");
    QList<TReleaseFile> worldWritable = SmallRelease();
    worldWritable.last().mode = QStringLiteral("0666");
    QByteArray otherProduct = program;
    otherProduct.replace("\"product\": \"tolvan\"", "\"product\": \"jiny\"");
    QByteArray badHash = program;
    badHash.replace("\"sha256\": \"", "\"sha256\": \"zz");
    // A single empty file is listed with size 0, and that size is then rewritten to -1.
    QByteArray negativeSize = TUpdateSite::ControlFile("8.2", {{"tolvan", "", "0755"}});
    negativeSize.replace("\"size\": 0", "\"size\": -1");

    for (const QByteArray &json :
         {TUpdateSite::ControlFile("8.2", twice), TUpdateSite::ControlFile("8.2", fileAndFolder),
          TUpdateSite::ControlFile("8.2", notRunnable), TUpdateSite::ControlFile("8.2", setUid),
          TUpdateSite::ControlFile("8.2", worldWritable), TUpdateSite::ControlFile("8.2", {}),
          TUpdateSite::ControlFile("osm", SmallRelease()), otherProduct, badHash, negativeSize,
          QByteArray("[]"), QByteArray("{")}) {
        const auto parsed = ParseUpdateManifest(json);
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << json.toStdString();
        // Every refusal comes back as an error text containing "neplatný", never as a manifest.
        EXPECT_TRUE(std::get<QString>(parsed).contains(QStringLiteral("neplatný")));
    }
}

TEST(UpdateSource, TakesOnlyHttpsAndLocalFilesFromTheUpdateGroup) {
    const struct {
        const char *url;
        bool taken;
    } cases[] = {
        {"https://example.org/tolvan/", true},
        {"file:///srv/tolvan/", true},
        {"http://example.org/tolvan/", false},
        {"http://127.0.0.1:8080/", false},
        {"ftp://example.org/", false},
        {"file://server/share/", false},
        {"tolvan/", false},
        {"", false},
    };
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Tolvan8.conf"));
    for (const auto &c : cases) {
        {
            // QSettings writes the values out when this inner block ends, so ReadUpdateSource sees
            // them. Only Update/Url changes between the cases.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Profiles/default/Url"), QStringLiteral("https://x/"));
            settings.setValue(QStringLiteral("Update/Url"), QString::fromLatin1(c.url));
        }
        EXPECT_EQ(ReadUpdateSource(file).isEmpty(), !c.taken) << c.url;
    }
    // A settings file that does not exist gives no source.
    EXPECT_TRUE(ReadUpdateSource(folder.filePath(QStringLiteral("missing.conf"))).isEmpty());
}

TEST(UpdateLayout, FindsTheRootOfInstalledReleasesAndLeavesSystemPackagesAlone) {
    QTemporaryDir folder;
    const QString base = folder.path();
    QDir().mkpath(base + QStringLiteral("/app/releases/8.1.0.0"));
    QDir().mkpath(base + QStringLiteral("/build"));
    // current is a relative link to the release. So both the release folder and current resolve to
    // the app folder as root, while a folder outside any releases layout is its own root.
    QFile::link(QStringLiteral("releases/8.1.0.0"), base + QStringLiteral("/app/current"));

    EXPECT_EQ(
        TUpdateLayout::ForProgramFolder(base + QStringLiteral("/app/releases/8.1.0.0")).Root(),
        base + QStringLiteral("/app"));
    EXPECT_EQ(TUpdateLayout::ForProgramFolder(base + QStringLiteral("/app/current")).Root(),
              base + QStringLiteral("/app"));
    const TUpdateLayout build = TUpdateLayout::ForProgramFolder(base + QStringLiteral("/build"));
    EXPECT_EQ(build.Root(), base + QStringLiteral("/build"));
    EXPECT_EQ(build.CurrentProgram(), base + QStringLiteral("/build/current/tolvan"));
    EXPECT_FALSE(build.IsManagedBySystem());
    // /usr/bin counts as managed by the system, which is how system packages are left alone.
    EXPECT_TRUE(TUpdateLayout::ForProgramFolder(QStringLiteral("/usr/bin")).IsManagedBySystem());
}

TEST(RestartCommand, StartsTheCurrentProgramWithTheProfileAsStartUpReadsIt) {
    const TRestartCommand command = TRestartCommand::For(
        TUpdateLayout::ForProgramFolder(QStringLiteral("/opt/tolvan/releases/8.2.0.0")),
        QStringLiteral("Můj profil"));
    // The command starts the program under current, not in the release folder it was built from,
    // and the blank in the profile name becomes an underscore.
    EXPECT_EQ(command.program, QStringLiteral("/opt/tolvan/current/tolvan"));
    EXPECT_THAT(command.arguments, ElementsAre(QStringLiteral("Můj_profil")));
}
