#pragma once

// How long a test waits for something that takes milliseconds before it fails instead of
// hanging.
inline constexpr int TestWaitMs = 60000;
