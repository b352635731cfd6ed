/*
 * Starts outside programs and opens addresses through three replaceable functions; an empty one
 * falls back to a detached start, the desktop's URL handler or a PATH search.
 */
#include "services/UOutsidePrograms.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

TOutsidePrograms::TOutsidePrograms(const QString &programFolder, TStarter starter,
                                   TUrlOpener urlOpener, TExecutableFinder finder)
    : programFolder_(programFolder),
      starter_(starter ? std::move(starter)
                       : [](const QString &program,
                            const QStringList &
                                arguments) { return QProcess::startDetached(program, arguments); }),
      urlOpener_(urlOpener ? std::move(urlOpener) : &QDesktopServices::openUrl),
      finder_(finder ? std::move(finder)
                     : [](const QString &name) { return QStandardPaths::findExecutable(name); }) {}

bool TOutsidePrograms::OpenWithDesktop(const QString &fileOrAddress) const {
    if (fileOrAddress.isEmpty()) return false;
    // StrictMode makes a malformed address invalid, so it is treated as a file path.
    const QUrl address(fileOrAddress, QUrl::StrictMode);
    // A bare path, or a drive-letter-like scheme of one letter, is a file.
    const bool isAddress = address.isValid() && address.scheme().size() > 1;
    return urlOpener_(isAddress ? address
                                : QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath()));
}

bool TOutsidePrograms::RunOnScreenKeyboard() const {
    const QString program = finder_(QLatin1String(OnScreenKeyboard));
    return !program.isEmpty() && starter_(program, {});
}

bool TOutsidePrograms::RunControlProgram() const {
    const QFileInfo program(QDir(programFolder_).filePath(QLatin1String(ControlProgram)));
    // The control program must sit in programFolder_ itself as an executable regular file; the
    // PATH is not searched.
    return program.isFile() && program.isExecutable() && starter_(program.absoluteFilePath(), {});
}
