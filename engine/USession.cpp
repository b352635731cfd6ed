/*
 * Opens one dictionary file at a time. OpenDictionary closes the current file, may ask the user
 * for another, and calls ConnectDictionary. ConnectDictionary runs four steps in order and stops
 * at the first that fails: the main connection, the properties row, the version text, then the
 * cursors and the workers' connections. Each failing step shows a message. If the open fails,
 * OpenDictionary restores the previous path and name.
 */
#include "engine/USession.h"

#include <QFileInfo>
#include <stdexcept>

#include "engine/UAccentIndex.h"
#include "engine/UBusyHold.h"
#include "engine/ULanguages.h"
#include "engine/UResourceFolder.h"
#include "engine/USchema.h"

namespace {

const QString OpenCaption = QStringLiteral("Otevřít");
// The line break of the session's messages: a line feed, then a carriage return.
const QString MessageBreak = QStringLiteral("\n\r");

// A null value, as from a missing column, becomes an empty string.
QString TextOf(const QVariant &value) {
    return value.isNull() ? QString() : value.toString();
}

// Surrounding spaces are accepted: " 3 " gives 3, while "3a" or an empty text throws.
// ReadProperties shows the thrown message.
int IntegerOf(const QVariant &value, TPropertiesColumn column) {
    const QString name = PropertiesColumnName(column);
    if (value.isNull()) {
        throw std::runtime_error(
            QStringLiteral("Hodnota %1 chybí, nelze ji převést na číslo.").arg(name).toStdString());
    }
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok) {
        throw std::runtime_error(QStringLiteral("„%1“ není platné celé číslo (%2).")
                                     .arg(value.toString(), name)
                                     .toStdString());
    }
    return number;
}

}  // namespace

QString MissingDictionaryStatus(const QString &path) {
    if (QFileInfo(path).isDir()) {
        return QStringLiteral("Zadaná cesta je složka, ne soubor databáze: ") + path;
    }
    return QStringLiteral("Soubor databáze neexistuje!");
}

QString BuildConnectionString(const QString &path, bool readOnly) {
    return DatabaseUri(path, readOnly ? TOpenMode::ReadOnly : TOpenMode::ReadWrite);
}

TDatabaseSession::TDatabaseSession(TFData &data, TLanguagePair &languages, TUserInterface &ui,
                                   TFileAttributes &fileAttributes, const QString &programFolder,
                                   QObject *parent)
    : QObject(parent),
      data_(data),
      languages_(languages),
      ui_(ui),
      fileAttributes_(fileAttributes),
      programFolder_(programFolder) {}

// The version text is read first, so a bad number further on still leaves it for CheckVersion.
// Fields after the failing one keep the previous dictionary's values, and availableDictsRead is
// not emitted. The date keeps only its first ten characters, the yyyy-MM-dd part; text that does
// not parse gives an invalid QDate.
void TDatabaseSession::ReadProperties() {
    const TPropertiesRecord &info = data_.DatabaseInfo();
    try {
        versionText_ = TextOf(info.Value(TPropertiesColumn::Version));
        languages_.SetLang1Id(
            IntegerOf(info.Value(TPropertiesColumn::Lang1ID), TPropertiesColumn::Lang1ID));
        languages_.SetLang2Id(
            IntegerOf(info.Value(TPropertiesColumn::Lang2ID), TPropertiesColumn::Lang2ID));
        originalDatabaseName_ = TextOf(info.Value(TPropertiesColumn::Name));
        languages_.SetLangCombination(IntegerOf(info.Value(TPropertiesColumn::LangCombination),
                                                TPropertiesColumn::LangCombination));
        availableDicts_ = TextToSet(TextOf(info.Value(TPropertiesColumn::AvailableDicts)));
        date_ =
            QDate::fromString(TextOf(info.Value(TPropertiesColumn::Date)).left(10), Qt::ISODate);
        emit availableDictsRead(availableDicts_);
    } catch (const std::exception &error) {
        ui_.ShowMessage(QString::fromUtf8(error.what()), QString(), TMessageIcon::Error);
    }
}

// What ClearReadOnly returns decides whether OpenMainConnection opens read-only. The && chain
// stops at the first step that fails, so both signals go out only after a complete open.
void TDatabaseSession::ConnectDictionary() {
    if (IsDictionaryOpen()) return;
    databaseFileReadOnly_ = fileAttributes_.ClearReadOnly(dataSource_);
    if (!OpenMainConnection() || !CheckStructure() || !CheckVersion() || !OpenTables()) return;
    emit subjectFieldsReapplyRequested();
    emit languageCaptionsChanged(Languages::Adverb(languages_.Lang1Id()),
                                 Languages::Adverb(languages_.Lang2Id()));
}

// A failure here shows its message without calling Fail.
bool TDatabaseSession::OpenMainConnection() {
    try {
        if (databaseFileReadOnly_) {
            data_.Connection().OpenReadOnly(dataSource_);
        } else {
            data_.Connection().Open(BuildConnectionString(dataSource_, false));
        }
        return true;
    } catch (const TDatabaseError &error) {
        ui_.ShowMessage(QStringLiteral("Nastaly potíže s otevřením databáze: ") + dataSource_ +
                            MessageBreak + QStringLiteral(" (") + error.Message() +
                            QLatin1Char(')'),
                        OpenCaption, TMessageIcon::Error);
        return false;
    }
}

// Number errors are shown inside ReadProperties and do not fail this step. Only errors of opening
// or closing the properties reach the catch below.
bool TDatabaseSession::CheckStructure() {
    // A file without a properties row must not pass the version check on the version text
    // of the dictionary that was open before.
    versionText_.clear();
    try {
        data_.DatabaseInfo().Open();
        ReadProperties();
        data_.DatabaseInfo().Close();
        return true;
    } catch (const TDatabaseError &error) {
        Fail(QStringLiteral("Databáze nemá očekávanou strukturu!") + MessageBreak +
                 QStringLiteral(" (") + error.Message() + QLatin1Char(')'),
             OpenCaption);
        return false;
    }
}

// The comparison is exact, so "8.10" or " 8.1" fail, and so does the text cleared in
// CheckStructure.
bool TDatabaseSession::CheckVersion() {
    if (versionText_ == QLatin1String("8.0") || versionText_ == QLatin1String("8.1")) return true;
    Fail(QStringLiteral("Nesprávná verze databáze!"), QStringLiteral("Otevírání databáze"));
    return false;
}

// The cursors open first. Only a writable main connection rebuilds indexes and switches the
// journal mode. The workers' connections open last, always with the read-only URI, after any such
// rebuild.
bool TDatabaseSession::OpenTables() {
    try {
        data_.OpenTableCursors();
        TConnection &connection = data_.Connection();
        if (!connection.IsReadOnly()) {
            EnsureCollatorVersion(connection);
            AccentIndex::Ensure(connection);
            // Lookups on the workers' connections keep reading while this one writes.
            connection.Execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        data_.OpenWorkerConnections(BuildConnectionString(dataSource_, true));
        return true;
    } catch (const TDatabaseError &error) {
        Fail(QStringLiteral("Nastal problém s otevíráním tabulek!") + MessageBreak +
                 QStringLiteral(" (") + error.Message() + QLatin1Char(')'),
             OpenCaption);
        return false;
    }
}

// Closing the data makes IsDictionaryOpen false, which OpenDictionary reads as a failed open.
void TDatabaseSession::Fail(const QString &text, const QString &caption) {
    ui_.ShowMessage(text, caption, TMessageIcon::Error);
    data_.Close();
}

// aboutToClose is emitted while the connection still exists, so listeners can stop lookups first.
void TDatabaseSession::CloseDictionary() {
    if (!IsDictionaryOpen()) return;
    emit aboutToClose();
    data_.Close();
}

// Closing first means an open file never stays open under a changed path.
void TDatabaseSession::SetDataSource(const QString &path) {
    CloseDictionary();
    dataSource_ = path;
}

void TDatabaseSession::SetDictionaryConnected(bool on) {
    if (on) {
        ConnectDictionary();
    } else {
        CloseDictionary();
    }
}

// The name and path are saved before any change, so a failed open can restore them.
void TDatabaseSession::OpenDictionary(bool askUser) {
    CloseDictionary();
    const QString rememberedName = originalDatabaseName_;
    const QString rememberedPath = dataSource_;
    emit openStateChanged(false);

    if (askUser) {
        // A first start offers the bundled dictionary, where there is one.
        const QString picked =
            dataSource_.isEmpty()
                ? ui_.PickDictionaryFile(BundledDictionaryIn(programFolder_), programFolder_)
                : ui_.PickDictionaryFile(dataSource_, QString());
        // The suffix test is case-sensitive: "x.TVD" or an empty pick leaves the data source
        // unchanged.
        if (picked.endsWith(QLatin1String(".tvd"), Qt::CaseSensitive)) SetDataSource(picked);
    }

    // The check runs on the path in use, which may be the one just picked or the previous one.
    if (QFileInfo(dataSource_).isFile()) {
        ui_.ProcessEvents();
        // The busy hold lasts to the end of this block and covers the status texts and the
        // connection.
        const TBusyHold busy(ui_);
        ui_.SetStatusText(QStringLiteral("Otevírání databáze ") + dataSource_);
        ConnectDictionary();
        ui_.ProcessEvents();
        if (IsDictionaryOpen()) {
            ui_.SetStatusText(QStringLiteral("Úspěšně otevřeno ") + dataSource_);
            // The removal runs for language combination 1 only, on every successful open; once the
            // pair is gone it deletes nothing.
            if (languages_.LangCombination() == 1) RemoveKnownFaultyPair();
        } else {
            ui_.SetStatusText(QStringLiteral("Nesprávná databáze!"));
            // The restored path is only stored; it is not reopened.
            originalDatabaseName_ = rememberedName;
            SetDataSource(rememberedPath);
        }
    } else {
        ui_.SetStatusText(MissingDictionaryStatus(dataSource_));
    }

    if (askUser) {
        // newName_ changes only when the user was asked. After a failed pick, it takes the
        // restored name.
        newName_ = originalDatabaseName_;
        languages_.ApplyWindowTitle(languages_.ChangeTitle());
    }
    // openStateChanged(false) is emitted first and this reports the outcome, so listeners see both
    // edges.
    emit openStateChanged(IsDictionaryOpen());
    emit searchBoxFocusRequested();
}

// One faulty pair shipped in German–Czech dictionaries; only the pair goes, its terms stay.
void TDatabaseSession::RemoveKnownFaultyPair() {
    try {
        // The subquery finds the translation IDs whose two joined terms match exactly. Only
        // Translation rows are deleted; Term1 and Term2 keep their rows.
        TStatement &remove = data_.Connection().Prepare(QStringLiteral(
            "DELETE FROM Translation WHERE ID IN (SELECT Translation.ID FROM Translation "
            "INNER JOIN Term1 ON Translation.Term1 = Term1.ID "
            "INNER JOIN Term2 ON Translation.Term2 = Term2.ID "
            "WHERE Term1.Term = ?1 AND Term2.Term = ?2)"));
        remove.Bind(1, QStringLiteral("kommerzielles Service"));
        remove.Bind(2, QStringLiteral("majitel dat"));
        // On a read-only connection the statement throws TDatabaseError, which the catch below
        // ignores.
        remove.Run();
    } catch (const TDatabaseError &) {
        // A read-only file keeps the pair; nothing to tell the user.
    }
}
