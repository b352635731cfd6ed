/*
 * Checks saving profiles and stored properties through `TProfile`. `EveryValueChanged` gives a
 * non-default text for each catalogue setting, so a save and reload proves that each one
 * round-trips. Other tests cover values that are written without a catalogue entry, the window
 * state handed over on request while saving, and the name saved after a dictionary is picked. They
 * also cover failure reporting and where the current panel layout is written. The property-store
 * tests compare a whole `TStoredProperties` before and after.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "engine/USession.h"
#include "engine/USettings.h"
#include "engine/UUserInterface.h"
#include "tests/settings/TProfileFixture.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/TUnwritableFolder.h"

namespace {

// A stored text for every setting that differs from its default.
const TStoredTexts EveryValueChanged = {
    {"ApplicationName", "Můj Tolvan"},
    {"OriginalDatabaseName", "Rusko-český – Ж"},
    {"NewName", "Nový"},
    {"DatabaseFileReadOnly", "1"},
    {"DataSource", "/data/slovníky/ru_cz.tvd"},
    {"LangCombination", "3"},
    {"Lang1ID", "4"},
    {"Lang2ID", "5"},
    {"ChangeTitle", "1"},
    {"Lang1Title", "Ruština → čeština"},
    {"Lang2Title", "Čeština → ruština"},
    {"CommunicationLang", "1"},
    {"AlwaysOnTop", "1"},
    {"MinimizeOnDeactivate", "1"},
    {"CheckForUpdates", "0"},
    {"ShowPhrases", "0"},
    {"ShowToolbars", "0,2,16"},
    {"BlockBySearch", "0"},
    {"ExpandLevel", "3"},
    {"IncrementalSearch", "0"},
    {"AfterSearchSelect", "0"},
    {"IncrementalSearchDelay", "1500"},
    {"AfterSearchSelectDelay", "4500"},
    {"MaxFromClipboard", "50"},
    {"AutoFromClipboard", "1"},
    {"AutoIntoClipboard", "0"},
    {"HistoryMax", "40"},
    {"HistoryShown", "12"},
    {"ShowHistory", "1"},
    {"ShowArticles", "0"},
    {"UpdateTree", "0"},
    {"Direction", "1"},
    {"WordRoot", "2"},
    {"Sort", "0"},
    {"IgnoreDiacritics", "1"},
    {"Term1Total", "12345"},
    {"Term2Total", "-7"},
    {"Lang1KB", "1049"},
    {"Lang2KB", "1033"},
    {"AutoChangeKB", "1"},
    {"AutoSaveAsError", "1"},
    {"AvailableDicts", "0,1,4,15,16"},
    {"SelectedDicts", "4,16"},
    {"CharacterName", "Merlin"},
    {"Lang1Say", "0"},
    {"Lang2Say", "1"},
    {"SoundEffects", "0"},
    {"ShowGesture", "0"},
    {"ShowBalloon", "0"},
    {"PlayGreetings", "0"},
    {"FollowText", "0"},
};

// The first loop proves that every entry except SearchKind differs from its default, so the round
// trip below checks a real change for each setting.
TEST_F(ProfileTest, SavedProfileLoadsBackEverySetting) {
    Store(QStringLiteral("first"), EveryValueChanged);
    Load(QStringLiteral("first"));
    TRecordingUserInterface ui;
    TDictionary defaults(ui);
    Load(defaults, QStringLiteral("never saved"));
    for (const TCatalogueEntry &entry : SettingsCatalogue()) {
        if (entry.key == QLatin1String("SearchKind")) continue;  // 1 after every load
        EXPECT_NE(entry.text(engine_), entry.text(defaults))
            << "not covered: " << entry.key.toStdString();
    }
    // Pattern is saved as 2, as checked below, even though loading resets the kind to 1.
    engine_.Settings().Search().SetSearchKind(TSearchKind::Pattern);

    // The changed engine is saved under a second profile name in the same file and then loaded
    // into a new engine.
    ASSERT_TRUE(TProfile(engine_, QStringLiteral("second"), ProfilesFile()).SaveSettings());
    TDictionary reloaded(ui);
    Load(reloaded, QStringLiteral("second"));

    for (const TCatalogueEntry &entry : SettingsCatalogue()) {
        // The search kind restarts at 1; the application name is never written.
        if (entry.key == QLatin1String("SearchKind")) continue;
        if (entry.key == QLatin1String("ApplicationName")) continue;
        EXPECT_EQ(entry.text(reloaded), entry.text(engine_)) << entry.key.toStdString();
    }
    const TProfileStore stored(ProfilesFile(), QStringLiteral("second"));
    EXPECT_EQ(stored.Read(QStringLiteral("SearchKind")), QStringLiteral("2"));
    EXPECT_EQ(stored.Read(QStringLiteral("AvailableDicts")), QStringLiteral("0,1,4,15,16"));
    EXPECT_EQ(stored.Read(QStringLiteral("Lang1Title")), QStringLiteral("Ruština → čeština"));
    // ApplicationName is loaded but never written.
    EXPECT_EQ(stored.Read(QStringLiteral("ApplicationName")), std::nullopt) << "read only";
}

// These values have no catalogue entry. The window state is supplied only through
// windowStateRequested, which the save emits, so the handler sets the layout and placement then.
TEST_F(ProfileTest, SaveWritesTheValuesNothingReadsBack) {
    Load();
    TSettings &settings = engine_.Settings();
    settings.Window().SetSuppressAdds(true);
    settings.Window().SetEditTermWidth(150);
    settings.Stored().lang1History = QStringList{QStringLiteral("dům"), QStringLiteral("house")};
    // The windows hand over their current state when asked.
    QObject::connect(&settings.Window(), &TWindowSettings::windowStateRequested, [&settings] {
        // The embedded NUL checks that the panel layout is kept as binary data.
        settings.Window().SetPanelLayout(QByteArrayLiteral("layout\0bytes"));
        settings.Window().SetUserWindowPlacement(QRect(10, 20, 500, 400));
    });

    ASSERT_TRUE(Load().SaveSettings());

    const TProfileStore stored(ProfilesFile(), QStringLiteral("MyProfile"));
    struct Case {
        const char *key;
        const char *text;
    };
    // History lists are joined with CRLF after every item, so two items give "dům\r\nhouse\r\n"
    // and an empty list gives an empty text.
    for (const Case &c : std::initializer_list<Case>{
             {"SuppressAdds", "1"},
             {"SmallButtons", "0"},
             {"EditTermWidth", "150"},
             {"Lang1History", "dům\r\nhouse\r\n"},
             {"Lang2History", ""},
             {"FormUserLeft", "10"},
             {"FormUserTop", "20"},
             {"FormUserWidth", "500"},
             {"FormUserHeight", "400"},
         }) {
        EXPECT_EQ(stored.Read(QString::fromLatin1(c.key)), QString::fromUtf8(c.text)) << c.key;
    }
    EXPECT_EQ(stored.ReadPanels(), QByteArrayLiteral("layout\0bytes"));

    TRecordingUserInterface ui;
    TDictionary reloaded(ui);
    // The layout and placement written by the save come back when a new engine loads the profile.
    Load(reloaded);
    EXPECT_EQ(reloaded.Settings().Window().PanelLayout(), QByteArrayLiteral("layout\0bytes"));
    EXPECT_EQ(reloaded.Settings().Window().UserWindowPlacement(), QRect(10, 20, 500, 400));
}

// Opening by data source leaves the stored NewName "Starý" in place. Only an open with a dialog,
// where the recording UI answers with pickedFile, replaces it: the save then writes Anglicko-český
// and the picked path.
TEST_F(ProfileTest, DictionaryPickedInTheOpenDialogIsSavedAsTheNewName) {
    Store(QStringLiteral("MyProfile"), {{"NewName", "Starý"}});
    TProfile &profile = Load();
    TTestDictionary dict;
    dict.CloseConnection();
    engine_.SetDataSource(dict.Path());
    engine_.OpenDictionary(false);
    EXPECT_EQ(engine_.Session().NewName(), QStringLiteral("Starý")) << "only a pick renames";

    ui_.pickedFile = dict.Path();
    engine_.OpenDictionary(true);
    ASSERT_TRUE(profile.SaveSettings());

    const TProfileStore stored(ProfilesFile(), QStringLiteral("MyProfile"));
    EXPECT_EQ(stored.Read(QStringLiteral("NewName")), QStringLiteral("Anglicko-český"));
    EXPECT_EQ(stored.Read(QStringLiteral("DataSource")), dict.Path());
}

// A file named blocker makes the path unwritable. SaveToIni only returns false, while SaveSettings
// also shows exactly one error message that names the path.
TEST_F(ProfileTest, UnwritableProfileIsReportedOnCloseAndSilentForTheCommand) {
    QFile blocker(folder_.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder_.filePath(QStringLiteral("blocker/Tolvan8.conf"));

    EXPECT_FALSE(TProfile(engine_, QString(), path).SaveToIni());
    EXPECT_TRUE(ui_.messages.empty());

    EXPECT_FALSE(TProfile(engine_, QString(), path).SaveSettings());
    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_EQ(ui_.messages[0].text,
              QStringLiteral("Nastavení se nepodařilo uložit do souboru ") + path + '.');
    EXPECT_EQ(ui_.messages[0].icon, TMessageIcon::Error);
}

// The layout current at the moment of saving ("\x02now") is written under Panels/Layout in
// resources/default.ini, and the profile itself is not saved.
TEST_F(ProfileTest, CurrentPanelsGoToTheDefaultLayoutFile) {
    engine_.Settings().Window().SetPanelLayout(QByteArrayLiteral("\x01panels"));
    TProfile &profile = Load(QStringLiteral("default"));
    engine_.Settings().Window().SetPanelLayout(QByteArrayLiteral("\x02now"));
    QTemporaryDir resources;

    ASSERT_TRUE(profile.SaveCurrentPanels(resources.path()));

    QSettings file(resources.filePath(QStringLiteral("default.ini")), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Panels/Layout")).toByteArray(),
              QByteArrayLiteral("\x02now"));
    EXPECT_FALSE(QFile::exists(ProfilesFile())) << "the profile is not saved with it";
}

// When the resources folder refuses files, default.ini is written into the fixture's folder
// instead.
TEST_F(ProfileTest, CurrentPanelsOfAnInstalledProgramGoBesideTheProfiles) {
    TProfile &profile = Load(QStringLiteral("default"));
    engine_.Settings().Window().SetPanelLayout(QByteArrayLiteral("\x02now"));
    QTemporaryDir resources;
    const TUnwritableFolder unwritable(resources.path());
    if (!unwritable.Works()) GTEST_SKIP() << "no way to make a folder unwritable here";

    ASSERT_TRUE(profile.SaveCurrentPanels(resources.path()));

    EXPECT_FALSE(QFile::exists(resources.filePath(QStringLiteral("default.ini"))));
    QSettings file(folder_.filePath(QStringLiteral("default.ini")), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Panels/Layout")).toByteArray(),
              QByteArrayLiteral("\x02now"));
}

// The saved values include geometry bytes with a NUL, list items with a comma or a leading '@',
// and fonts.
TEST_F(ProfileTest, PropertyStoreRestoresExactlyWhatWasSavedEmptyListsIncluded) {
    TStoredProperties saved;
    saved.mainWindowPlacement = QByteArrayLiteral("\x00\x01geometry");
    saved.lang1History = {QStringLiteral("dům"), QStringLiteral("a, b"), QStringLiteral("@x")};
    saved.lang2History = {QStringLiteral("house")};
    saved.lang2PatternHistory = {QStringLiteral("ho*e"), QStringLiteral("Ж?")};
    saved.dataFont = {255, -20, 204, QStringLiteral("DejaVu Sans"), 0, 1, 15, 3};
    saved.captionFont.name = QStringLiteral("Noto Serif");
    saved.skinName = QStringLiteral("Dark");
    engine_.Settings().Stored() = saved;
    TProfile profile(engine_, QString(), ProfilesFile());
    ASSERT_TRUE(profile.SaveStoredProperties());

    TRecordingUserInterface ui;
    TDictionary restored(ui);
    // The restored engine starts with a non-empty lang1PatternHistory, so equality proves that the
    // saved empty list overwrites it.
    restored.Settings().Stored().lang1PatternHistory = {QStringLiteral("designed")};
    TProfile(restored, QString(), ProfilesFile()).RestoreStoredProperties();

    EXPECT_EQ(restored.Settings().Stored(), saved);
}

TEST_F(ProfileTest, NeverSavedPropertyStoreKeepsTheDesignedValues) {
    // Restoring from a file that was never written must leave every property at its
    // default-constructed value.
    TProfile(engine_, QString(), ProfilesFile()).RestoreStoredProperties();
    EXPECT_EQ(engine_.Settings().Stored(), TStoredProperties());
}

}  // namespace
