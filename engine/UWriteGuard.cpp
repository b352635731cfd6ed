/*
 * Counts holders; the signal fires only when the count goes from 0 to 1 or from 1 to 0.
 */
#include "engine/UWriteGuard.h"

void TWriteGuard::Add() {
    if (holders_++ == 0) emit writingChanged(true);
}

void TWriteGuard::Remove() {
    if (--holders_ == 0) emit writingChanged(false);
}
