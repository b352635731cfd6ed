#pragma once
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "engine/UDictionary.h"
#include "settings/UProfileStore.h"

// One setting of the profile: how loading reads it into the engine, and the stored text of
// the value in force.
struct TCatalogueEntry {
    QString key;
    std::function<void(const TProfileStore &, TDictionary &)> load;
    std::function<QString(TDictionary &)> text;
};

// Every setting the profile load reads, in the order it reads them; an entry may depend on
// values that earlier entries have set (Lang1ID on LangCombination, for one).
const std::vector<TCatalogueEntry> &SettingsCatalogue();

// Every settings value the profile save writes, with its stored text, in the order it writes
// them; the user dictionary window's placement is written apart, after the panel layout.
std::vector<std::pair<QString, QString>> SavedSettingsValues(TDictionary &engine);

// The four values of the user dictionary window's placement, left/top/width/height.
std::vector<std::pair<QString, QString>> SavedUserWindowPlacement(TDictionary &engine);

// Whether the profile reads or writes a value of this name.
bool IsProfileKey(const QString &key);
