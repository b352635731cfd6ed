#pragma once

// libFuzzer owns main(): the engine's signals, hand-overs and workers need a core application,
// made by the first call and kept to the end of the process.
void StartFuzzApplication();
