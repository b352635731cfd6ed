/*
 * TDictionary is the single object the program calls for dictionary work. It owns the data,
 * settings, language pair, session, write guard, record store, keyword index and lookup, hands
 * each one the parts it reads, and wires the session's and settings' signals to them. Most methods
 * pass straight through to the session, the settings or the lookup. Compaction, keyword rebuild
 * and delete take a TWriteHold on the write guard first and report failure to the user through the
 * interface, returning false.
 */
#include "engine/UDictionary.h"
#include "engine/UDatabase.h"

#include <QCoreApplication>

#include "engine/UBusyHold.h"
#include "engine/UCompaction.h"
#include "engine/UData.h"
#include "engine/UFileAttributes.h"
#include "engine/UKeywordIndex.h"
#include "engine/ULanguagePair.h"
#include "engine/ULookup.h"
#include "engine/UPropertiesReport.h"
#include "engine/URecordStore.h"
#include "engine/UResourceFolder.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "engine/UStoredPair.h"
#include "engine/UUserInterface.h"
#include "engine/UWriteGuard.h"

namespace {

// An explicit folder wins. Without one, the resource folder beside the running executable is used,
// and with no application object the empty string is returned as it is.
QString ProgramFolderOrDefault(const QString &folder) {
    if (!folder.isEmpty() || QCoreApplication::instance() == nullptr) return folder;
    return ResourceFolderOf(QCoreApplication::applicationDirPath());
}

}  // namespace

TDictionary::TDictionary(TUserInterface &ui, const QString &programFolder)
    : TDictionary(ui, programFolder, std::make_unique<TPosixFileAttributes>()) {}

// The keyword index gets a lambda rather than a value, so it reads the first language's ID each
// time it needs it instead of once at construction.
TDictionary::TDictionary(TUserInterface &ui, const QString &programFolder,
                         std::unique_ptr<TFileAttributes> fileAttributes)
    : ui_(ui),
      fileAttributes_(std::move(fileAttributes)),
      data_(std::make_unique<TFData>()),
      settings_(std::make_unique<TSettings>()),
      languages_(std::make_unique<TLanguagePair>(*this)),
      session_(std::make_unique<TDatabaseSession>(*data_, *languages_, ui, *fileAttributes_,
                                                  ProgramFolderOrDefault(programFolder))),
      writeGuard_(std::make_unique<TWriteGuard>()),
      recordStore_(std::make_unique<TRecordStore>(data_->Connection(), &ui_)),
      keywordIndex_(std::make_unique<TKeywordIndex>(
          *recordStore_, [this] { return languages_->Lang1Id(); }, &ui_)),
      lookup_(std::make_unique<TLookup>(*data_, *languages_, *settings_, ui)) {
    TSubjectFieldSelection &fields = settings_->SubjectFields();
    connect(session_.get(), &TDatabaseSession::availableDictsRead, &fields,
            &TSubjectFieldSelection::SetAvailableSubjectFields);
    // Fields the new file lacks leave the selection for good.
    connect(session_.get(), &TDatabaseSession::subjectFieldsReapplyRequested, &fields,
            [&fields] { fields.SetSelectedSubjectFields(fields.SelectedDicts()); });
    // The icon, and with ChangeTitle the caption, follow the direction.
    connect(&settings_->Search(), &TSearchSettings::directionChanged, languages_.get(),
            [this] { languages_->ApplyWindowTitle(languages_->ChangeTitle()); });
    // Workers read through the dictionary's connections: they end before it closes. The
    // trees hold IDs of this file only: read in the next one they would show other terms.
    connect(session_.get(), &TDatabaseSession::aboutToClose, this, [this] {
        lookup_->StopSearch();
        lookup_->ClearResultTree(lookup_->TermTree());
        lookup_->ClearResultTree(lookup_->PhraseTree());
    });
    // This is connected after the title slot, and Qt calls directly connected slots in connection
    // order, so on a direction change the title updates before the lookup reacts.
    connect(&settings_->Search(), &TSearchSettings::directionChanged, lookup_.get(),
            &TLookup::DirectionChanged);
}

TDictionary::~TDictionary() {
    // The destructor body runs before any member is destroyed, so the session still has every part
    // it was given while it closes.
    session_->CloseDictionary();
}

void TDictionary::OpenDictionary(bool askUser) {
    session_->OpenDictionary(askUser);
}

void TDictionary::ConnectDictionary() {
    session_->ConnectDictionary();
}

void TDictionary::CloseDictionary() {
    session_->CloseDictionary();
}

void TDictionary::SetDataSource(const QString &path) {
    session_->SetDataSource(path);
}

bool TDictionary::IsDictionaryOpen() const {
    return session_->IsDictionaryOpen();
}

void TDictionary::SetDictionaryConnected(bool on) {
    session_->SetDictionaryConnected(on);
}

TConnection &TDictionary::GetConnection() {
    return data_->Connection();
}

TDirection TDictionary::Direction() const {
    return settings_->Search().Direction();
}

void TDictionary::SetDirection(TDirection direction) {
    settings_->Search().SetDirection(direction);
}

QString TDictionary::ApplicationTitle() const {
    return settings_->Window().ApplicationName();
}

QString TDictionary::OriginalDatabaseName() const {
    return session_->OriginalDatabaseName();
}

TSmallSet TDictionary::SelectedDicts() const {
    return settings_->SubjectFields().SelectedDicts();
}

void TDictionary::SetSelectedDicts(TSmallSet fields) {
    settings_->SubjectFields().SetSelectedSubjectFields(fields);
}

void TDictionary::StartSearch(const QString &text) {
    lookup_->StartSearch(text);
}

void TDictionary::StopSearch() {
    lookup_->StopSearch();
}

bool TDictionary::IsSearching() const {
    return lookup_->IsSearching();
}

QStringList TDictionary::PropertiesReport() {
    return PropertiesReportLines({session_->DataSource(), session_->VersionText(), session_->Date(),
                                  languages_->Lang1Id(), languages_->Lang2Id(),
                                  CountPairsPerField(data_->Connection())});
}

bool TDictionary::CompactDatabase(QString *reason) {
    // The file itself may be writable to this process (root), but what the session opened
    // read-only is never changed.
    if (session_->DatabaseFileReadOnly()) {
        return ReportCompactionFailure(ui_, QStringLiteral("Slovník je otevřen jen pro čtení."),
                                       reason);
    }
    // The hold lives until the method returns, so it covers the disconnect, the compaction and the
    // reopen.
    const TWriteHold write(*writeGuard_);
    ui_.ProcessEvents();
    ui_.SetStatusText(QStringLiteral("Komprimuje se..."));
    ui_.ProcessEvents();
    TBusyHold busy(ui_);
    // This process's connections are closed first, because CompactDictionaryFile expects every
    // connection of the process to have closed the file.
    SetDictionaryConnected(false);
    const bool compacted = CompactDictionaryFile(session_->DataSource(), ui_, reason);
    ui_.SetStatusText(QString());
    // The busy state ends before the reopen. The file is reopened without asking, whether or not
    // compaction succeeded, and the compaction's result is returned, not the reopen's.
    busy.Set(false);
    OpenDictionary(false);
    return compacted;
}

bool TDictionary::BuildKeywords1() {
    // Without an open dictionary or the user's confirmation, nothing is rebuilt and false is
    // returned with no message.
    if (!IsDictionaryOpen()) return false;
    const QString caption = QStringLiteral("Aktualizace interních propojek");
    if (!ui_.AskYesNo(QStringLiteral("Opravdu chcete aktualizovat interní propojení frází?"),
                      caption)) {
        return false;
    }
    const TWriteHold write(*writeGuard_);
    TBusyHold busy(ui_);
    try {
        keywordIndex_->RebuildAll();
    } catch (const TDatabaseError &error) {
        busy.Set(false);
        ui_.ShowMessage(
            QStringLiteral("Interní propojení frází se nepodařilo aktualizovat!\n\n\r (") +
                error.Message() + QLatin1Char(')'),
            caption, TMessageIcon::Error);
        return false;
    }
    busy.Set(false);
    ui_.ShowMessage(QStringLiteral("Hotovo!"), ApplicationTitle(), TMessageIcon::Information);
    return true;
}

bool TDictionary::DeleteTranslation(qint64 pairId) {
    const QString caption = QStringLiteral("Odstranit");
    const TWriteHold write(*writeGuard_);
    // A pair that no longer exists gets a warning rather than an error, and nothing is deleted.
    if (!recordStore_->ReferenceOf(pairId)) {
        ui_.ShowMessage(MissingPairMessage(), caption, TMessageIcon::Warning);
        return false;
    }
    recordStore_->ClearLastWriteFailed();
    if (recordStore_->DeleteTranslation(pairId)) return true;
    ui_.ShowMessage(QStringLiteral("Záznam nelze odstranit!\n\n\r (") +
                        recordStore_->LastRefusal()->Message() + QLatin1Char(')'),
                    caption, TMessageIcon::Error);
    return false;
}

bool TDictionary::DeleteFocusedTranslation(TResultTreeModel &tree, const QModelIndex &focused) {
    const TNodeRecord *record = tree.NodeRecord(focused);
    // A null record or a translationId of -1 marks a node with no pair to delete. The node leaves
    // the tree only after the delete succeeds, so a refused delete leaves it shown.
    if (record == nullptr || record->translationId == -1) return false;
    if (!DeleteTranslation(record->translationId)) return false;
    tree.RemoveNode(focused);
    return true;
}
