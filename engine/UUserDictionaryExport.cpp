#include "engine/UUserDictionaryExport.h"

#include <unistd.h>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "engine/UBusyHold.h"
#include "engine/UFileError.h"
#include "engine/UPairTexts.h"
#include "engine/UUserDictionaryFile.h"
#include "engine/UWholeWrite.h"

namespace {

const QString Mark = QStringLiteral(">> ");

QString ExportSql(TExportSort sort) {
    // A pair whose term row is missing has no text to write and is left out.
    return QStringLiteral(
               "SELECT Reference, Text1, Text2, Comment, Article1, Article2, Key1, Key2, "
               "Profession FROM (SELECT T.ID, T.Reference, %1 AS Text1, %2 AS Text2, "
               "T.Comment, T.Article1, T.Article2, T.Key1, T.Key2, T.Profession "
               "FROM Translation AS T WHERE T.Profession = 0) "
               "WHERE Text1 IS NOT NULL AND Text2 IS NOT NULL ORDER BY %3")
        .arg(QLatin1String(PairTexts::Text1Sql), QLatin1String(PairTexts::Text2Sql),
             UserDictionaryOrderSql(sort));
}

TUserDictionaryRow ExportedRow(const TStatement &select) {
    const auto reference = static_cast<TReference>(select.Int(0));
    TUserDictionaryRow row;
    row.SetCell(TUserColumn::Lang1,
                (reference == TReference::Lang2 ? Mark : QString()) + select.Text(1));
    row.SetCell(TUserColumn::Lang2,
                (reference == TReference::Lang1 ? Mark : QString()) + select.Text(2));
    row.SetCell(TUserColumn::Comment, select.Text(3));
    row.SetCell(TUserColumn::Article1, select.Text(4));
    row.SetCell(TUserColumn::Article2, select.Text(5));
    row.SetCell(TUserColumn::Key1, select.Text(6));
    row.SetCell(TUserColumn::Key2, select.Text(7));
    row.SetCell(TUserColumn::Field, QString::number(select.Int(8)));
    return row;
}

class TEncodedWriter {
public:
    TEncodedWriter(const QString &path, TTextEncoding encoding)
        : file_(path), path_(QFileInfo(path).absoluteFilePath()), encoding_(encoding) {
        // A folder that takes no new files may still let the old file be overwritten.
        file_.setDirectWriteFallback(true);
        // Unbuffered: every write reaches the system at once, so its error is the one
        // commit() checks. Qt's own buffer would meet a full disk only in the final flush,
        // whose error commit() does not see.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            throw TFileError(QStringLiteral("Soubor %1 nelze vytvořit.\n\n\r (%2)")
                                 .arg(path_, file_.errorString()));
        }
    }

    void WriteLine(const QString &line) {
        if (!first_) pending_ += QStringLiteral("\r\n");
        first_ = false;
        pending_ += line;
        // Whole lines only, so no surrogate pair is split between two encodings.
        if (pending_.size() >= 1 << 16) Flush();
    }

    void Commit() {
        Flush();
        // A file system that reserves space late (network, quotas) reports it here.
        if (::fsync(file_.handle()) != 0) Fail(QString::fromLocal8Bit(std::strerror(errno)));
        if (!file_.commit()) Fail();
    }

private:
    void Flush() {
        const QByteArray bytes = EncodeText(pending_, encoding_);
        pending_.clear();
        if (!WriteWhole(file_, bytes)) Fail();
    }

    [[noreturn]] void Fail(const QString &reason) {
        file_.cancelWriting();
        throw TFileError(
            QStringLiteral("Zápis do souboru %1 se nezdařil!\n\n\r (%2)").arg(path_, reason));
    }
    [[noreturn]] void Fail() { Fail(file_.errorString()); }

    QSaveFile file_;
    QString path_;
    TTextEncoding encoding_;
    QString pending_;
    bool first_ = true;
};

}  // namespace

int WriteUserDictionaryFile(TConnection &connection, const QString &path, TTextEncoding encoding,
                            TExportSort sort) {
    TEncodedWriter writer(path, encoding);
    // Its own statement, finalised on the way out even when a write fails.
    TStatement select(connection.Handle(), ExportSql(sort));
    int lines = 0;
    while (select.Step()) {
        writer.WriteLine(UserDictionaryLine(ExportedRow(select)));
        ++lines;
    }
    writer.Commit();
    return lines;
}

bool ExportUserDictionary(TConnection &connection, TUserInterface &ui, const QString &path,
                          TTextEncoding encoding, TExportSort sort) {
    const QString caption = QStringLiteral("Export");
    ui.ProcessEvents();
    try {
        const TBusyHold busy(ui);
        WriteUserDictionaryFile(connection, path, encoding, sort);
    } catch (const TFileError &error) {
        ui.ShowMessage(error.Message(), caption, TMessageIcon::Error);
        return false;
    } catch (const TDatabaseError &error) {
        ui.ShowMessage(error.Message(), caption, TMessageIcon::Error);
        return false;
    }
    ui.ShowMessage(QStringLiteral("Ukončen export uživatelského slovníku"), caption,
                   TMessageIcon::Information);
    return true;
}
