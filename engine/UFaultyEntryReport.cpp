/*
 * Builds and appends one line per faulty-entry report. ErrorReportLine flattens a TErrorReport
 * into tab-separated text, ErrorReportPath gives the default file, and WriteErrorReport encodes
 * that line and appends it. Failures to open or write are shown through the user interface with
 * the full path and the system's reason, and the caller gets no result.
 */
#include "engine/UFaultyEntryReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringConverter>
#include <QStringList>

#include "engine/UWholeWrite.h"

namespace {

// An unchanged field comes out empty, so the line shows only the values the user edited.
QString IfChanged(const QString &changed, const QString &loaded) {
    return changed == loaded ? QString() : changed;
}

// The message is the sentence, a blank line, then the reason in parentheses.
void TellFailure(TUserInterface &ui, const QString &sentence, const QString &reason) {
    ui.ShowMessage(sentence + QStringLiteral("\n\n\r (") + reason + QLatin1Char(')'),
                   QStringLiteral("Evidence chybného výrazu"), TMessageIcon::Error);
}

}  // namespace

QString ErrorReportLine(const TErrorReport &report) {
    const TReportedEntry &loaded = report.loaded;
    const TReportedEntry &changed = report.changed;
    // Day and month are unpadded and the year is zero-padded to four digits, so day 5, month 3,
    // year 987 gives "5.3.0987".
    const QStringList fields = {
        report.lang1Title,
        QStringLiteral("%1.%2.%3")
            .arg(report.date.day())
            .arg(report.date.month())
            .arg(report.date.year(), 4, 10, QLatin1Char('0')),
        QString::number(report.field),
        loaded.lang1,
        loaded.article1,
        loaded.lang2,
        loaded.article2,
        loaded.comment,
        IfChanged(changed.lang1, loaded.lang1),
        IfChanged(changed.article1, loaded.article1),
        IfChanged(changed.lang2, loaded.lang2),
        IfChanged(changed.article2, loaded.article2),
        IfChanged(changed.comment, loaded.comment),
        report.description,
    };
    // CR LF ends every line, so appended reports stay one per line.
    return fields.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
}

QString ErrorReportPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("chyby.txt"));
}

void WriteErrorReport(const TErrorReport &report, TUserInterface &ui, const QString &path) {
    // The absolute path lets messages name the full file and lets mkpath create the right folder.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    QDir().mkpath(QFileInfo(fullPath).absolutePath());
    QFile file(fullPath);
    // Unbuffered, so a write that does not fit fails here with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        TellFailure(ui, QStringLiteral("Vyskytl se problém s otevřením souboru %1.").arg(fullPath),
                    file.errorString());
        return;
    }
    // The size before writing is where the file is cut back if the write fails.
    const qint64 sizeBefore = file.size();
    // Default encoder flags write no byte-order mark, so each appended line holds only its code
    // units.
    QStringEncoder toUtf16(QStringEncoder::Utf16LE);
    const QByteArray bytes = toUtf16(ErrorReportLine(report));
    if (!WriteWhole(file, bytes)) {
        const QString reason = file.errorString();
        // A half line would shift every later line by a byte; the file keeps its whole lines.
        file.resize(sizeBefore);
        TellFailure(ui, QStringLiteral("Zápis do souboru %1 se nezdařil!").arg(fullPath), reason);
    }
}
