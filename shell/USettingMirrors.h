#pragma once
#include <QCheckBox>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

#include "engine/USettings.h"

// Ribbon controls that show a setting and change it at once: they follow the setting's
// announcements, and a change through the control goes to the setting. The two delay boxes
// are narrower than the settings dialog's fields: they show the delays only when the profile
// has been loaded, so a longer delay applied from the dialog stays in force.
class TSettingMirrors : public QObject {
    Q_OBJECT
public:
    TSettingMirrors(TSettings &settings, QWidget *parent);

    // Shows the delays of the loaded profile (which loading has already limited to the
    // boxes' ranges).
    void ShowLoadedDelays(const TSearchSettings &search);

    QCheckBox *MinimizeOnDeactivateCheckBox;
    QCheckBox *SuppressAddsCheckBox;
    QCheckBox *CheckForUpdatesCheckBox;
    QCheckBox *IgnoreDiacriticsCheckBox;
    // The drop-down of the Autostart command holds the delays and the selection switch.
    QWidget *AutostartDropDown;
    QSpinBox *AutostartDelaySpinEdit;
    QToolButton *AfterSearchSelectButton;
    QSpinBox *AfterSearchSelectDelaySpinEdit;

private:
    static QSpinBox *MakeSpinEdit(const char *name, int minimum, int maximum, int step,
                                  QWidget *parent);
    void Bind(TSettings &settings);
};
