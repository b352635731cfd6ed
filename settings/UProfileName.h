#pragma once
#include <QString>

// The profile named by the program's first argument: "_" stands for a space, no argument
// gives "MyProfile", and the folder separators of a dictionary path become "#" so the path
// forms a single name ("/home/jana/en_cz.tvd" gives "#home#jana#en cz.tvd").
QString DeriveProfileName(const QString &argument);

// The profile name as the settings dialog shows it: "#" back as "/".
QString ProfileNameForDisplay(const QString &profileName);
