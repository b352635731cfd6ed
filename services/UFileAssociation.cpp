#include "services/UFileAssociation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString MimeType = QStringLiteral("application/x-tolvan-dictionary");
const QString MimeIconName = QStringLiteral("application-x-tolvan-dictionary");
const QString ApplicationIconName = QStringLiteral("tolvan");

// One argument of a desktop entry's Exec key, always quoted: inside the quotes ", `, $ and
// \ take a backslash, and % is doubled so that it is no field code.
QString QuoteExecArgument(const QString &argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        if (c == u'%') quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

// The escapes of every string value of a desktop entry; readers undo them before the
// Exec quoting, so a backslash inside a quoted argument ends up written four times.
QString EscapeStringValue(QString value) {
    return value.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\r', QStringLiteral("\\r"));
}

QByteArray DesktopEntry(const QString &programPath) {
    const QString exec = EscapeStringValue(QuoteExecArgument(programPath)) + QStringLiteral(" %f");
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Tolvan\n"
               "Exec=%1\n"
               "Icon=%2\n"
               "Terminal=false\n"
               "MimeType=%3;\n"
               "Categories=Office;Dictionary;\n")
        .arg(exec, ApplicationIconName, MimeType)
        .toUtf8();
}

QByteArray MimePackage() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>Databáze aplikace Tolvan 8</comment>\n"
               "    <sub-class-of type=\"application/vnd.sqlite3\"/>\n"
               "    <icon name=\"%2\"/>\n"
               "    <glob pattern=\"*.tvd\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(MimeType, MimeIconName)
        .toUtf8();
}

QByteArray Png(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes `content` to `path` in one step unless the file holds it already; true when
// the file was written.
bool WriteIfChanged(const QString &path, const QByteArray &content) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return false;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return false;
    return file.commit();
}

// Runs a desktop cache tool on `folder` without waiting for it; a missing tool is no error.
void RunIfInstalled(const QString &tool, const QString &folder) {
    const QString executable = QStandardPaths::findExecutable(tool);
    if (executable.isEmpty()) return;
    QProcess process;
    process.setProgram(executable);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

}  // namespace

void WriteFileAssociation(const QString &programPath, const TFileAssociationIcons &icons) {
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataFolder.isEmpty()) return;
    const QDir data(dataFolder);
    const QString iconFolder = QStringLiteral("icons/hicolor/%1x%1/").arg(FileAssociationIconSize);

    const bool mimeWritten = WriteIfChanged(
        data.filePath(QStringLiteral("mime/packages/tolvan-dictionary.xml")), MimePackage());
    const bool desktopWritten = WriteIfChanged(
        data.filePath(QStringLiteral("applications/tolvan.desktop")), DesktopEntry(programPath));
    WriteIfChanged(
        data.filePath(iconFolder + QStringLiteral("apps/%1.png").arg(ApplicationIconName)),
        Png(icons.application));
    WriteIfChanged(data.filePath(iconFolder + QStringLiteral("mimetypes/%1.png").arg(MimeIconName)),
                   Png(icons.dictionaryFile));

    if (mimeWritten) RunIfInstalled(QStringLiteral("update-mime-database"), data.filePath("mime"));
    if (desktopWritten) {
        RunIfInstalled(QStringLiteral("update-desktop-database"),
                       data.filePath(QStringLiteral("applications")));
    }
}
