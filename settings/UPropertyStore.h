#pragma once
#include "engine/UStoredProperties.h"
#include "settings/UProfileStore.h"

// The main window's property store within a profile. A property that was never saved keeps
// the value the window was designed with; everything is saved, empty lists included.
void ReadStoredProperties(const TProfileStore &store, TStoredProperties &properties);
void WriteStoredProperties(TProfileStore &store, const TStoredProperties &properties);
// Only the four history lists.
void WriteHistoryLists(TProfileStore &store, const TStoredProperties &properties);
