#pragma once
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "forms/USetupApplicationTab.h"
#include "forms/USetupDictionariesTab.h"
#include "forms/USetupLayoutTab.h"
#include "forms/USetupSearchTab.h"
#include "forms/USetupSpeechTab.h"

class TDictionary;
class TKeyboardLayouts;

// The settings dialog: most settings in force on five tabs, applied in one step through the
// engine's setters by "OK" or "Použít". It reads the settings when it is shown and after
// "Použít" only, so the user's unapplied edits survive a message box or a switch to another
// program. Created once and shown again for every use.
class TSetupForm : public QDialog {
    Q_OBJECT
public:
    using TCharacterSelector = std::function<void(const QString &name)>;

    // keyboardLayouts may be null: the keyboard lists are empty then.
    TSetupForm(TDictionary &engine, const TKeyboardLayouts *keyboardLayouts,
               QWidget *parent = nullptr);

    // How the character is chosen; by default the setting alone changes.
    void SetCharacterSelector(TCharacterSelector select) { selectCharacter_ = std::move(select); }
    // What takes the focus back to the main window's search box after applying.
    void SetSearchBoxFocus(std::function<void()> focus) { focusSearchBox_ = std::move(focus); }

    // Every control from the settings in force.
    void FillControls();
    // Every control back to the settings, in an order that lets each setter's effect see the
    // values set before it.
    void ApplySettings();

    TSetupSearchTab &SearchTab() { return *searchTab_; }
    TSetupLayoutTab &LayoutTab() { return *layoutTab_; }
    TSetupDictionariesTab &DictionariesTab() { return *dictionariesTab_; }
    TSetupApplicationTab &ApplicationTab() { return *applicationTab_; }
    TSetupSpeechTab &SpeechTab() { return *speechTab_; }

    static constexpr int HelpContext = 100;

signals:
    // "Nápověda": the dialog's topic.
    void helpRequested(int context);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *MakeButtons();
    void FillSearchTab();
    void FillApplicationTab();
    void ApplySearchValues();
    void Apply();

    TDictionary &engine_;
    const TKeyboardLayouts *keyboardLayouts_;
    TCharacterSelector selectCharacter_;
    std::function<void()> focusSearchBox_;
    QTabWidget *pages_ = nullptr;
    TSetupSearchTab *searchTab_ = nullptr;
    TSetupLayoutTab *layoutTab_ = nullptr;
    TSetupDictionariesTab *dictionariesTab_ = nullptr;
    TSetupApplicationTab *applicationTab_ = nullptr;
    TSetupSpeechTab *speechTab_ = nullptr;
};
