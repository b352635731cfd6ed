#pragma once
#include <QObject>
#include <QStringList>
#include <memory>

#include "common/UUtility.h"
#include "engine/UData.h"
#include "engine/UFileAttributes.h"
#include "engine/UKeywordIndex.h"
#include "engine/ULanguagePair.h"
#include "engine/ULookup.h"
#include "engine/ULookupSettings.h"
#include "engine/URecordStore.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "engine/UUserInterface.h"

// The engine's front door: owns the data module, the settings in force, the language pair and
// the session of the open dictionary, and forwards the operations callers use most. Components
// are reachable for the rest. Lives on the main thread.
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
    TSettings &Settings() { return settings_; }
    const TSettings &Settings() const { return settings_; }

    void OpenDictionary(bool askUser) { session_.OpenDictionary(askUser); }
    void ConnectDictionary() { session_.ConnectDictionary(); }
    void CloseDictionary() { session_.CloseDictionary(); }
    void SetDataSource(const QString &path) { session_.SetDataSource(path); }
    bool IsDictionaryOpen() const { return session_.IsDictionaryOpen(); }
    void SetDictionaryConnected(bool on) { session_.SetDictionaryConnected(on); }
    TConnection &GetConnection() { return data_.Connection(); }
    void ApplyWindowTitle(bool changeTitle) { languages_.ApplyWindowTitle(changeTitle); }

    // The lookup direction: 0 from the first language, 1 from the second.
    int Direction() const override { return settings_.Search().Direction(); }
    // Stops a running search, empties the result trees and updates the window title.
    void SetDirection(int direction) { settings_.Search().SetDirection(direction); }
    QString ApplicationTitle() const override { return settings_.Window().ApplicationName(); }
    QString OriginalDatabaseName() const override { return session_.OriginalDatabaseName(); }
    void SetApplicationTitle(const QString &title) { settings_.Window().SetApplicationName(title); }

    // The subject fields lookups are narrowed to; empty means all of them.
    TSmallSet SelectedDicts() const { return settings_.SubjectFields().SelectedDicts(); }
    // Keeps only the fields that are available.
    void SetSelectedDicts(TSmallSet fields) {
        settings_.SubjectFields().SetSelectedSubjectFields(fields);
    }

    TLookup &Lookup() { return lookup_; }
    void StartSearch(const QString &text) { lookup_.StartSearch(text); }
    void StopSearch() { lookup_.StopSearch(); }
    bool IsSearching() const { return lookup_.IsSearching(); }

    // The dictionary properties report of the open file.
    QStringList PropertiesReport();
    // Closes the dictionary, compacts its file and opens it again; false when it failed, with
    // the reason in *reason when asked for. A dictionary opened read-only is left as it is.
    bool CompactDatabase(QString *reason = nullptr);

    // The write path of the open file, on the main connection.
    TRecordStore &RecordStore() { return recordStore_; }
    TKeywordIndex &KeywordIndex() { return keywordIndex_; }
    // Deletes the pair behind the focused node of a result tree and removes the node with its
    // children, without searching again; nothing happens on a node that shows a found term.
    void DeleteFocusedTranslation(TResultTreeModel &tree, const QModelIndex &focused);
    // Asks, then indexes every pair of the open file again. True when it was rebuilt.
    bool BuildKeywords1();

private:
    void BindLookupToSettings();

    TUserInterface &ui_;
    std::unique_ptr<TFileAttributes> fileAttributes_;
    TFData data_;
    TSettings settings_;
    TLanguagePair languages_;
    TDatabaseSession session_;
    TRecordStore recordStore_{data_.Connection(), &ui_};
    TKeywordIndex keywordIndex_{recordStore_, [this] { return languages_.Lang1Id(); }, &ui_};
    TLookupSettings lookupSettings_{settings_};
    TLookup lookup_;
};
