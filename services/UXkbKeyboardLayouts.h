#pragma once
#include <QByteArray>

#include "services/UKeyboardLayouts.h"

struct _XDisplay;

// The layouts of an X server's keyboard, read through XKB: its groups, named by the layout
// codes of the server's rules, and switched by locking a group. Keeps a connection of its own,
// never Qt's, and uses it from one thread at a time. A group lock changes the layout of the
// whole display, so only switching ever locks one.
class TXkbKeyboardLayouts : public TKeyboardLayouts {
public:
    // displayName: the server, empty for $DISPLAY. switching: whether SwitchInputLanguage may
    // lock a group (off where the X server does not own the keyboard, as under Wayland).
    // Without a server or its XKB extension the list is empty.
    TXkbKeyboardLayouts(const QByteArray &displayName, bool switching);
    ~TXkbKeyboardLayouts() override;
    TXkbKeyboardLayouts(const TXkbKeyboardLayouts &) = delete;
    TXkbKeyboardLayouts &operator=(const TXkbKeyboardLayouts &) = delete;

    QList<TKeyboardLayout> InstalledKeyboardLayouts() const override;
    // Locks the first group whose layout is of the language.
    void SwitchInputLanguage(int languageId) override;

private:
    // "code" or "code(variant)" per group, in group order.
    QStringList GroupLayouts() const;
    int GroupCount() const;
    QByteArray RulesNames() const;

    _XDisplay *display_ = nullptr;
    bool switching_;
};
