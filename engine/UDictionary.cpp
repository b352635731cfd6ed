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
      session_(data_, languages_, ui, *fileAttributes_, ProgramFolderOrDefault(programFolder)),
      lookup_(data_, languages_, lookupSettings_, ui) {
    connect(&session_, &TDatabaseSession::subjectFieldsReapplyRequested, this,
            [this] { lookupSettings_.selectedDicts &= session_.AvailableDicts(); });
    // Workers read through the dictionary's connections: they end before it closes.
    connect(&session_, &TDatabaseSession::aboutToClose, this, [this] { lookup_.StopSearch(); });
}

TDictionary::~TDictionary() { session_.CloseDictionary(); }

QStringList TDictionary::PropertiesReport() {
    return PropertiesReportLines({session_.DataSource(), session_.VersionText(), session_.Date(),
                                  languages_.Lang1Id(), languages_.Lang2Id(),
                                  CountPairsPerField(data_.Connection())});
}

void TDictionary::SetDirection(int direction) {
    lookup_.SetDirection(direction);
    languages_.ApplyWindowTitle(languages_.ChangeTitle());
}
