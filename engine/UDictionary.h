#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/UUtility.h"
#include "engine/UCaptionSource.h"

class QModelIndex;
class TConnection;
class TDatabaseSession;
class TFData;
class TFileAttributes;
class TKeywordIndex;
class TLanguagePair;
class TLookup;
class TRecordStore;
class TResultTreeModel;
class TSettings;
class TUserInterface;
class TWriteGuard;

// The engine's front door: owns the data module, the settings in force, the language pair and
// the session of the open dictionary, and forwards the operations callers use most. Components
// are reachable for the rest. Lives on the main thread.
class TDictionary : public QObject, public TCaptionSource {
    Q_OBJECT
public:
    // programFolder: read-only resources; empty means those of the running program
    // (ResourceFolderOf).
    explicit TDictionary(TUserInterface &ui, const QString &programFolder = QString());
    // With the file attributes of a test instead of the system's.
    TDictionary(TUserInterface &ui, const QString &programFolder,
                std::unique_ptr<TFileAttributes> fileAttributes);
    ~TDictionary() override;

    TFData &Data() { return *data_; }
    TLanguagePair &Languages() { return *languages_; }
    TDatabaseSession &Session() { return *session_; }
    TUserInterface &UserInterface() { return ui_; }
    TSettings &Settings() { return *settings_; }
    const TSettings &Settings() const { return *settings_; }

    void OpenDictionary(bool askUser);
    void ConnectDictionary();
    void CloseDictionary();
    void SetDataSource(const QString &path);
    bool IsDictionaryOpen() const;
    void SetDictionaryConnected(bool on);
    TConnection &GetConnection();

    TDirection Direction() const override;
    // Stops a running search, empties the result trees and updates the window title.
    void SetDirection(TDirection direction);
    QString ApplicationTitle() const override;
    QString OriginalDatabaseName() const override;

    // The subject fields lookups are narrowed to; empty means all of them.
    TSmallSet SelectedDicts() const;
    // Keeps only the fields that are available.
    void SetSelectedDicts(TSmallSet fields);

    TLookup &Lookup() { return *lookup_; }
    void StartSearch(const QString &text);
    void StopSearch();
    bool IsSearching() const;

    // The dictionary properties report of the open file.
    QStringList PropertiesReport();
    // Closes the dictionary, compacts its file and opens it again; false when it failed, with
    // the reason in *reason when asked for. A dictionary opened read-only is left as it is.
    bool CompactDatabase(QString *reason = nullptr);

    // The write path of the open file, on the main connection.
    TRecordStore &RecordStore() { return *recordStore_; }
    TKeywordIndex &KeywordIndex() { return *keywordIndex_; }
    // Held by every write of the program, so that one runs at a time.
    TWriteGuard &WriteGuard() { return *writeGuard_; }
    // Deletes a pair, leaving its terms and keywords. A pair deleted meanwhile, or a delete
    // the database refuses, is told; false then.
    bool DeleteTranslation(qint64 pairId);
    // Deletes the pair behind the focused node of a result tree and removes the node with its
    // children, without searching again; nothing happens on a node that shows a found term.
    // A pair deleted meanwhile, or a delete the database refuses, is told and keeps the node.
    bool DeleteFocusedTranslation(TResultTreeModel &tree, const QModelIndex &focused);
    // Asks, then indexes every pair of the open file again. True when it was rebuilt.
    bool BuildKeywords1();

private:
    TUserInterface &ui_;
    // Held by pointer so that this header names them without pulling in theirs; created in
    // this order and destroyed in the reverse.
    std::unique_ptr<TFileAttributes> fileAttributes_;
    std::unique_ptr<TFData> data_;
    std::unique_ptr<TSettings> settings_;
    std::unique_ptr<TLanguagePair> languages_;
    std::unique_ptr<TDatabaseSession> session_;
    std::unique_ptr<TWriteGuard> writeGuard_;
    std::unique_ptr<TRecordStore> recordStore_;
    std::unique_ptr<TKeywordIndex> keywordIndex_;
    std::unique_ptr<TLookup> lookup_;
};
