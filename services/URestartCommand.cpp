/*
 * Builds the restart command, the current release's program with the profile name ("My Profile"
 * becomes "My_Profile") as argument, and starts it detached.
 */
#include "services/URestartCommand.h"

#include <QProcess>

TRestartCommand TRestartCommand::For(const TUpdateLayout &layout, const QString &profileName) {
    QString argument = profileName;
    argument.replace(QLatin1Char(' '), QLatin1Char('_'));
    return {layout.CurrentProgram(), {argument}};
}

bool TRestartCommand::StartDetached() const {
    return QProcess::startDetached(program, arguments);
}
