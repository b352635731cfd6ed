#include "engine/UDictionary.h"

#include <QCoreApplication>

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
      session_(data_, languages_, ui, *fileAttributes_, ProgramFolderOrDefault(programFolder)) {
    connect(&session_, &TDatabaseSession::subjectFieldsReapplyRequested, this,
            [this] { selectedDicts_ &= session_.AvailableDicts(); });
}

TDictionary::~TDictionary() { session_.CloseDictionary(); }

QStringList TDictionary::PropertiesReport() {
    return PropertiesReportLines({session_.DataSource(), session_.VersionText(), session_.Date(),
                                  languages_.Lang1Id(), languages_.Lang2Id(),
                                  CountPairsPerField(data_.Connection())});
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
    ui_.ShowMessage(QStringLiteral("Hotovo!"), applicationTitle_, TMessageIcon::Information);
    return true;
}
