#pragma once
#include <atomic>

#include "common/UUtility.h"
#include "engine/USettings.h"

// What the lookup reads of the settings in force. The workers read Sort and SelectedDicts
// while they run, so those two are mirrored here atomically by the engine; everything else is
// read on the main thread straight from the settings in force.
struct TLookupSettings {
    explicit TLookupSettings(const TSettings &settingsInForce) : inForce(settingsInForce) {}

    // Sort the statement's rows by term.
    std::atomic<bool> sort{true};
    // Subject fields whose pairs count; the empty set stands for every field.
    std::atomic<TSmallSet> selectedDicts{0};
    const TSettings &inForce;
};
