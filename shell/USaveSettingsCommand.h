#pragma once
#include <QAction>
#include <QObject>
#include <functional>

#include "settings/UProfile.h"

// The command "Uložit nastavení": writes the profile at once, saying nothing when the file
// cannot be written, and confirms a written profile with the confirmation sound.
class TSaveSettingsCommand : public QObject {
    Q_OBJECT
public:
    TSaveSettingsCommand(TProfile &profile, QAction *command, QObject *parent = nullptr);

    // Played when the profile was written; nothing plays until one is set.
    void SetConfirmationSound(std::function<void()> sound) {
        confirmationSound_ = std::move(sound);
    }

private:
    TProfile &profile_;
    std::function<void()> confirmationSound_ = [] {};
};
