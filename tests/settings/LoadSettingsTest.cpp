/*
 * Checks how loading a profile fills the engine's settings, using the ProfileTest fixture. `Store`
 * writes stored texts under a profile name, and `Load` reads a profile into `engine_` or into a
 * fresh `TDictionary`, taking an optional command-line argument. The tests cover several things:
 * the defaults of a fresh profile, how the argument chooses the profile and can replace the data
 * source, and how stored texts are decoded, defaulted and limited. They also cover defaults that
 * follow the language pair and the change signals that loading emits for the window. Each table
 * case stores under its own profile name and loads into its own engine, so no case sees another's
 * values.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "engine/ULanguagePair.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "settings/UProfileName.h"
#include "tests/settings/TProfileFixture.h"
#include "tests/support/TTestDictionary.h"

using testing::ElementsAre;

namespace {

// With nothing stored and no argument, the profile is named MyProfile and no command-line file is
// recorded.
TEST_F(ProfileTest, FreshProfileGivesTheCatalogueDefaults) {
    Load();

    EXPECT_EQ(engine_.Settings().ProfileName(), QStringLiteral("MyProfile"));
    EXPECT_EQ(engine_.Settings().CommandLineFile(), QString());
    // The comparison is of one ordered list, so a setting added to or moved within the catalogue
    // shows up here as a failure until this list is changed to match.
    EXPECT_EQ(AllValues(engine_), QStringList({
                                      "ApplicationName=Tolvan 2009",
                                      "OriginalDatabaseName=",
                                      "NewName=",
                                      "DatabaseFileReadOnly=0",
                                      "DataSource=",
                                      "LangCombination=0",
                                      "Lang1ID=1",
                                      "Lang2ID=0",
                                      "ChangeTitle=0",
                                      "Lang1Title=Anglicko-český",
                                      "Lang2Title=Česko-anglický",
                                      "CommunicationLang=0",
                                      "AlwaysOnTop=0",
                                      "MinimizeOnDeactivate=0",
                                      "CheckForUpdates=1",
                                      "ShowPhrases=1",
                                      "ShowToolbars=0,1,2,3,4,5,7,8,9,10,11,12,13,14,15",
                                      "BlockBySearch=1",
                                      "ExpandLevel=8",
                                      "IncrementalSearch=1",
                                      "AfterSearchSelect=1",
                                      "IncrementalSearchDelay=800",
                                      "AfterSearchSelectDelay=3000",
                                      "MaxFromClipboard=1000",
                                      "AutoFromClipboard=0",
                                      "AutoIntoClipboard=1",
                                      "HistoryMax=20",
                                      "HistoryShown=20",
                                      "ShowHistory=0",
                                      "ShowArticles=1",
                                      "UpdateTree=1",
                                      "Direction=0",
                                      "SearchKind=1",
                                      "WordRoot=1",
                                      "Sort=1",
                                      "IgnoreDiacritics=0",
                                      "Term1Total=0",
                                      "Term2Total=0",
                                      "Lang1KB=1029",
                                      "Lang2KB=1029",
                                      "AutoChangeKB=0",
                                      "AutoSaveAsError=0",
                                      "AvailableDicts=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
                                      "SelectedDicts=",
                                      "CharacterName=Genie",
                                      "Lang1Say=1",
                                      "Lang2Say=0",
                                      "SoundEffects=1",
                                      "ShowGesture=1",
                                      "ShowBalloon=1",
                                      "PlayGreetings=1",
                                      "FollowText=1",
                                  }));
    // The fresh window placement is 420 by 300 at the origin, and no panel layout is known until
    // one is saved.
    EXPECT_EQ(engine_.Settings().Window().UserWindowPlacement(), QRect(0, 0, 420, 300));
    EXPECT_TRUE(engine_.Settings().Window().PanelLayout().isEmpty());
    // Loading only reads, so the profiles file must still be absent afterwards.
    EXPECT_FALSE(QFile::exists(ProfilesFile())) << "loading writes nothing";
}

// An engine that never loaded a profile must already hold every loaded default, apart from the
// three keys that depend on the language pair.
TEST_F(ProfileTest, EngineBeforeAnyProfileHoldsTheSameDefaults) {
    TRecordingUserInterface ui;
    TDictionary fresh(ui);
    Load();
    // The language pair and its titles are only known once a pair has been set.
    const QStringList pairDependent = {QStringLiteral("LangCombination"),
                                       QStringLiteral("Lang1Title"), QStringLiteral("Lang2Title")};
    for (const TCatalogueEntry &entry : SettingsCatalogue()) {
        if (pairDependent.contains(entry.key)) continue;
        // The key is printed on failure so that the differing catalogue entry can be named.
        EXPECT_EQ(entry.text(fresh), entry.text(engine_)) << entry.key.toStdString();
    }
}

// Both profiles are stored so the test shows that the argument wins over MyProfile: ExpandLevel
// comes out 4, not 6.
TEST_F(ProfileTest, ArgumentNamesTheProfile) {
    Store(QStringLiteral("Moje nastaveni"), {{"ExpandLevel", "4"}});
    Store(QStringLiteral("MyProfile"), {{"ExpandLevel", "6"}});

    // The underscore in the argument becomes a space in the profile name, while CommandLineFile
    // keeps the argument as given.
    Load(QStringLiteral("Moje_nastaveni"));

    EXPECT_EQ(engine_.Settings().ProfileName(), QStringLiteral("Moje nastaveni"));
    EXPECT_EQ(engine_.Settings().CommandLineFile(), QStringLiteral("Moje_nastaveni"));
    EXPECT_EQ(engine_.Settings().Results().ExpandLevel(), 4);
    EXPECT_FALSE(engine_.Settings().IsDefaultProfile());
}

// Of these cases only en_cz.tvd replaces the stored data source: it is an existing file whose
// suffix is lowercase .tvd. Upper-case EN.TVD, a missing file, a .txt file and a folder named
// folder.tvd all leave the stored source in force.
TEST_F(ProfileTest, DictionaryGivenOnTheCommandLineReplacesTheStoredOne) {
    const QDir dir(folder_.path());
    for (const char *name : {"en_cz.tvd", "EN.TVD", "readme.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // Opening for writing creates each file empty, and the QFile closes it when it goes out of
        // scope at the end of the loop body.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A directory carrying the dictionary suffix checks that only files are taken.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.tvd")));
    const QString stored = QStringLiteral("/data/stored.tvd");
    struct Case {
        const char *argument;
        bool replaces;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"en_cz.tvd", true},
             {"EN.TVD", false},
             {"missing.tvd", false},
             {"readme.txt", false},
             {"folder.tvd", false},
         }) {
        const QString argument = dir.filePath(QString::fromLatin1(c.argument));
        SCOPED_TRACE(argument.toStdString());
        // The profile is stored under the name derived from this very argument, so Load finds it;
        // the path's separators become '#'.
        Store(DeriveProfileName(argument), {{"DataSource", "/data/stored.tvd"}});
        TRecordingUserInterface ui;
        TDictionary engine(ui);

        Load(engine, argument);

        EXPECT_EQ(engine.Session().DataSource(), c.replaces ? argument : stored);
        // The argument is recorded as the command-line file even when it did not replace the data
        // source.
        EXPECT_EQ(engine.Settings().CommandLineFile(), argument);
    }
}

TEST_F(ProfileTest, SettingTheDataSourceClosesTheOpenDictionary) {
    TTestDictionary dict;
    dict.CloseConnection();
    engine_.SetDataSource(dict.Path());
    engine_.OpenDictionary(false);
    ASSERT_TRUE(engine_.IsDictionaryOpen());

    Load();

    // Loading a profile must close a dictionary that was opened before it.
    EXPECT_FALSE(engine_.IsDictionaryOpen());
}

// Each case stores one text and names the value in force afterwards. IncrementalSearchDelay falls
// back to 800 when unreadable or empty and is limited to 500..3000, so 200 becomes 500 and 5000
// becomes 3000. AfterSearchSelectDelay is limited to 1000..10000 with a default of 3000. Any
// non-zero integer, 2 or -1, counts as true. SelectedDicts is read as a sorted set without
// duplicates: "5,3,3" gives "3,5", and "3, 5" keeps only 3. SearchKind is 1 after every load. An
// empty CharacterName stays empty rather than becoming Genie.
TEST_F(ProfileTest, StoredTextsAreDecodedDefaultedAndLimited) {
    struct Case {
        const char *key;
        const char *stored;
        const char *inForce;
    };
    const std::vector<Case> cases = {
        {"IncrementalSearchDelay", "abc", "800"},
        {"IncrementalSearchDelay", "", "800"},
        {"IncrementalSearchDelay", "200", "500"},
        {"IncrementalSearchDelay", "5000", "3000"},
        {"IncrementalSearchDelay", "1200", "1200"},
        {"AfterSearchSelectDelay", "500", "1000"},
        {"AfterSearchSelectDelay", "20000", "10000"},
        {"AfterSearchSelectDelay", "x", "3000"},
        {"AutoFromClipboard", "2", "1"},
        {"AutoFromClipboard", "-1", "1"},
        {"AutoIntoClipboard", "0", "0"},
        {"AutoIntoClipboard", "ano", "1"},
        {"SelectedDicts", "3, 5", "3"},
        {"SelectedDicts", "17,20", ""},
        {"SelectedDicts", "5,3,3", "3,5"},
        {"SearchKind", "2", "1"},
        {"SearchKind", "0", "1"},
        {"CharacterName", "", ""},
        {"OriginalDatabaseName", "Slovník – ruština Ж", "Slovník – ruština Ж"},
        {"ExpandLevel", "12", "12"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // A distinct profile name and engine for each case keep one case's stored text out of the
        // next.
        const QString profile = QStringLiteral("case%1").arg(i);
        Store(profile, {{c.key, c.stored}});
        TRecordingUserInterface ui;
        TDictionary engine(ui);

        Load(engine, profile);

        EXPECT_EQ(Value(engine, QString::fromLatin1(c.key)), QString::fromUtf8(c.inForce));
    }
}

// An empty stored availability leaves a set with only field 0 (SetWith adds one element to a set).
// The stored selection 1,2 then keeps nothing, because neither field is available.
TEST_F(ProfileTest, EmptyStoredAvailabilityLeavesOnlyTheUserDictionary) {
    Store(QStringLiteral("MyProfile"), {{"AvailableDicts", ""}, {"SelectedDicts", "1,2"}});

    Load();

    const TSubjectFieldSelection &fields = engine_.Settings().SubjectFields();
    EXPECT_EQ(fields.SelectedDicts(), 0U);
    EXPECT_EQ(fields.AvailableDicts(), SetWith(0, 0));
}

TEST_F(ProfileTest, StoredSelectionKeepsOnlyAvailableFields) {
    Store(QStringLiteral("MyProfile"), {{"AvailableDicts", "1,4"}, {"SelectedDicts", "4,5"}});
    // Of the selection 4,5 only 4 survives, because 5 is not among the available fields 1 and 4.
    Load();
    EXPECT_EQ(engine_.SelectedDicts(), SetWith(0, 4));
}

// Lang1ID follows LangCombination when it is not stored: 2 gives 3, 3 gives 4, and an unreadable
// combination leaves the default 1. ShowBalloon defaults to 0 when Lang1ID is 3 and to 1
// otherwise, and a stored ShowBalloon overrides that default.
TEST_F(ProfileTest, DefaultsThatDependOnTheLanguagePair) {
    struct Case {
        TStoredTexts stored;
        const char *lang1Id;
        const char *showBalloon;
    };
    const std::vector<Case> cases = {
        {{{"Lang1ID", "3"}}, "3", "0"},
        {{{"Lang1ID", "3"}, {"ShowBalloon", "1"}}, "3", "1"},
        {{{"LangCombination", "2"}}, "3", "0"},
        {{{"LangCombination", "3"}}, "4", "1"},
        {{{"LangCombination", "x"}}, "1", "1"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QString profile = QStringLiteral("pair%1").arg(i);
        SCOPED_TRACE(profile.toStdString());
        Store(profile, cases[i].stored);
        TRecordingUserInterface ui;
        TDictionary engine(ui);

        Load(engine, profile);

        EXPECT_EQ(Value(engine, QStringLiteral("Lang1ID")), QString::fromLatin1(cases[i].lang1Id));
        EXPECT_EQ(Value(engine, QStringLiteral("ShowBalloon")),
                  QString::fromLatin1(cases[i].showBalloon));
    }
}

// A stored non-empty title is kept as written. An empty one is computed from the pair, so
// combination 3 gives Česko-ruský.
TEST_F(ProfileTest, TitlesAreComputedOnlyWhenNoneIsStored) {
    Store(QStringLiteral("MyProfile"), {{"LangCombination", "3"},
                                        {"Lang1ID", "4"},
                                        {"Lang1Title", "Můj titulek"},
                                        {"Lang2Title", ""}});
    Load();
    EXPECT_EQ(engine_.Languages().Lang1Title(), QStringLiteral("Můj titulek"));
    EXPECT_EQ(engine_.Languages().Lang2Title(), QStringLiteral("Česko-ruský"));
}

TEST_F(ProfileTest, LoadingAnnouncesTheValuesThatTheWindowShows) {
    Store(QStringLiteral("MyProfile"), {{"ApplicationName", "Můj slovník"},
                                        {"OriginalDatabaseName", "Anglický"},
                                        {"AlwaysOnTop", "1"},
                                        {"IncrementalSearchDelay", "200"},
                                        {"AutoFromClipboard", "1"},
                                        {"CharacterName", "Merlin"}});
    // The spies are attached before Load, so they record only what loading emits.
    TWindowSettings &window = engine_.Settings().Window();
    QSignalSpy names(&window, &TWindowSettings::applicationNameChanged);
    QSignalSpy onTop(&window, &TWindowSettings::alwaysOnTopChanged);
    QSignalSpy delays(&engine_.Settings().Search(),
                      &TSearchSettings::incrementalSearchDelayChanged);
    QSignalSpy capture(&engine_.Settings().Capture(), &TCaptureSettings::autoFromClipboardChanged);
    QSignalSpy characters(&engine_.Settings().Speech(), &TSpeechSettings::characterNameChanged);
    QSignalSpy captions(&engine_.Languages(), &TLanguagePair::windowCaptionChanged);

    Load();

    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), QStringLiteral("Můj slovník"));
    ASSERT_EQ(onTop.count(), 1);
    EXPECT_TRUE(onTop.at(0).at(0).toBool());
    // The stored 200 is limited to 500 before it is announced, so one signal carries 500 and none
    // carries 200.
    ASSERT_EQ(delays.count(), 1) << "only the limited value reaches the timer";
    EXPECT_EQ(delays.at(0).at(0).toInt(), 500);
    ASSERT_EQ(capture.count(), 1);
    EXPECT_TRUE(capture.at(0).at(0).toBool());
    ASSERT_EQ(characters.count(), 1);
    EXPECT_EQ(characters.at(0).at(0).toString(), QStringLiteral("Merlin"));
    // The caption may be announced more than once while loading, so only the last one is checked:
    // the application name, a space, then the original database name.
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.last().at(0).toString(), QStringLiteral("Můj slovník Anglický"));
}

// With ChangeTitle on and Direction 1, the caption becomes the second language's title and the
// pair icon is 1.
TEST_F(ProfileTest, StoredDirectionChoosesTheTitleWhenTheCaptionFollowsIt) {
    Store(QStringLiteral("MyProfile"), {{"ChangeTitle", "1"}, {"Direction", "1"}});
    QSignalSpy captions(&engine_.Languages(), &TLanguagePair::windowCaptionChanged);
    QSignalSpy icons(&engine_.Languages(), &TLanguagePair::pairIconChanged);

    Load();

    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.last().at(0).toString(), QStringLiteral("Česko-anglický"));
    EXPECT_EQ(icons.last().at(0).toInt(), 1);
}

TEST_F(ProfileTest, ProfileNamedDefaultIsRecognised) {
    // The argument "default" names the default profile, whereas "Moje_nastaveni" above did not.
    Load(QStringLiteral("default"));
    EXPECT_TRUE(engine_.Settings().IsDefaultProfile());
}

}  // namespace
