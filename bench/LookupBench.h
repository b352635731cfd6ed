#pragma once
#include "bench/TBenchData.h"

// The engine's own lookups, through the real workers into the headless result trees:
// standard lookups (time to the first top-level node and to the end of both workers),
// pattern lookups and the phrase lookup.
void RegisterLookupBenchmarks(const TBenchDictionary &dictionary);
