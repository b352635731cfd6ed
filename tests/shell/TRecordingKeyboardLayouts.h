#pragma once
#include <QList>

#include "services/UKeyboardLayouts.h"

// Keyboard layouts that are whatever the test lists and write down each switch asked for.
class TRecordingKeyboardLayouts : public TKeyboardLayouts {
public:
    QList<TKeyboardLayout> installed;
    QList<int> switches;

    QList<TKeyboardLayout> InstalledKeyboardLayouts() const override { return installed; }
    void SwitchInputLanguage(int languageId) override { switches << languageId; }
};
