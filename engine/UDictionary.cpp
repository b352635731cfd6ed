#include "engine/UDictionary.h"

#include <QCoreApplication>

#include "engine/UCompaction.h"
#include "engine/UPropertiesReport.h"

namespace {

QString ProgramFolderOrDefault(const QString &folder) {
    if (!folder.isEmpty() || QCoreApplication::instance() == nullptr) return folder;
    return QCoreApplication::applicationDirPath();
}

}  // namespace

TDictionary::TDictionary(TUserInterface &ui, QString programFolder,
                         std::unique_ptr<TFileAttributes> fileAttributes, QObject *parent)
    : QObject(parent),
      ui_(ui),
      fileAttributes_(fileAttributes ? std::move(fileAttributes)
                                     : std::make_unique<TPosixFileAttributes>()),
      languages_(*this),
      session_(data_, languages_, ui, *fileAttributes_, ProgramFolderOrDefault(programFolder)),
      lookup_(data_, languages_, lookupSettings_, ui) {
    TSubjectFieldSelection &fields = settings_.SubjectFields();
    connect(&session_, &TDatabaseSession::availableDictsRead, &fields,
            &TSubjectFieldSelection::SetAvailableSubjectFields);
    // Fields the new file lacks leave the selection for good.
    connect(&session_, &TDatabaseSession::subjectFieldsReapplyRequested, &fields,
            [&fields] { fields.SetSelectedSubjectFields(fields.SelectedDicts()); });
    // The icon, and with ChangeTitle the caption, follow the direction.
    connect(&settings_.Search(), &TSearchSettings::directionChanged, &languages_,
            [this] { languages_.ApplyWindowTitle(languages_.ChangeTitle()); });
    // Workers read through the dictionary's connections: they end before it closes.
    connect(&session_, &TDatabaseSession::aboutToClose, this, [this] { lookup_.StopSearch(); });
    BindLookupToSettings();
}

TDictionary::~TDictionary() {
    session_.CloseDictionary();
}

QStringList TDictionary::PropertiesReport() {
    return PropertiesReportLines({session_.DataSource(), session_.VersionText(), session_.Date(),
                                  languages_.Lang1Id(), languages_.Lang2Id(),
                                  CountPairsPerField(data_.Connection())});
}

bool TDictionary::CompactDatabase(QString *reason) {
    // The file itself may be writable to this process (root), but what the session opened
    // read-only is never changed.
    if (session_.DatabaseFileReadOnly()) {
        return ReportCompactionFailure(ui_, QStringLiteral("Slovník je otevřen jen pro čtení."),
                                       reason);
    }
    ui_.ProcessEvents();
    ui_.SetStatusText(QStringLiteral("Komprimuje se..."));
    ui_.ProcessEvents();
    ui_.SetBusy(true);
    SetDictionaryConnected(false);
    const bool compacted = CompactDictionaryFile(session_.DataSource(), ui_, reason);
    ui_.SetStatusText(QString());
    ui_.SetBusy(false);
    OpenDictionary(false);
    return compacted;
}

bool TDictionary::BuildKeywords1() {
    if (!IsDictionaryOpen()) return false;
    const QString caption = QStringLiteral("Aktualizace interních propojek");
    if (!ui_.AskYesNo(QStringLiteral("Opravdu chcete aktualizovat interní propojení frází?"),
                      caption)) {
        return false;
    }
    ui_.SetBusy(true);
    try {
        keywordIndex_.RebuildAll();
    } catch (const TDatabaseError &error) {
        ui_.SetBusy(false);
        ui_.ShowMessage(
            QStringLiteral("Interní propojení frází se nepodařilo aktualizovat!\n\n\r (") +
                error.Message() + QLatin1Char(')'),
            caption, TMessageIcon::Error);
        return false;
    }
    ui_.SetBusy(false);
    ui_.ShowMessage(QStringLiteral("Hotovo!"), ApplicationTitle(), TMessageIcon::Information);
    return true;
}

void TDictionary::BindLookupToSettings() {
    TSearchSettings &search = settings_.Search();
    connect(&search, &TSearchSettings::directionChanged, &lookup_, &TLookup::SetDirection);
    connect(&search, &TSearchSettings::searchKindChanged, &lookup_, &TLookup::SetSearchKind);
    connect(&search, &TSearchSettings::wordRootChanged, &lookup_, &TLookup::SetWordRoot);
    connect(&search, &TSearchSettings::sortChanged, this,
            [this](bool on) { lookupSettings_.sort = on; });
    connect(&settings_.SubjectFields(), &TSubjectFieldSelection::selectionChanged, this,
            [this](TSmallSet fields) { lookupSettings_.selectedDicts = fields; });
    lookup_.SetSearchKind(search.SearchKind());
    lookup_.SetWordRoot(search.WordRoot());
    lookupSettings_.sort = search.Sort();
    lookupSettings_.selectedDicts = settings_.SubjectFields().SelectedDicts();
}

void TDictionary::DeleteFocusedTranslation(TResultTreeModel &tree, const QModelIndex &focused) {
    const TNodeRecord *record = tree.NodeRecord(focused);
    if (record == nullptr || record->translationId == -1) return;
    // A refused delete changes nothing in the file; the node goes all the same, as the user
    // asked for it to go.
    recordStore_.DeleteTranslation(record->translationId);
    tree.RemoveNode(focused);
}
