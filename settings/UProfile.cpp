/*
 * Loads and saves the program's settings through one profile store. Loading sets the profile name,
 * panel layout, catalogue settings and user window placement, in that order. Each save of the
 * settings or panels first requests the window state. The whole-settings and stored-value saves
 * report the store's sync result, and a panel-only save reports the layout file write.
 */
#include "settings/UProfile.h"

#include <QFileInfo>
#include <QRect>

#include "engine/USettings.h"
#include "engine/UUserInterface.h"
#include "settings/UCatalogue.h"
#include "settings/UProfileName.h"
#include "settings/UPropertyStore.h"

TProfile::TProfile(TDictionary &engine, const QString &argument, const QString &filePath)
    : engine_(engine), argument_(argument), store_(filePath, DeriveProfileName(argument)) {}

void TProfile::LoadSettings() {
    TSettings &settings = engine_.Settings();
    settings.SetProfile(store_.ProfileName(), argument_);
    // A missing or damaged layout leaves the designed one.
    settings.Window().SetPanelLayout(store_.ReadPanels());
    for (const TCatalogueEntry &entry : SettingsCatalogue()) entry.load(store_, engine_);
    // The user dictionary window takes its placement from here when it is created.
    const QRect &fallback = DefaultUserWindowPlacement;
    // QRect takes left, top, width and height. Each missing key falls back on its own, so a
    // profile with only some of them mixes stored and default values.
    settings.Window().SetUserWindowPlacement(
        QRect(store_.ReadInteger(QStringLiteral("FormUserLeft"), fallback.left()),
              store_.ReadInteger(QStringLiteral("FormUserTop"), fallback.top()),
              store_.ReadInteger(QStringLiteral("FormUserWidth"), fallback.width()),
              store_.ReadInteger(QStringLiteral("FormUserHeight"), fallback.height())));
}

bool TProfile::WriteSettings() {
    // Comes before any value is read, so whatever it updates is what gets written.
    engine_.Settings().Window().RequestWindowState();
    for (const auto &[key, text] : SavedSettingsValues(engine_)) store_.Write(key, text);
    store_.WritePanels(engine_.Settings().Window().PanelLayout());
    for (const auto &[key, text] : SavedUserWindowPlacement(engine_)) store_.Write(key, text);
    // Only Sync reports failure; the individual writes are not checked.
    return store_.Sync();
}

bool TProfile::SaveSettings() {
    // SaveToIni does the same writing without showing the message.
    if (WriteSettings()) return true;
    engine_.UserInterface().ShowMessage(
        QStringLiteral("Nastavení se nepodařilo uložit do souboru ") + store_.FilePath() +
            QLatin1Char('.'),
        QStringLiteral("Uložit nastavení"), TMessageIcon::Error);
    return false;
}

bool TProfile::SaveToIni() {
    return WriteSettings();
}

TPanelLayoutFolders TProfile::PanelLayoutFolders(const QString &resourceFolder) const {
    return TPanelLayoutFolders(resourceFolder, QFileInfo(store_.FilePath()).absolutePath());
}

bool TProfile::SaveCurrentPanels(const QString &resourceFolder) {
    engine_.Settings().Window().RequestWindowState();
    // Saves under the name "default": into the resource folder when that folder takes files,
    // otherwise into the profile's own folder.
    return PanelLayoutFolders(resourceFolder)
        .Write(QStringLiteral("default"), engine_.Settings().Window().PanelLayout());
}

void TProfile::RestoreStoredProperties() {
    ReadStoredProperties(store_, engine_.Settings().Stored());
}

bool TProfile::SaveStoredProperties() {
    WriteStoredProperties(store_, engine_.Settings().Stored());
    return store_.Sync();
}

bool TProfile::SaveHistoryLists() {
    WriteHistoryLists(store_, engine_.Settings().Stored());
    return store_.Sync();
}
