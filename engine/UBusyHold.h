#pragma once
#include "engine/UUserInterface.h"

// One holder's share of the busy pointer. The pointer shows while any holder holds it, so a
// lookup that ends inside a compaction leaves the compaction's wait pointer in place. A
// holder lets go when it goes. Main thread.
class TBusyHold {
public:
    explicit TBusyHold(TUserInterface &ui, bool held = true) : ui_(ui) { Set(held); }
    ~TBusyHold() { Set(false); }
    TBusyHold(const TBusyHold &) = delete;
    TBusyHold &operator=(const TBusyHold &) = delete;

    // Holding twice is holding once; letting go of nothing does nothing.
    void Set(bool held) {
        if (held == held_) return;
        held_ = held;
        if (held) {
            ui_.AddBusyHolder();
        } else {
            ui_.RemoveBusyHolder();
        }
    }

private:
    TUserInterface &ui_;
    bool held_ = false;
};
