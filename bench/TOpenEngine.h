#pragma once
#include <QString>

#include "bench/TQuietUserInterface.h"
#include "engine/UDictionary.h"
#include "engine/USearchWorker.h"

// The engine with a dictionary open, as the program opens it, without a window. Main thread.
struct TOpenEngine {
    explicit TOpenEngine(const QString &path) {
        engine.SetDataSource(path);
        engine.OpenDictionary(false);
    }
    // Processes events until no lookup runs.
    void WaitForSearch() {
        ProcessEventsUntil([this] { return !engine.IsSearching(); });
    }

    TQuietUserInterface ui;
    TDictionary engine{ui};
};
