#pragma once
#include <memory>

#include "services/UKeyboardLayouts.h"

// The keyboard layouts of the desktop the program runs on: XKB on X11; under Wayland the
// layouts XWayland reports, never switched; none on other platforms (offscreen). Call once the
// QGuiApplication exists.
std::unique_ptr<TKeyboardLayouts> MakeDesktopKeyboardLayouts();
