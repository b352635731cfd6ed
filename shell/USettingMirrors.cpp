#include "shell/USettingMirrors.h"

#include <QFormLayout>

namespace {

QCheckBox *MakeCheckBox(const char *name, const QString &caption, const QString &hint,
                        QWidget *parent) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // A hint's text before "|" is the tooltip, the rest the status-bar text.
    box->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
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
    SuppressAddsCheckBox->setEnabled(false);
    CheckForUpdatesCheckBox =
        MakeCheckBox("CheckForUpdatesCheckBox", QStringLiteral("Hlídat aktualizace"),
                     QStringLiteral("Automaticky hlídat dostupné aktualizace"), parent);

    AutostartDropDown = new QWidget(parent);
    AutostartDropDown->setObjectName(QStringLiteral("AutostartDropDown"));
    AutostartDelaySpinEdit =
        MakeSpinEdit("AutostartDelaySpinEdit", 500, 3000, 100, AutostartDropDown);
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

void TSettingMirrors::Bind(TSettings &settings) {
    TWindowSettings &window = settings.Window();
    TSearchSettings &search = settings.Search();

    MinimizeOnDeactivateCheckBox->setChecked(window.MinimizeOnDeactivate());
    connect(&window, &TWindowSettings::minimizeOnDeactivateChanged, MinimizeOnDeactivateCheckBox,
            &QCheckBox::setChecked);
    connect(MinimizeOnDeactivateCheckBox, &QCheckBox::toggled, &window,
            &TWindowSettings::SetMinimizeOnDeactivate);

    SuppressAddsCheckBox->setChecked(window.SuppressAdds());
    connect(&window, &TWindowSettings::suppressAddsChanged, SuppressAddsCheckBox,
            &QCheckBox::setChecked);
    connect(SuppressAddsCheckBox, &QCheckBox::toggled, &window, &TWindowSettings::SetSuppressAdds);

    CheckForUpdatesCheckBox->setChecked(window.CheckForUpdates());
    connect(&window, &TWindowSettings::checkForUpdatesChanged, CheckForUpdatesCheckBox,
            &QCheckBox::setChecked);
    connect(CheckForUpdatesCheckBox, &QCheckBox::toggled, &window,
            &TWindowSettings::SetCheckForUpdates);

    // A spin box shows an outside value as its nearest bound, and that counts as a change:
    // the setting then takes the bound.
    connect(AutostartDelaySpinEdit, &QSpinBox::valueChanged, &search,
            &TSearchSettings::SetIncrementalSearchDelay);
    AutostartDelaySpinEdit->setValue(search.IncrementalSearchDelay());
    connect(&search, &TSearchSettings::incrementalSearchDelayChanged, AutostartDelaySpinEdit,
            &QSpinBox::setValue);

    AfterSearchSelectButton->setChecked(search.AfterSearchSelect());
    connect(&search, &TSearchSettings::afterSearchSelectChanged, AfterSearchSelectButton,
            &QToolButton::setChecked);
    connect(AfterSearchSelectButton, &QToolButton::clicked, &search,
            [&search] { search.SetAfterSearchSelect(!search.AfterSearchSelect()); });

    connect(AfterSearchSelectDelaySpinEdit, &QSpinBox::valueChanged, &search,
            &TSearchSettings::SetAfterSearchSelectDelay);
    AfterSearchSelectDelaySpinEdit->setValue(search.AfterSearchSelectDelay());
    connect(&search, &TSearchSettings::afterSearchSelectDelayChanged,
            AfterSearchSelectDelaySpinEdit, &QSpinBox::setValue);
}
