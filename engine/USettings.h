#pragma once
#include <QString>

#include "engine/UCaptureSettings.h"
#include "engine/UKeyboardSettings.h"
#include "engine/UResultSettings.h"
#include "engine/USearchSettings.h"
#include "engine/USpeechSettings.h"
#include "engine/UStoredProperties.h"
#include "engine/USubjectFieldSelection.h"
#include "engine/UWindowSettings.h"

// Settings that only travel with the profile: read at load, written back at save.
struct TCarriedSettings {
    int communicationLang = 0;  // the only interface language, Czech
    bool blockBySearch = true;
    int term1Total = 0;
    int term2Total = 0;
};

// The settings in force, held by the engine and read from it by every part of the program;
// nobody reads the profile directly. A fresh object holds the catalogue defaults. The
// language pair, the data source and the dictionary's name and read-only mark are kept by the
// engine's language pair and session, not here.
class TSettings {
public:
    TSearchSettings &Search() { return search_; }
    const TSearchSettings &Search() const { return search_; }
    TKeyboardSettings &Keyboard() { return keyboard_; }
    const TKeyboardSettings &Keyboard() const { return keyboard_; }
    TResultSettings &Results() { return results_; }
    const TResultSettings &Results() const { return results_; }
    TCaptureSettings &Capture() { return capture_; }
    const TCaptureSettings &Capture() const { return capture_; }
    TSpeechSettings &Speech() { return speech_; }
    const TSpeechSettings &Speech() const { return speech_; }
    TWindowSettings &Window() { return window_; }
    const TWindowSettings &Window() const { return window_; }
    TSubjectFieldSelection &SubjectFields() { return subjectFields_; }
    const TSubjectFieldSelection &SubjectFields() const { return subjectFields_; }
    TStoredProperties &Stored() { return stored_; }
    const TStoredProperties &Stored() const { return stored_; }
    TCarriedSettings &Carried() { return carried_; }
    const TCarriedSettings &Carried() const { return carried_; }

    // Record editor option: a changed record also goes to the error report.
    bool AutoSaveAsError() const { return autoSaveAsError_; }
    void SetAutoSaveAsError(bool on) { autoSaveAsError_ = on; }

    // The active profile, fixed when the profile is loaded.
    const QString &ProfileName() const { return profileName_; }
    // The program's first argument exactly as received, possibly empty.
    const QString &CommandLineFile() const { return commandLineFile_; }
    void SetProfile(const QString &profileName, const QString &commandLineFile) {
        profileName_ = profileName;
        commandLineFile_ = commandLineFile;
    }
    // Only the profile "default" offers the source import and saving the panel layout.
    bool IsDefaultProfile() const { return profileName_ == QLatin1String("default"); }

private:
    TSearchSettings search_;
    TKeyboardSettings keyboard_;
    TResultSettings results_;
    TCaptureSettings capture_;
    TSpeechSettings speech_;
    TWindowSettings window_;
    TSubjectFieldSelection subjectFields_;
    TStoredProperties stored_;
    TCarriedSettings carried_;
    bool autoSaveAsError_ = false;
    QString profileName_;
    QString commandLineFile_;
};
