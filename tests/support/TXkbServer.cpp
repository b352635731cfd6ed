/*
 * Opens a connection of its own to the X display to read and lock the core keyboard's group. It
 * decides from the Qt platform name and an environment variable whether such tests can run.
 */
#include "tests/support/TXkbServer.h"

// Last: Xlib's macros would clash with Qt's names.
#include <X11/XKBlib.h>

TXkbServer::TXkbServer() : display_(XOpenDisplay(nullptr)) {}

TXkbServer::~TXkbServer() {
    if (display_) XCloseDisplay(display_);
}

QString TXkbServer::Skipped(const QString &platformName) {
    if (platformName != QLatin1String("xcb")) return QStringLiteral("needs an X server");
    if (qgetenv("TOLVAN_XKB_LAYOUTS") != "us,cz,de")
        return QStringLiteral("needs setxkbmap -layout us,cz,de");
    return {};
}

int TXkbServer::Group() const {
    XkbStateRec state{};
    XkbGetState(display_, XkbUseCoreKbd, &state);
    return state.locked_group;
}

void TXkbServer::LockGroup(int group) {
    XkbLockGroup(display_, XkbUseCoreKbd, unsigned(group));
    // XSync makes the lock reach the server before the call returns.
    XSync(display_, False);
}
