/*
 * Raises the calling thread's nice value by steps, starting from its current value.
 */
#include "engine/UThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

void LowerThisThreadsPriority(int steps) {
    const id_t thread = static_cast<id_t>(gettid());
    // getpriority may legitimately return -1, so only the cleared errno tells failure.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thread);
    if (errno == 0) setpriority(PRIO_PROCESS, thread, nice + steps);
}
