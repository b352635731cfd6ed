/*
 * Reads the X server's keyboard layout groups through the XKB extension and can lock the group
 * whose layout matches a language. The constructor opens the display and keeps it only if XKB
 * answers. GroupCount and RulesNames query the server, and GroupLayouts combines their answers
 * through XkbLayouts. The listing and the switching both build on GroupLayouts, which is the only
 * place that checks for a missing display.
 */
#include "services/UXkbKeyboardLayouts.h"

#include <memory>

#include "services/UXkbLayoutLanguages.h"

// Last: Xlib's macros (None, Bool, Status) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Far more than the rules' five short names ever take, in 32-bit units.
constexpr long RulesNamesLength = 1024;

}  // namespace

TXkbKeyboardLayouts::TXkbKeyboardLayouts(const QByteArray &displayName, bool switching)
    : switching_(switching) {
    // A null name makes Xlib use the DISPLAY environment variable.
    display_ = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (display_ == nullptr) return;
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display_, &opcode, &event, &error, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

TXkbKeyboardLayouts::~TXkbKeyboardLayouts() {
    if (display_) XCloseDisplay(display_);
}

int TXkbKeyboardLayouts::GroupCount() const {
    const std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)> keyboard(
        XkbAllocKeyboard(), [](XkbDescPtr k) { XkbFreeKeyboard(k, 0, True); });
    if (!keyboard) return 0;
    keyboard->dpy = display_;
    if (XkbGetControls(display_, XkbAllControlsMask, keyboard.get()) != Success) return 0;
    return keyboard->ctrls ? keyboard->ctrls->num_groups : 0;
}

QByteArray TXkbKeyboardLayouts::RulesNames() const {
    // only_if_exists is True, so a server that never set the property gives None instead of a
    // newly created atom.
    const Atom property = XInternAtom(display_, "_XKB_RULES_NAMES", True);
    if (property == None) return {};
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), property, 0, RulesNamesLength,
                           False, XA_STRING, &type, &format, &items, &after, &data) != Success)
        return {};
    QByteArray names;
    if (data && type == XA_STRING && format == 8)
        names = QByteArray(reinterpret_cast<const char *>(data), qsizetype(items));
    // Xlib allocated the property data, so it is freed with XFree whatever its type turned out to
    // be.
    if (data) XFree(data);
    return names;
}

QStringList TXkbKeyboardLayouts::GroupLayouts() const {
    if (display_ == nullptr) return {};
    return XkbLayouts::GroupLayouts(RulesNames(), GroupCount());
}

QList<TKeyboardLayout> TXkbKeyboardLayouts::InstalledKeyboardLayouts() const {
    return XkbLayouts::Listed(GroupLayouts());
}

void TXkbKeyboardLayouts::SwitchInputLanguage(int languageId) {
    if (!switching_ || display_ == nullptr) return;
    const QStringList layouts = GroupLayouts();
    for (int group = 0; group < layouts.size(); ++group) {
        // The first group whose layout maps to languageId wins; with no match, the current group
        // stays as it is.
        if (XkbLayouts::LanguageId(layouts.at(group)) != languageId) continue;
        XkbLockGroup(display_, XkbUseCoreKbd, unsigned(group));
        // Done before the caller goes on, so the next key already comes in the new layout.
        XSync(display_, False);
        return;
    }
}
