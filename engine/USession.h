#pragma once
#include <QDate>
#include <QObject>
#include <QString>

#include "common/UUtility.h"
#include "engine/UData.h"
#include "engine/UDatabase.h"
#include "engine/UFileAttributes.h"
#include "engine/ULanguagePair.h"
#include "engine/UUserInterface.h"

// Opens one dictionary file at a time: checks that it is a dictionary of a version the system
// reads, reads its properties, opens the cursors and the workers' connections, and closes it.
// Main thread only.
class TDatabaseSession : public QObject {
    Q_OBJECT
public:
    TDatabaseSession(TFData &data, TLanguagePair &languages, TUserInterface &ui,
                     TFileAttributes &fileAttributes, const QString &programFolder,
                     QObject *parent = nullptr);

    void OpenDictionary(bool askUser);
    void ConnectDictionary();
    void CloseDictionary();
    void SetDataSource(const QString &path);
    bool IsDictionaryOpen() const { return data_.IsConnected(); }
    void SetDictionaryConnected(bool on);
    void ReadProperties();

    const QString &DataSource() const { return dataSource_; }
    bool DatabaseFileReadOnly() const { return databaseFileReadOnly_; }
    void SetDatabaseFileReadOnly(bool readOnly) { databaseFileReadOnly_ = readOnly; }
    const QString &VersionText() const { return versionText_; }
    const QString &OriginalDatabaseName() const { return originalDatabaseName_; }
    void SetOriginalDatabaseName(const QString &name) { originalDatabaseName_ = name; }
    // The name of the dictionary last picked in the Open dialog; kept for the profile only.
    const QString &NewName() const { return newName_; }
    void SetNewName(const QString &name) { newName_ = name; }
    TSmallSet AvailableDicts() const { return availableDicts_; }
    const QDate &Date() const { return date_; }
    const QString &ProgramFolder() const { return programFolder_; }

signals:
    // Before the connection closes, so running lookups can be stopped first.
    void aboutToClose();
    // After an open attempt, with whether a dictionary is open now.
    void openStateChanged(bool open);
    // The file's subject fields, read from its properties.
    void availableDictsRead(TSmallSet fields);
    // The selected subject fields must keep only those the new file holds.
    void subjectFieldsReapplyRequested();
    // The adverbs of the two languages, for the captions of language-bound panels.
    void languageCaptionsChanged(const QString &lang1Adverb, const QString &lang2Adverb);
    // The search box should take the focus.
    void searchBoxFocusRequested();

private:
    bool OpenMainConnection();
    bool CheckStructure();
    bool CheckVersion();
    bool OpenTables();
    void RemoveKnownFaultyPair();
    void Fail(const QString &text, const QString &caption);

    TFData &data_;
    TLanguagePair &languages_;
    TUserInterface &ui_;
    TFileAttributes &fileAttributes_;
    QString programFolder_;

    QString dataSource_;
    bool databaseFileReadOnly_ = false;
    QString versionText_;
    QString originalDatabaseName_;
    QString newName_;
    TSmallSet availableDicts_ = 0;
    QDate date_;
};

// What the status bar says when the path is not a file: missing, or a folder.
QString MissingDictionaryStatus(const QString &path);

// The SQLite URI of a dictionary file: read-write, or read-only for a file that stays
// read-only. There is no password or workgroup file.
QString BuildConnectionString(const QString &path, bool readOnly);
