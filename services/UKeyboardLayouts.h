#pragma once
#include <QList>
#include <QString>

// One installed keyboard input layout: its language's name in Czech ("čeština (Česko)") and
// the Windows language identifier the profile stores for it (1029).
struct TKeyboardLayout {
    QString name;
    int languageId = 0;

    friend bool operator==(const TKeyboardLayout &, const TKeyboardLayout &) = default;
};

// The desktop's keyboard input layouts. Listing never switches the layout; switching picks
// the installed layout of a language and does nothing when there is none or the desktop
// does not let programs switch.
class TKeyboardLayouts {
public:
    virtual ~TKeyboardLayouts() = default;

    // Sorted by name in Czech order; two layouts of one language give two entries.
    virtual QList<TKeyboardLayout> InstalledKeyboardLayouts() const = 0;
    virtual void SwitchInputLanguage(int languageId) = 0;
};

// The layout list as the program's lists show it: name, separator, identifier in decimal.
QStringList KeyboardLayoutEntries(const QList<TKeyboardLayout> &layouts, const QString &separator);
// The identifier that follows the separator in such an entry; 0 when there is none.
int KeyboardLayoutEntryId(const QString &entry, const QString &separator);
