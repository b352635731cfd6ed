#include "widgets/UCompositorCheck.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

bool X11CompositorRuns() {
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t *connection = x11->connection();
    int screen = 0;
    // The screen of $DISPLAY, the one Qt connected to.
    char *host = nullptr;
    int display = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen)) screen = 0;
    std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, true, name.size(), name.constData()), nullptr),
        &std::free);
    // An atom nobody interned yet has never been a selection.
    if (!atom || atom->atom == XCB_ATOM_NONE) return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

}  // namespace

bool DesktopComposites() {
    if (!qGuiApp) return false;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return X11CompositorRuns();
    // Wayland composes every window; the offscreen platform keeps the alpha it is given.
    return true;
}
