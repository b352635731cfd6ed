#pragma once

// Whether the desktop blends see-through windows over what lies below them. Wayland always
// does; on X11 only while a compositing manager owns the selection _NET_WM_CM_S<screen>,
// and without one a translucent window shows black where it is transparent.
bool DesktopComposites();
