/*
 * Describes each profile setting once, as a key with a load function and a text function. From
 * that list it derives load order, save order and texts, and the set of known keys. Bind, Carry
 * and Delay build entries from a getter and setter, or from a field, plus a fallback. The
 * fallback's type picks how the stored text is decoded and how the value is written back. Loading
 * runs the catalogue in order, so an entry may read values set by earlier entries. Saving follows
 * WriteOrder and takes texts from both the catalogue and the written-only values.
 */
#include "settings/UCatalogue.h"
#include "engine/ULanguagePair.h"
#include "engine/USession.h"
#include "engine/USettings.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

namespace {

// The values' text forms and decoding, chosen by the type of the value.
int ReadAs(const TProfileStore &store, const QString &key, int fallback) {
    // The overload is chosen by the fallback's type. In Bind, a literal 0 reads an integer, true
    // reads a boolean, a QString reads a string and a TextToSet result reads a set.
    return store.ReadInteger(key, fallback);
}
bool ReadAs(const TProfileStore &store, const QString &key, bool fallback) {
    return store.ReadBoolean(key, fallback);
}
TSmallSet ReadAs(const TProfileStore &store, const QString &key, TSmallSet fallback) {
    return store.ReadSet(key, fallback);
}
QString ReadAs(const TProfileStore &store, const QString &key, const QString &fallback) {
    return store.ReadString(key, fallback);
}
// A stored number that names no value of the enumeration reads as the fallback.
template <typename Enum>
requires std::is_enum_v<Enum> Enum ReadAs(const TProfileStore &store, const QString &key,
                                          Enum fallback) {
    using TUnderlying = std::underlying_type_t<Enum>;
    // The range is checked before the cast so that a number outside the underlying type cannot
    // wrap into some other valid value. With an 8-bit underlying type, a stored 300 gives the
    // fallback instead of being cast.
    const int stored = store.ReadInteger(key, static_cast<int>(fallback));
    if (stored < std::numeric_limits<TUnderlying>::min() ||
        stored > std::numeric_limits<TUnderlying>::max()) {
        return fallback;
    }
    const auto value = static_cast<Enum>(stored);
    // IsValid decides which numbers inside the range name a value. Any number it accepts is used
    // as stored.
    return IsValid(value) ? value : fallback;
}
template <typename Enum>
requires std::is_enum_v<Enum> QString TextOf(Enum value) {
    // An enumeration is written as its number, the same form that ReadAs reads back.
    return IntegerText(static_cast<int>(value));
}
QString TextOf(int value) {
    return IntegerText(value);
}
QString TextOf(bool value) {
    return BooleanText(value);
}
QString TextOf(TSmallSet value) {
    return SetToText(value);
}
QString TextOf(const QString &value) {
    return value;
}

// Where a setting lives in the engine.
TSettings &Settings(TDictionary &e) {
    // These accessors are passed to Bind as plain functions. Each load or text call therefore
    // reaches its group anew through the engine it is given, and no entry holds a reference into
    // one engine.
    return e.Settings();
}
TSearchSettings &Search(TDictionary &e) {
    return e.Settings().Search();
}
TKeyboardSettings &Keyboard(TDictionary &e) {
    return e.Settings().Keyboard();
}
TResultSettings &Results(TDictionary &e) {
    return e.Settings().Results();
}
TCaptureSettings &Capture(TDictionary &e) {
    return e.Settings().Capture();
}
TSpeechSettings &Speech(TDictionary &e) {
    return e.Settings().Speech();
}
TWindowSettings &Window(TDictionary &e) {
    return e.Settings().Window();
}
TSubjectFieldSelection &SubjectFields(TDictionary &e) {
    return e.Settings().SubjectFields();
}
TCarriedSettings &Carried(TDictionary &e) {
    return e.Settings().Carried();
}
TLanguagePair &Languages(TDictionary &e) {
    return e.Languages();
}
TDatabaseSession &Session(TDictionary &e) {
    return e.Session();
}

// A setting read with a fixed fallback and applied through its setter.
template <typename Group, typename Value, typename Param, typename Fallback>
TCatalogueEntry Bind(const char *key, Group &(*group)(TDictionary &), Value (Group::*get)() const,
                     void (Group::*set)(Param), Fallback fallback) {
    // The key text is made once here. Everything the lambdas use is captured by value, so an entry
    // owns its data and outlives the call that built it.
    const QString name = QString::fromLatin1(key);
    // Load reads with the fallback's type and hands the value to the setter, converting it to
    // Param where the two types differ. Text calls the getter and formats the result with the
    // matching TextOf.
    return {name,
            [=](const TProfileStore &store, TDictionary &e) {
                (group(e).*set)(ReadAs(store, name, fallback));
            },
            [=](TDictionary &e) { return TextOf((group(e).*get)()); }};
}

// A setting that nothing but the profile uses.
template <typename Value>
TCatalogueEntry Carry(const char *key, Value TCarriedSettings::*field, Value fallback) {
    const QString name = QString::fromLatin1(key);
    return {name,
            [=](const TProfileStore &store, TDictionary &e) {
                // Reads and writes the field of TCarriedSettings directly, with no setter
                // involved.
                Carried(e).*field = ReadAs(store, name, fallback);
            },
            [=](TDictionary &e) { return TextOf(Carried(e).*field); }};
}

// A pause in milliseconds, limited to the range of its ribbon spin edit.
TCatalogueEntry Delay(const char *key, int (TSearchSettings::*get)() const,
                      void (TSearchSettings::*set)(int), int fallback, int min, int max) {
    // The stored value is clamped, not rejected. For IncrementalSearchDelay, a stored 100 loads as
    // 500 and 5000 loads as 3000, and a missing value loads as 800.
    const QString name = QString::fromLatin1(key);
    return {name,
            [=](const TProfileStore &store, TDictionary &e) {
                (Search(e).*set)(std::clamp(store.ReadInteger(name, fallback), min, max));
            },
            [=](TDictionary &e) { return TextOf((Search(e).*get)()); }};
}

// The file the program was started for replaces the stored one, when it is a dictionary.
QString DataSourceToUse(const QString &stored, const QString &commandLineFile) {
    // Suppose the stored source is "a.tvd" and the program was started for an existing file
    // "b.tvd"; then "b.tvd" is used. A ".txt" file, a missing path, a folder, an empty argument or
    // the stored path itself all keep the stored value.
    if (commandLineFile != stored && commandLineFile.endsWith(QLatin1String(".tvd")) &&
        QFileInfo(commandLineFile).isFile()) {
        return commandLineFile;
    }
    return stored;
}

// Compared with Lang1Id to choose the ShowBalloon fallback.
constexpr int French = 3;

std::vector<TCatalogueEntry> MakeCatalogue() {
    using S = TSearchSettings;
    using W = TWindowSettings;
    using C = TCaptureSettings;
    using P = TSpeechSettings;
    // Entries run in this order on load. NewName falls back to OriginalDatabaseName, and Lang1ID
    // falls back to LangCombination + 1. ShowBalloon depends on Lang1ID, and SelectedDicts checks
    // AvailableDicts. Each of these must stay after the entry it reads.
    return {
        Bind("ApplicationName", Window, &W::ApplicationName, &W::SetApplicationName,
             QStringLiteral("Tolvan 2009")),
        Bind("OriginalDatabaseName", Session, &TDatabaseSession::OriginalDatabaseName,
             &TDatabaseSession::SetOriginalDatabaseName, QString()),
        {QStringLiteral("NewName"),
         [](const TProfileStore &store, TDictionary &e) {
             // The fallback is the OriginalDatabaseName loaded just before, so a profile without
             // NewName keeps the original name.
             e.Session().SetNewName(
                 store.ReadString(QStringLiteral("NewName"), e.Session().OriginalDatabaseName()));
         },
         [](TDictionary &e) { return e.Session().NewName(); }},
        Bind("DatabaseFileReadOnly", Session, &TDatabaseSession::DatabaseFileReadOnly,
             &TDatabaseSession::SetDatabaseFileReadOnly, false),
        {QStringLiteral("DataSource"),
         [](const TProfileStore &store, TDictionary &e) {
             // The text written back is the session's data source after SetDataSource. A
             // command-line override is therefore what gets saved.
             e.SetDataSource(DataSourceToUse(store.ReadString(QStringLiteral("DataSource"), {}),
                                             e.Settings().CommandLineFile()));
         },
         [](TDictionary &e) { return e.Session().DataSource(); }},
        Bind("LangCombination", Languages, &TLanguagePair::LangCombination,
             &TLanguagePair::SetLangCombination, 0),
        {QStringLiteral("Lang1ID"),
         [](const TProfileStore &store, TDictionary &e) {
             // With no stored Lang1ID, the first language follows from the combination:
             // combination 2 gives 3.
             e.Languages().SetLang1Id(
                 store.ReadInteger(QStringLiteral("Lang1ID"), e.Languages().LangCombination() + 1));
         },
         [](TDictionary &e) { return TextOf(e.Languages().Lang1Id()); }},
        Bind("Lang2ID", Languages, &TLanguagePair::Lang2Id, &TLanguagePair::SetLang2Id, 0),
        Bind("ChangeTitle", Languages, &TLanguagePair::ChangeTitle,
             &TLanguagePair::ApplyWindowTitle, false),
        Bind("Lang1Title", Languages, &TLanguagePair::Lang1Title, &TLanguagePair::SetLang1Title,
             QString()),
        Bind("Lang2Title", Languages, &TLanguagePair::Lang2Title, &TLanguagePair::SetLang2Title,
             QString()),
        Carry("CommunicationLang", &TCarriedSettings::communicationLang, 0),
        Bind("AlwaysOnTop", Window, &W::AlwaysOnTop, &W::SetAlwaysOnTop, false),
        Bind("MinimizeOnDeactivate", Window, &W::MinimizeOnDeactivate, &W::SetMinimizeOnDeactivate,
             false),
        Bind("CheckForUpdates", Window, &W::CheckForUpdates, &W::SetCheckForUpdates, true),
        Bind("ShowPhrases", Results, &TResultSettings::ShowPhrases,
             &TResultSettings::SetShowPhrases, true),
        Bind("ShowToolbars", Window, &W::ShowToolbars, &W::SetShowToolbars,
             TextToSet(QStringLiteral("0,1,2,3,4,5,7,8,9,10,11,12,13,14,15"))),
        Carry("BlockBySearch", &TCarriedSettings::blockBySearch, true),
        Bind("ExpandLevel", Results, &TResultSettings::ExpandLevel,
             &TResultSettings::SetExpandLevel, 8),
        Bind("IncrementalSearch", Search, &S::IncrementalSearch, &S::SetIncrementalSearch, true),
        Bind("AfterSearchSelect", Search, &S::AfterSearchSelect, &S::SetAfterSearchSelect, true),
        Delay("IncrementalSearchDelay", &S::IncrementalSearchDelay, &S::SetIncrementalSearchDelay,
              800, 500, 3000),
        Delay("AfterSearchSelectDelay", &S::AfterSearchSelectDelay, &S::SetAfterSearchSelectDelay,
              3000, 1000, 10000),
        Bind("MaxFromClipboard", Capture, &C::MaxFromClipboard, &C::SetMaxFromClipboard, 1000),
        Bind("AutoFromClipboard", Capture, &C::AutoFromClipboard, &C::SetAutoFromClipboard, false),
        Bind("AutoIntoClipboard", Capture, &C::AutoIntoClipboard, &C::SetAutoIntoClipboard, true),
        Bind("HistoryMax", Capture, &C::HistoryMax, &C::SetHistoryMax, 20),
        Bind("HistoryShown", Capture, &C::HistoryShown, &C::SetHistoryShown, 20),
        Bind("ShowHistory", Capture, &C::ShowHistory, &C::SetShowHistory, false),
        Bind("ShowArticles", Results, &TResultSettings::ShowArticles,
             &TResultSettings::SetShowArticles, true),
        Bind("UpdateTree", Results, &TResultSettings::UpdateTree, &TResultSettings::SetUpdateTree,
             true),
        Bind("Direction", Search, &S::Direction, &S::SetDirection, TDirection::FromLang1),
        // Every run starts with the standard search, whatever was stored.
        {QStringLiteral("SearchKind"),
         [](const TProfileStore &, TDictionary &e) {
             // The store is not read, but the kind in force is still written on save.
             Search(e).SetSearchKind(TSearchKind::Beginning);
         },
         [](TDictionary &e) { return TextOf(Search(e).SearchKind()); }},
        Bind("WordRoot", Search, &S::WordRoot, &S::SetWordRoot, TWordRoot::Left),
        Bind("Sort", Search, &S::Sort, &S::SetSort, true),
        Bind("IgnoreDiacritics", Search, &S::IgnoreDiacritics, &S::SetIgnoreDiacritics, false),
        Carry("Term1Total", &TCarriedSettings::term1Total, 0),
        Carry("Term2Total", &TCarriedSettings::term2Total, 0),
        Bind("Lang1KB", Keyboard, &TKeyboardSettings::Lang1KB, &TKeyboardSettings::SetLang1KB,
             1029),
        Bind("Lang2KB", Keyboard, &TKeyboardSettings::Lang2KB, &TKeyboardSettings::SetLang2KB,
             1029),
        Bind("AutoChangeKB", Keyboard, &TKeyboardSettings::AutoChangeKB,
             &TKeyboardSettings::SetAutoChangeKB, false),
        Bind("AutoSaveAsError", Settings, &TSettings::AutoSaveAsError,
             &TSettings::SetAutoSaveAsError, false),
        Bind("AvailableDicts", SubjectFields, &TSubjectFieldSelection::AvailableDicts,
             &TSubjectFieldSelection::SetAvailableSubjectFields, AllSubjectFields),
        {QStringLiteral("SelectedDicts"),
         [](const TProfileStore &store, TDictionary &e) {
             TSubjectFieldSelection &fields = SubjectFields(e);
             // A missing value reads as 0, the empty set. AvailableDicts was loaded by the entry
             // just before this one, so the test below sees its stored set.
             fields.SetSelectedSubjectFields(store.ReadSet(QStringLiteral("SelectedDicts"), 0));
             // The user's own dictionary is always there, even when the profile says nothing
             // is; the selection made above stays as it is.
             if (fields.AvailableDicts() == 0) fields.SetAvailableSubjectFields(SetWith(0, 0));
         },
         [](TDictionary &e) { return TextOf(SubjectFields(e).SelectedDicts()); }},
        Bind("CharacterName", Speech, &P::CharacterName, &P::SetCharacterName,
             QStringLiteral("Genie")),
        Bind("Lang1Say", Speech, &P::Lang1Say, &P::SetLang1Say, true),
        Bind("Lang2Say", Speech, &P::Lang2Say, &P::SetLang2Say, false),
        Bind("SoundEffects", Speech, &P::SoundEffects, &P::SetSoundEffects, true),
        Bind("ShowGesture", Speech, &P::ShowGesture, &P::SetShowGesture, true),
        {QStringLiteral("ShowBalloon"),
         [](const TProfileStore &store, TDictionary &e) {
             // Defaults to true unless the first language, loaded earlier, is French.
             Speech(e).SetShowBalloon(store.ReadBoolean(QStringLiteral("ShowBalloon"),
                                                        e.Languages().Lang1Id() != French));
         },
         [](TDictionary &e) { return TextOf(Speech(e).ShowBalloon()); }},
        Bind("PlayGreetings", Speech, &P::PlayGreetings, &P::SetPlayGreetings, true),
        Bind("FollowText", Speech, &P::FollowText, &P::SetFollowText, true),
    };
}

// Each line ends with CR LF, the last one included, so {"a","b"} gives "a\r\nb\r\n". An empty list
// gives empty text.
QString HistoryText(const QStringList &lines) {
    QString text;
    for (const QString &line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

// Values that are written but never read back.
const std::vector<std::pair<QString, std::function<QString(TDictionary &)>>> &WrittenOnly() {
    // These keys have no load function. SmallButtons is written as false whatever the window
    // shows.
    static const std::vector<std::pair<QString, std::function<QString(TDictionary &)>>> values = {
        {QStringLiteral("SuppressAdds"),
         [](TDictionary &e) { return TextOf(Window(e).SuppressAdds()); }},
        {QStringLiteral("SmallButtons"), [](TDictionary &) { return TextOf(false); }},
        {QStringLiteral("EditTermWidth"),
         [](TDictionary &e) { return TextOf(Window(e).EditTermWidth()); }},
        {QStringLiteral("Lang1History"),
         [](TDictionary &e) { return HistoryText(e.Settings().Stored().lang1History); }},
        {QStringLiteral("Lang2History"),
         [](TDictionary &e) { return HistoryText(e.Settings().Stored().lang2History); }},
    };
    return values;
}

// The order in which save writes keys, which differs from the catalogue's load order. Each key
// here needs a text function in the catalogue or in WrittenOnly. ApplicationName is loaded but
// never written.
constexpr std::array WriteOrder = {
    "OriginalDatabaseName",
    "NewName",
    "DatabaseFileReadOnly",
    "DataSource",
    "DatabaseFileReadOnly",
    "Lang1ID",
    "Lang2ID",
    "LangCombination",
    "ChangeTitle",
    "Lang1Title",
    "Lang2Title",
    "CommunicationLang",
    "AlwaysOnTop",
    "MinimizeOnDeactivate",
    "SuppressAdds",
    "ShowPhrases",
    "BlockBySearch",
    "ShowToolbars",
    "SmallButtons",
    "Term1Total",
    "Term2Total",
    "UpdateTree",
    "ExpandLevel",
    "EditTermWidth",
    "IncrementalSearch",
    "AfterSearchSelect",
    "IncrementalSearchDelay",
    "AfterSearchSelectDelay",
    "AutoFromClipboard",
    "AutoIntoClipboard",
    "MaxFromClipboard",
    "HistoryMax",
    "HistoryShown",
    "ShowHistory",
    "Lang1History",
    "Lang2History",
    "CheckForUpdates",
    "ShowArticles",
    "Direction",
    "SearchKind",
    "WordRoot",
    "Sort",
    "IgnoreDiacritics",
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
    "PlayGreetings",
    "ShowGesture",
    "ShowBalloon",
    "FollowText",
};

// Listed in the same order as the texts in SavedUserWindowPlacement: top, left, width, height.
constexpr std::array UserWindowKeys = {"FormUserTop", "FormUserLeft", "FormUserWidth",
                                       "FormUserHeight"};

}  // namespace

const std::vector<TCatalogueEntry> &SettingsCatalogue() {
    // Built on the first call, with thread-safe initialisation as a function-local static. The
    // same list is then shared by loading and by SavedSettingsValues.
    static const std::vector<TCatalogueEntry> catalogue = MakeCatalogue();
    return catalogue;
}

std::vector<std::pair<QString, QString>> SavedSettingsValues(TDictionary &engine) {
    QHash<QString, std::function<QString(TDictionary &)>> textOf;
    // Written-only values are inserted last, so a key present in both places would take its
    // written-only text.
    for (const TCatalogueEntry &entry : SettingsCatalogue()) textOf.insert(entry.key, entry.text);
    for (const auto &[key, text] : WrittenOnly()) textOf.insert(key, text);

    std::vector<std::pair<QString, QString>> values;
    for (const char *key : WriteOrder) {
        const QString name = QString::fromLatin1(key);
        // The function found is called without a check. A key absent from both sources gives an
        // empty std::function, and calling it throws std::bad_function_call.
        values.emplace_back(name, textOf.value(name)(engine));
    }
    return values;
}

std::vector<std::pair<QString, QString>> SavedUserWindowPlacement(TDictionary &engine) {
    // The texts are paired with UserWindowKeys by index, so the two arrays must list the same
    // fields in the same order. Loading reads the four keys by name, so the written order does not
    // matter to it.
    const QRect &placement = Window(engine).UserWindowPlacement();
    const std::array texts = {TextOf(placement.top()), TextOf(placement.left()),
                              TextOf(placement.width()), TextOf(placement.height())};
    std::vector<std::pair<QString, QString>> values;
    for (std::size_t i = 0; i < UserWindowKeys.size(); ++i) {
        values.emplace_back(QString::fromLatin1(UserWindowKeys[i]), texts[i]);
    }
    return values;
}

bool IsProfileKey(const QString &key) {
    const auto named = [&](const char *name) { return key == QLatin1String(name); };
    // Linear scans over short fixed arrays. ApplicationName is tested apart because it is loaded
    // but absent from WriteOrder.
    return std::any_of(WriteOrder.begin(), WriteOrder.end(), named) ||
           std::any_of(UserWindowKeys.begin(), UserWindowKeys.end(), named) ||
           key == QLatin1String("ApplicationName");
}
