#pragma once
#include <QLineEdit>

#include "engine/ULanguagePair.h"

#include "shell/UAppearanceCommands.h"
#include "shell/UKeyboardController.h"
#include "shell/UMainCommands.h"
#include "shell/USettingMirrors.h"
#include "widgets/URibbon.h"

// Puts the main window's commands and controls on the ribbon: tabs, groups and bars in their
// order, and the application menu. The direction buttons follow the language pair.
void FillMainRibbon(TRibbon &ribbon, TMainCommands &commands, QLineEdit &editTerm,
                    TSettingMirrors &mirrors, TKeyboardController &keyboard,
                    TAppearanceCommands &appearance, QWidget &skinRow,
                    const TLanguagePair &languages);
