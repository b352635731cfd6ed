#include "services/UDesktopKeyboardLayouts.h"

#include <QGuiApplication>

#include "services/UXkbKeyboardLayouts.h"

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace {

class TNoKeyboardLayouts : public TKeyboardLayouts {
public:
    QList<TKeyboardLayout> InstalledKeyboardLayouts() const override { return {}; }
    void SwitchInputLanguage(int) override {}
};

// The server Qt talks to, which may differ from $DISPLAY (the option -display).
QByteArray QtDisplayName() {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    return display ? QByteArray(DisplayString(display)) : QByteArray();
}

}  // namespace

std::unique_ptr<TKeyboardLayouts> MakeDesktopKeyboardLayouts() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return std::make_unique<TXkbKeyboardLayouts>(QtDisplayName(), true);
    // The compositor owns the keyboard; a group locked through XWayland would not last.
    if (platform == QLatin1String("wayland") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::make_unique<TXkbKeyboardLayouts>(QByteArray(), false);
    return std::make_unique<TNoKeyboardLayouts>();
}
