#pragma once
#include <QString>

#include "services/UUpdateLayout.h"
#include "services/UUpdateManifest.h"

// Installs a downloaded release in one atomic step: the files are copied from the staging
// folder into a hidden folder under "releases", checked again against the manifest, the
// folder is renamed to "releases/<version>", and a new "current" link is renamed over the old
// one. Any failure removes what was made and leaves "current" as it was. After the switch only
// the new release, the one "current" pointed to before and the running one are kept.
// Returns an empty text on success, else why it failed (Czech).
QString InstallRelease(const TUpdateLayout &layout, const TUpdateManifest &manifest,
                       const QString &stagingFolder);

// Removes a folder and everything in it; a symbolic link only as a link.
void RemoveFolderTree(const QString &path);
