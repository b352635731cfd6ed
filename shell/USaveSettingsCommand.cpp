/*
 * Binds the save command to writing the profile; the sound plays only when SaveToIni succeeds.
 */
#include "shell/USaveSettingsCommand.h"

#include "widgets/UGuardedApplication.h"

TSaveSettingsCommand::TSaveSettingsCommand(TProfile &profile, QAction *command, QObject *parent)
    : QObject(parent), profile_(profile) {
    OnCommand(command, this, [this] {
        if (profile_.SaveToIni()) confirmationSound_();
    });
}
