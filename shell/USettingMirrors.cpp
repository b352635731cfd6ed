/*
 * Builds the ribbon's setting controls and binds each to its setting in the window or search
 * settings. These are four check boxes and a drop-down widget holding two delay spin boxes and a
 * checkable selection button. The check boxes and the button work both ways: they start from the
 * setting, follow its change signals and write back when toggled or clicked. The spin boxes only
 * write to their settings. ShowLoadedDelays shows the loaded values with signals blocked, so it
 * has to be called after the profile loads.
 */
#include "shell/USettingMirrors.h"

#include <QFormLayout>
#include <QSignalBlocker>

namespace {

QCheckBox *MakeCheckBox(const char *name, const QString &caption, const QString &hint,
                        QWidget *parent) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // A hint's text before "|" is the tooltip, the rest the status-bar text.
    box->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    // Section 1 with no end runs to the end of the text. A hint without "|" therefore gives the
    // whole hint as tooltip and an empty status tip, and an empty hint leaves both empty.
    box->setStatusTip(hint.section(QLatin1Char('|'), 1));
    return box;
}

}  // namespace

TSettingMirrors::TSettingMirrors(TSettings &settings, QWidget *parent) : QObject(parent) {
    MinimizeOnDeactivateCheckBox =
        MakeCheckBox("MinimizeOnDeactivateCheckBox", QStringLiteral("Schovat při opuštění"),
                     QStringLiteral("Minimalizovat okno slovníku při opuštění|Minimalizovat okno "
                                    "slovníku při přechodu do jiné aplikace (úspora místa na "
                                    "ploše)"),
                     parent);
    SuppressAddsCheckBox =
        MakeCheckBox("SuppressAddsCheckBox", QStringLiteral("Potlačit reklamu"), {}, parent);
    // Disabled from the start, yet Bind links it to its setting like the other boxes, so it still
    // shows the setting's value.
    SuppressAddsCheckBox->setEnabled(false);
    CheckForUpdatesCheckBox =
        MakeCheckBox("CheckForUpdatesCheckBox", QStringLiteral("Hlídat aktualizace"),
                     QStringLiteral("Automaticky hlídat dostupné aktualizace"), parent);
    IgnoreDiacriticsCheckBox = MakeCheckBox(
        "IgnoreDiacriticsCheckBox", QStringLiteral("Bez diakritiky"),
        QStringLiteral("Hledat bez ohledu na diakritiku|„dum“ najde i „dům“, „cafe“ i „café“"),
        parent);

    AutostartDropDown = new QWidget(parent);
    AutostartDropDown->setObjectName(QStringLiteral("AutostartDropDown"));
    // The ranges are in milliseconds: 500 to 3000 in steps of 100 here, and 1000 to 10000 in steps
    // of 500 for the selection delay below. QSpinBox clamps any value outside its range.
    AutostartDelaySpinEdit =
        MakeSpinEdit("AutostartDelaySpinEdit", 500, 3000, 100, AutostartDropDown);
    // Checkable, but its mark ends up following the setting: Bind inverts the setting on each
    // click, and the setting's announcement sets the mark.
    AfterSearchSelectButton = new QToolButton(AutostartDropDown);
    AfterSearchSelectButton->setObjectName(QStringLiteral("AfterSearchSelectButton"));
    AfterSearchSelectButton->setText(QStringLiteral("Po vyhledání označit celý text"));
    AfterSearchSelectButton->setCheckable(true);
    AfterSearchSelectDelaySpinEdit =
        MakeSpinEdit("AfterSearchSelectDelaySpinEdit", 1000, 10000, 500, AutostartDropDown);
    auto *layout = new QFormLayout(AutostartDropDown);
    layout->addRow(QStringLiteral("Prodleva před startem [ms]"), AutostartDelaySpinEdit);
    layout->addRow(AfterSearchSelectButton);
    layout->addRow(QStringLiteral("Prodleva před označením [ms]"), AfterSearchSelectDelaySpinEdit);
    // Bind comes last because it uses every member pointer created above.
    Bind(settings);
}

QSpinBox *TSettingMirrors::MakeSpinEdit(const char *name, int minimum, int maximum, int step,
                                        QWidget *parent) {
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    return spin;
}

namespace {

// The box shows the setting and sets it when toggled.
template <class Settings>
void Mirror(QCheckBox *box, Settings &settings, bool value, void (Settings::*changed)(bool),
            void (Settings::*set)(bool)) {
    // The current value is shown before connecting. The two connections form a loop that stops
    // because setChecked emits toggled only when the state really changes.
    box->setChecked(value);
    QObject::connect(&settings, changed, box, &QCheckBox::setChecked);
    QObject::connect(box, &QCheckBox::toggled, &settings, set);
}

// The spin box sets the setting; it shows the setting only when the profile is loaded.
void Mirror(QSpinBox *spin, TSearchSettings &search, int value, void (TSearchSettings::*set)(int)) {
    // The value is set before connecting, so the initial value, or its clamped bound, is not
    // written back. The spin box follows no announcement of the setting afterwards.
    spin->setValue(value);
    QObject::connect(spin, &QSpinBox::valueChanged, &search, set);
}

// A value outside the box's range is shown as the nearest bound without writing that bound back.
void ShowQuietly(QSpinBox *spin, int value) {
    // The blocker suppresses valueChanged for this scope. A loaded delay of 5000 in the 500 to
    // 3000 box is shown as 3000, and the setting stays at 5000.
    const QSignalBlocker quiet(spin);
    spin->setValue(value);
}

}  // namespace

void TSettingMirrors::Bind(TSettings &settings) {
    TWindowSettings &window = settings.Window();
    TSearchSettings &search = settings.Search();
    Mirror(MinimizeOnDeactivateCheckBox, window, window.MinimizeOnDeactivate(),
           &TWindowSettings::minimizeOnDeactivateChanged,
           &TWindowSettings::SetMinimizeOnDeactivate);
    Mirror(SuppressAddsCheckBox, window, window.SuppressAdds(),
           &TWindowSettings::suppressAddsChanged, &TWindowSettings::SetSuppressAdds);
    Mirror(CheckForUpdatesCheckBox, window, window.CheckForUpdates(),
           &TWindowSettings::checkForUpdatesChanged, &TWindowSettings::SetCheckForUpdates);
    Mirror(IgnoreDiacriticsCheckBox, search, search.IgnoreDiacritics(),
           &TSearchSettings::ignoreDiacriticsChanged, &TSearchSettings::SetIgnoreDiacritics);
    Mirror(AutostartDelaySpinEdit, search, search.IncrementalSearchDelay(),
           &TSearchSettings::SetIncrementalSearchDelay);
    Mirror(AfterSearchSelectDelaySpinEdit, search, search.AfterSearchSelectDelay(),
           &TSearchSettings::SetAfterSearchSelectDelay);

    // No toggled-to-setter link is made for the button: a click inverts the setting from its
    // current value, and afterSearchSelectChanged then sets the check mark.
    AfterSearchSelectButton->setChecked(search.AfterSearchSelect());
    connect(&search, &TSearchSettings::afterSearchSelectChanged, AfterSearchSelectButton,
            &QToolButton::setChecked);
    // The settings object is the context of this connection, so the connection ends when the
    // settings object is destroyed.
    connect(AfterSearchSelectButton, &QToolButton::clicked, &search,
            [&search] { search.SetAfterSearchSelect(!search.AfterSearchSelect()); });
}

// Needed after loading, because the spin boxes otherwise keep the values they read in Bind.
void TSettingMirrors::ShowLoadedDelays(const TSearchSettings &search) {
    ShowQuietly(AutostartDelaySpinEdit, search.IncrementalSearchDelay());
    ShowQuietly(AfterSearchSelectDelaySpinEdit, search.AfterSearchSelectDelay());
}
