/*
 * A worker calls MemberStarting before it counts as running and MemberEnded after it stops
 * counting. So started fires at the first member's start, and ended at the last member's end.
 */
#include "engine/USearchWorkerGroup.h"

#include "engine/USearchWorker.h"

int TSearchWorkerGroup::RunningCount() const {
    int count = 0;
    for (const TSearchWorker *member : members_) count += member->IsRunning() ? 1 : 0;
    return count;
}

void TSearchWorkerGroup::Stop() {
    for (TSearchWorker *member : members_) member->Stop();
}

void TSearchWorkerGroup::MemberStarting() {
    if (!IsRunning()) emit started();
}

void TSearchWorkerGroup::MemberEnded() {
    if (!IsRunning()) emit ended();
}
