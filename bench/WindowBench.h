#pragma once
#include "bench/TBenchData.h"

// The program's real main window, offscreen: from the start of a lookup to its first result
// row painted in the term tree, and from Esc during the lookup to the stopped state painted.
// Needs a QApplication.
void RegisterWindowBenchmarks(const TBenchDictionary &dictionary);
