#pragma once
#include <QString>
#include <QStringList>

#include "services/UUpdateLayout.h"

// How the updated program is started after this one closed: the program of the current
// release with the profile name as its only argument, spaces written as "_" because the
// start-up reads "_" as a space. Started directly, never through a shell.
struct TRestartCommand {
    QString program;
    QStringList arguments;

    static TRestartCommand For(const TUpdateLayout &layout, const QString &profileName);
    bool StartDetached() const;
};
