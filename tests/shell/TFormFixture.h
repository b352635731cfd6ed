#pragma once
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

#include "shell/UFormDict.h"
#include "tests/shell/TRecordingKeyboardLayouts.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TTestDictionary.h"

// A main window over a small English–Czech dictionary, with its profiles file and program
// folder in a temporary folder. Nothing of the user's own files is touched.
class TFormFixture : public testing::Test {
protected:
    using TKeyboardLayoutsFactory = TFormOptions::TKeyboardLayoutsFactory;

    TFormFixture();
    ~TFormFixture() override;

    // Writes a value into the profile the window will load.
    void StoreSetting(const QString &profile, const QString &key, const QString &value);
    // Creates and shows the window; returns when its first timer tick has run.
    TFormDictionary &Start(const QString &argument = {});
    // Starts with the dictionary stored as the profile's data source and waits until it is open.
    TFormDictionary &StartOpen();
    // Processes events until no lookup runs.
    void WaitForSearch();
    QAction &Command(const char *name);
    // The names of those commands that are enabled, in the given order.
    QStringList EnabledOf(const std::vector<const char *> &names);
    TResultTreeView &Terms() { return window->Panels().TermTree(); }
    // The node of the term tree with this display text, among the found terms and their
    // translations.
    QModelIndex TermNode(const QString &text);

    // Makes the window's speech character; by default it has none.
    TSpeechController::TAgentFactory characterAgent = [] { return nullptr; };
    // The window's keyboard layouts: those of installedLayouts, switches recorded in
    // keyboardLayouts.
    QList<TKeyboardLayout> installedLayouts;
    TKeyboardLayoutsFactory keyboardLayoutsFactory = [this] {
        auto layouts = std::make_unique<TRecordingKeyboardLayouts>();
        layouts->installed = installedLayouts;
        keyboardLayouts = layouts.get();
        return std::unique_ptr<TKeyboardLayouts>(std::move(layouts));
    };
    TRecordingKeyboardLayouts *keyboardLayouts = nullptr;

    TTestDictionary dict;
    QTemporaryDir folder;
    std::unique_ptr<TFormDictionary> window;
};

// Rejects the next modal dialog that comes up and records that it did.
class TDialogRejecter : public QObject {
public:
    TDialogRejecter();
    bool Seen() const { return seen_; }

private:
    bool seen_ = false;
};

// Answers the modal message boxes that come up, in order, with the given buttons, and records
// each as its title, ": " and its text.
class TMessageBoxAnswerer : public QObject {
public:
    explicit TMessageBoxAnswerer(std::deque<QMessageBox::StandardButton> answers);
    QStringList seen;

private:
    std::deque<QMessageBox::StandardButton> answers_;
};
