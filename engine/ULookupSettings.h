#pragma once
#include <atomic>

#include "common/UUtility.h"

// The settings in force that the lookup reads, with the defaults of the settings catalogue.
// They change only on the main thread; the workers read Sort and SelectedDicts while they run,
// so those two are atomic.
struct TLookupSettings {
    // Sort the statement's rows by term.
    std::atomic<bool> sort{true};
    // Subject fields whose pairs count; the empty set stands for every field.
    std::atomic<TSmallSet> selectedDicts{0};
    // Deepest level to which the result trees are expanded.
    int expandLevel = 8;
    // Run the phrase lookup beside the term lookup.
    bool showPhrases = true;
    // Show grammatical articles in the result trees.
    bool showArticles = true;
    // Repaint the result trees continuously while a search runs.
    bool updateTree = true;
    // The first find restores the minimised application window.
    bool minimizeOnDeactivate = false;
};
