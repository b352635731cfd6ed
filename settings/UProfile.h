#pragma once
#include <QString>

#include "engine/UDictionary.h"
#include "settings/UPanelLayoutFolders.h"
#include "settings/UProfileStore.h"

// The one profile of the process, named once from the program's first argument. Loads it into
// the engine's settings in force and writes them back; between the two only the history lists
// and the commanded saves are written. Main thread only.
class TProfile {
public:
    // argument: the program's first argument as received, possibly empty. filePath: the
    // profiles file (tests use a temporary one).
    TProfile(TDictionary &engine, const QString &argument,
             const QString &filePath = TProfileStore::DefaultFilePath());

    TProfileStore &Store() { return store_; }

    // Reads every setting in the catalogue's order, with its default and limits, and applies
    // it through the engine's setters.
    void LoadSettings();
    // Writes every setting, the panel layout and the user dictionary window's placement; tells
    // the user when the file cannot be written.
    bool SaveSettings();
    // The command "Uložit nastavení": the same save, failing silently. True when the profile
    // was written, so the window confirms with its sound.
    bool SaveToIni();
    // The panel layout files of the program's resources and of this profiles file's folder.
    TPanelLayoutFolders PanelLayoutFolders(const QString &resourceFolder) const;
    // The command "Uložit rozložení panelů": the current docking layout as "default" among the
    // panel layout files. Nothing reads that file back.
    bool SaveCurrentPanels(const QString &resourceFolder);

    // The window's property store: restored when the main window is created, saved when it
    // closes.
    void RestoreStoredProperties();
    bool SaveStoredProperties();
    // Only the history lists of the property store, failing silently: written whenever they
    // change, so that a crash does not lose them.
    bool SaveHistoryLists();

private:
    bool WriteSettings();

    TDictionary &engine_;
    QString argument_;
    TProfileStore store_;
};
