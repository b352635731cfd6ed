#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "services/UWebUpdate.h"
#include "tests/support/TLocalHttpServer.h"

struct TReleaseFile {
    QString path;
    QByteArray bytes;
    QString mode = QStringLiteral("0644");
};

// A release site for the update's tests: a key pair of its own, a local HTTP server and the
// same files in a folder for file: URLs, and an installed program "8.1.0.0" whose root holds
// "releases/8.1.0.0" and "current" pointing to it.
class TUpdateSite {
public:
    TUpdateSite();

    // The control file of a release, unsigned.
    static QByteArray ControlFile(const QString &version, const QList<TReleaseFile> &files,
                                  const QString &whatsNew = QStringLiteral("Opravy chyb."));
    // Puts the release's files below "<version>/" and its control file, signed with the
    // site's key.
    void Publish(const QString &version, const QList<TReleaseFile> &files,
                 const QString &whatsNew = QStringLiteral("Opravy chyb."));
    // Replaces a published file (path relative to the site) on the server and in the folder.
    void Put(const QString &path, const QByteArray &bytes);
    QByteArray Sign(const QByteArray &data) const;
    // A signature by a key the program does not know.
    static QByteArray SignWithAnotherKey(const QByteArray &data);

    // Reads the site over HTTP from 127.0.0.1; file: reads the site's folder instead.
    TUpdateConfig Config(bool file = false) const;
    QString CurrentTarget() const;
    QStringList Releases() const;
    QString ReleaseFile(const QString &version, const QString &path) const;

    // Runs a check or an install to its end.
    static TUpdateCheck CheckNow(TWebUpdate &update);
    static QString InstallNow(TWebUpdate &update, const TUpdateManifest &manifest);

    TLocalHttpServer server;
    QTemporaryDir dir;
    QString root;
    QString siteFolder;
    QString staging;
    QString instances;

private:
    QByteArray publicKey_;
    QByteArray secretKey_;
};

// A small release: the program and one data file.
QList<TReleaseFile> SmallRelease(const QByteArray &program = "new program");
