#pragma once

// Lowers the calling thread's scheduling priority by this many nice steps (Linux schedules
// threads one by one), so that background work yields to the main thread. Failures are
// ignored: the work then runs at the normal priority.
void LowerThisThreadsPriority(int steps);
