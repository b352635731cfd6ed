/*
 * Decides when a lookup's result tree repaints: StartLookup arms the first-screen check, Progress
 * paints once and then holds, Finish releases.
 */
#include "engine/UTreeRefresh.h"

void TTreeRefresh::StartLookup() {
    // Two rows past the visible ones, e.g. 20 visible rows give 22.
    threshold_ = visibleRows_ + 2;
    firstScreen_ = true;
}

void TTreeRefresh::Progress(int topLevelNodesAdded, bool holdBackAllowed) {
    if (!holdBackAllowed || !firstScreen_ || topLevelNodesAdded < threshold_) return;
    SetHeld(false);
    Repaint();
    SetHeld(true);
    firstScreen_ = false;
}

void TTreeRefresh::Finish() {
    SetHeld(false);
    Repaint();
}

void TTreeRefresh::SetHeld(bool held) {
    if (held_ == held) return;
    held_ = held;
    emit heldChanged(held);
}
