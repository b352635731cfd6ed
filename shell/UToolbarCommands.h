#pragma once
#include <QObject>

#include "engine/UWindowSettings.h"
#include "shell/UAppearanceCommands.h"

// The bar flags' check commands: each sets or clears its bit of the flags the profile keeps,
// and shows it as its check mark once the settings are loaded. "Rozšířené hledání" keeps no
// bit and hides nothing: its group holds the search box.
class TToolbarCommands : public QObject {
    Q_OBJECT
public:
    TToolbarCommands(TWindowSettings &window, TAppearanceCommands &commands,
                     QObject *parent = nullptr);

    // The check marks from the flags; after the settings load.
    void ShowLoadedBits();

private:
    TWindowSettings &window_;
    TAppearanceCommands &commands_;
};
