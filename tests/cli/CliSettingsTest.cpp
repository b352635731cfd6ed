/*
 * Runs the "settings" command with XDG_CONFIG_HOME pointed at a per-test temporary folder, so
 * every test starts without a profiles file. The printed key=value lines are compared with
 * LoadOrder, which lists the settings in the order the profile load reads them. Stored values are
 * read back from the profiles file through TProfileStore, so what was shown can be told apart from
 * what was saved. The tests cover a fresh default profile, values limited on load, --save writing
 * them back, a dictionary path as the argument, and failures with exit codes 1 and 3.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "settings/UProfileStore.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TCliRun.h"

using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

// The profile's name and the program's argument, then every setting in the order the profile
// load reads them.
const QStringList LoadOrder = {
    "ProfileName",
    "CommandLineFile",
    "ApplicationName",
    "OriginalDatabaseName",
    "NewName",
    "DatabaseFileReadOnly",
    "DataSource",
    "LangCombination",
    "Lang1ID",
    "Lang2ID",
    "ChangeTitle",
    "Lang1Title",
    "Lang2Title",
    "CommunicationLang",
    "AlwaysOnTop",
    "MinimizeOnDeactivate",
    "CheckForUpdates",
    "ShowPhrases",
    "ShowToolbars",
    "BlockBySearch",
    "ExpandLevel",
    "IncrementalSearch",
    "AfterSearchSelect",
    "IncrementalSearchDelay",
    "AfterSearchSelectDelay",
    "MaxFromClipboard",
    "AutoFromClipboard",
    "AutoIntoClipboard",
    "HistoryMax",
    "HistoryShown",
    "ShowHistory",
    "ShowArticles",
    "UpdateTree",
    "Direction",
    "SearchKind",
    "WordRoot",
    "Sort",
    "IgnoreDiacritics",
    "Term1Total",
    "Term2Total",
    "Lang1KB",
    "Lang2KB",
    "AutoChangeKB",
    "AutoSaveAsError",
    "AvailableDicts",
    "SelectedDicts",
    "CharacterName",
    "Lang1Say",
    "Lang2Say",
    "SoundEffects",
    "ShowGesture",
    "ShowBalloon",
    "PlayGreetings",
    "FollowText",
};

// Result of one settings run: the exit code, stdout split into lines without a trailing empty one,
// and stderr.
struct TSettingsRun {
    int exitCode;
    QStringList lines;
    QString err;
};

// Runs "tolvan-cli settings" with the user's configuration folder in a temporary one.
class CliSettingsTest : public testing::Test {
protected:
    // The environment only redirects the configuration folder. The final newline is chopped before
    // splitting, so the list has no empty last element and its size equals the number of printed
    // settings.
    TSettingsRun Settings(const QStringList &args) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome_);
        TRun run = RunCli(QStringList{QStringLiteral("settings")} + args, environment);
        if (run.out.endsWith(QLatin1Char('\n'))) run.out.chop(1);
        return {run.exitCode, run.out.split(QLatin1Char('\n')), run.err};
    }
    // Profiles file under the temporary configuration home, where the program reads and writes
    // profiles.
    QString ProfilesFile() const { return configHome_ + QStringLiteral("/Tolvan/Tolvan8.conf"); }
    // Reads one key of the named profile straight from the file. "(none)" stands for a key the
    // profile does not hold.
    QString StoredText(const QString &profile, const char *key) const {
        return TProfileStore(ProfilesFile(), profile)
            .Read(QString::fromLatin1(key))
            .value_or(QStringLiteral("(none)"));
    }

    QTemporaryDir folder_;
    // Must stay declared after folder_, since members are initialised in declaration order.
    // Otherwise path() would be read from an unconstructed QTemporaryDir.
    QString configHome_ = folder_.path();
};

TEST_F(CliSettingsTest, FreshProfilePrintsItsNameAndEverySettingInLoadOrder) {
    const TSettingsRun run = Settings({});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList keys;
    for (const QString &line : run.lines) keys << line.section(QLatin1Char('='), 0, 0);
    EXPECT_THAT(keys, ElementsAreArray(LoadOrder));
    EXPECT_EQ(run.lines[0], QStringLiteral("ProfileName=MyProfile"));
    EXPECT_EQ(run.lines[1], QStringLiteral("CommandLineFile="));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("IncrementalSearchDelay=800")));
    EXPECT_TRUE(run.lines.contains(
        QStringLiteral("AvailableDicts=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16")));
    // Showing settings without --save must not create the profiles file.
    EXPECT_FALSE(QFile::exists(ProfilesFile()));
}

TEST_F(CliSettingsTest, StoredTextsAreLoadedWithTheirLimitsAndSavedOnlyOnRequest) {
    const QString profile = QStringLiteral("Moje nastaveni");
    // The argument "Moje_nastaveni" names the profile "Moje nastaveni", with the underscore turned
    // into a space. The printed values are the ones after the load's limits: 200 comes out as 500,
    // the list keeps only 3, and the empty title takes the title of language 3.
    const TSettingsRun tried =
        Settings({"Moje_nastaveni", "--set", "IncrementalSearchDelay=200", "--set",
                  "SelectedDicts=3, 5", "--set", "Lang1ID=3", "--set", "Lang1Title="});

    ASSERT_EQ(tried.exitCode, 0) << tried.err.toStdString();
    EXPECT_EQ(tried.lines[0], QStringLiteral("ProfileName=Moje nastaveni"));
    EXPECT_EQ(tried.lines[1], QStringLiteral("CommandLineFile=Moje_nastaveni"));
    for (const char *line : {"IncrementalSearchDelay=500", "SelectedDicts=3", "ShowBalloon=0",
                             "Lang1Title=Francouzsko-český"}) {
        EXPECT_TRUE(tried.lines.contains(QString::fromUtf8(line))) << line;
    }
    // --set stores the raw text, so the file still holds 200 until a save writes back the loaded
    // values.
    EXPECT_EQ(StoredText(profile, "IncrementalSearchDelay"), QStringLiteral("200"));

    // --save writes every loaded value into this profile, including keys that were never printed
    // such as SmallButtons. The default profile MyProfile gains nothing.
    ASSERT_EQ(Settings({"Moje_nastaveni", "--save"}).exitCode, 0);
    EXPECT_EQ(StoredText(profile, "IncrementalSearchDelay"), QStringLiteral("500"));
    EXPECT_EQ(StoredText(profile, "SelectedDicts"), QStringLiteral("3"));
    EXPECT_EQ(StoredText(profile, "SmallButtons"), QStringLiteral("0"));
    EXPECT_EQ(StoredText(QStringLiteral("MyProfile"), "SmallButtons"), QStringLiteral("(none)"));
}

TEST_F(CliSettingsTest, DictionaryArgumentBecomesTheDataSourceOfItsOwnProfile) {
    // An empty file is enough, since only the path's existence matters here.
    const QString path = folder_.filePath(QStringLiteral("en_cz.tvd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The DataSource given by --set must be overridden by the dictionary argument.
    const TSettingsRun run = Settings({path, "--set", "DataSource=/jinde/stary.tvd"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The profile name comes from the path with '/' turned into '#' and '_' into a space. For
    // example, "/t/en_cz.tvd" gives "#t#en cz.tvd".
    EXPECT_EQ(run.lines[0],
              QStringLiteral("ProfileName=") + QString(path).replace('/', '#').replace('_', ' '));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("DataSource=") + path));
}

TEST_F(CliSettingsTest, BadRequestsAndUnwritableProfilesFail) {
    struct Case {
        QStringList args;
        int exitCode;
        const char *stderrHas;
    };
    // An unknown key, a --set without '=' and two positional arguments are usage errors with code
    // 1, and each names its cause on stderr.
    for (const Case &c : std::initializer_list<Case>{
             {{"--set", "NoSuchKey=1"}, 1, "NoSuchKey"},
             {{"--set", "ExpandLevel"}, 1, "ExpandLevel"},
             {{"a", "b"}, 1, "argumentů"},
         }) {
        const TSettingsRun run = Settings(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_THAT(run.err.toStdString(), HasSubstr(c.stderrHas));
    }

    // A regular file named Tolvan stands where the configuration folder must be created. Both
    // saving and storing a --set value then fail with code 3.
    QFile blocker(folder_.filePath(QStringLiteral("Tolvan")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    const TSettingsRun save = Settings({"--save"});
    EXPECT_EQ(save.exitCode, 3);
    EXPECT_THAT(save.err.toStdString(), HasSubstr("Nastavení se nepodařilo uložit"));
    const TSettingsRun set = Settings({"--set", "ExpandLevel=3"});
    EXPECT_EQ(set.exitCode, 3);
    EXPECT_THAT(set.err.toStdString(), HasSubstr("nelze zapisovat"));
}

}  // namespace
