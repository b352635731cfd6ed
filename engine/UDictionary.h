#pragma once
#include <QObject>
#include <QStringList>
#include <memory>

#include "common/UUtility.h"
#include "engine/UData.h"
#include "engine/UFileAttributes.h"
#include "engine/ULanguagePair.h"
#include "engine/ULookup.h"
#include "engine/ULookupSettings.h"
#include "engine/USession.h"
#include "engine/UUserInterface.h"

// The engine's front door: owns the data module, the language pair and the session of the open
// dictionary, and forwards the operations callers use most. Components are reachable for the
// rest. Lives on the main thread.
class TDictionary : public QObject, public TCaptionSource {
    Q_OBJECT
public:
    // programFolder: read-only resources; empty means the folder of the running program.
    explicit TDictionary(TUserInterface &ui, QString programFolder = QString(),
                         std::unique_ptr<TFileAttributes> fileAttributes = nullptr,
                         QObject *parent = nullptr);
    ~TDictionary() override;

    TFData &Data() { return data_; }
    TLanguagePair &Languages() { return languages_; }
    TDatabaseSession &Session() { return session_; }
    TUserInterface &UserInterface() { return ui_; }

    void OpenDictionary(bool askUser) { session_.OpenDictionary(askUser); }
    void ConnectDictionary() { session_.ConnectDictionary(); }
    void CloseDictionary() { session_.CloseDictionary(); }
    void SetDataSource(const QString &path) { session_.SetDataSource(path); }
    bool IsDictionaryOpen() const { return session_.IsDictionaryOpen(); }
    void SetDictionaryConnected(bool on) { session_.SetDictionaryConnected(on); }
    TConnection &GetConnection() { return data_.Connection(); }
    void ApplyWindowTitle(bool changeTitle) { languages_.ApplyWindowTitle(changeTitle); }

    // The lookup direction: 0 from the first language, 1 from the second.
    int Direction() const override { return lookup_.Direction(); }
    // Stops a running search, empties the result trees and updates the window title.
    void SetDirection(int direction);
    QString ApplicationTitle() const override { return applicationTitle_; }
    QString OriginalDatabaseName() const override { return session_.OriginalDatabaseName(); }
    void SetApplicationTitle(const QString &title) { applicationTitle_ = title; }

    TSmallSet SelectedDicts() const { return lookupSettings_.selectedDicts; }
    void SetSelectedDicts(TSmallSet fields) { lookupSettings_.selectedDicts = fields; }

    TLookup &Lookup() { return lookup_; }
    TLookupSettings &LookupSettings() { return lookupSettings_; }
    void StartSearch(const QString &text) { lookup_.StartSearch(text); }
    void StopSearch() { lookup_.StopSearch(); }
    bool IsSearching() const { return lookup_.IsSearching(); }

    // The dictionary properties report of the open file.
    QStringList PropertiesReport();

private:
    TUserInterface &ui_;
    std::unique_ptr<TFileAttributes> fileAttributes_;
    TFData data_;
    TLanguagePair languages_;
    TDatabaseSession session_;
    QString applicationTitle_ = QStringLiteral("Tolvan 2009");
    TLookupSettings lookupSettings_;
    TLookup lookup_;
};
