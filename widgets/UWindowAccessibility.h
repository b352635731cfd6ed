#pragma once

// Makes a window built on a plain QWidget read as a window by screen readers; Qt reads it as a
// mere filler, so a reader would not say that a window opened. Install once, after the
// application object is made.
void InstallWindowAccessibility();
