/*
 * Builds a signed release site and an installed program under one temporary folder for the update
 * tests. Publish writes each release file and a JSON control file listing its path, size, SHA-256
 * and mode, then signs the control file with the site's libsodium key. Put serves each file over
 * the local HTTP server and copies it into the site folder. Config points an update at either copy
 * with the matching public key, and CheckNow and InstallNow run the asynchronous calls until they
 * report.
 */
#include "tests/support/TUpdateSite.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/TestWait.h"

namespace {

void WriteFile(const QString &path, const QByteArray &bytes) {
    // Parent folders are made first, so nested paths such as help/index.html can be written. A
    // failed or short write fails the test.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
    }
}

QByteArray SignWith(const QByteArray &data, const QByteArray &secretKey) {
    // A detached signature is crypto_sign_BYTES long and kept apart from the data.
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(data.constData()),
                         size_t(data.size()),
                         reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return signature;
}

std::pair<QByteArray, QByteArray> KeyPair() {
    // A failure of sodium_init is reported, but key generation still follows.
    if (sodium_init() < 0) ADD_FAILURE() << "libsodium does not start";
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                        reinterpret_cast<unsigned char *>(secretKey.data()));
    return {publicKey, secretKey};
}

}  // namespace

TUpdateSite::TUpdateSite()
    : root(dir.filePath(QStringLiteral("app"))),
      siteFolder(dir.filePath(QStringLiteral("site"))),
      staging(dir.filePath(QStringLiteral("data/update"))),
      instances(dir.filePath(QStringLiteral("instances"))) {
    std::tie(publicKey_, secretKey_) = KeyPair();
    WriteFile(root + QStringLiteral("/releases/8.1.0.0/tolvan"), "old program");
    QFile::link(QStringLiteral("releases/8.1.0.0"), root + QStringLiteral("/current"));
    QDir().mkpath(siteFolder);
}

QByteArray TUpdateSite::ControlFile(const QString &version, const QList<TReleaseFile> &files,
                                    const QString &whatsNew) {
    QJsonArray entries;
    for (const TReleaseFile &file : files) {
        // Size and sha256 describe the bytes given here, so replacing a file afterwards with Put
        // makes them disagree with what is served.
        entries.append(QJsonObject{
            {QStringLiteral("path"), file.path},
            {QStringLiteral("size"), file.bytes.size()},
            {QStringLiteral("sha256"),
             QString::fromLatin1(
                 QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256).toHex())},
            {QStringLiteral("mode"), file.mode}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("product"), QStringLiteral("tolvan")},
                                     {QStringLiteral("version"), version},
                                     {QStringLiteral("whatsNew"), whatsNew},
                                     {QStringLiteral("files"), entries}})
        .toJson();
}

void TUpdateSite::Publish(const QString &version, const QList<TReleaseFile> &files,
                          const QString &whatsNew) {
    // Release files go up before the control file and its signature.
    for (const TReleaseFile &file : files) Put(version + QLatin1Char('/') + file.path, file.bytes);
    const QByteArray control = ControlFile(version, files, whatsNew);
    Put(QStringLiteral("update.json"), control);
    // The signature covers the exact control bytes. Replacing update.json alone with Put leaves
    // this signature in place, and it no longer matches.
    Put(QStringLiteral("update.json.sig"), Sign(control));
}

void TUpdateSite::Put(const QString &path, const QByteArray &bytes) {
    server.Serve(QStringLiteral("/site/") + path, bytes);
    // A hostile path is served, never written outside the site's folder.
    if (!path.contains(QLatin1String(".."))) WriteFile(siteFolder + QLatin1Char('/') + path, bytes);
}

QByteArray TUpdateSite::Sign(const QByteArray &data) const {
    return SignWith(data, secretKey_);
}

QByteArray TUpdateSite::SignWithAnotherKey(const QByteArray &data) {
    return SignWith(data, KeyPair().second);
}

TUpdateConfig TUpdateSite::Config(bool file) const {
    TUpdateConfig config;
    config.source = file ? QUrl::fromLocalFile(siteFolder + QLatin1Char('/'))
                         : server.Url(QStringLiteral("/site/"));
    config.layout = TUpdateLayout::ForProgramFolder(root + QStringLiteral("/releases/8.1.0.0"));
    config.stagingFolder = staging;
    config.publicKey = publicKey_;
    config.running = *TUpdateVersion::Parse(QStringLiteral("8.1.0.0"));
    config.loopbackHttp = true;
    config.instancesFolder = instances;
    return config;
}

QString TUpdateSite::CurrentTarget() const {
    return QFileInfo(root + QStringLiteral("/current")).symLinkTarget();
}

QStringList TUpdateSite::Releases() const {
    // Hidden entries are included and names are sorted, so a release folder whose name starts with
    // a dot also appears.
    return QDir(root + QStringLiteral("/releases"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QString TUpdateSite::ReleaseFile(const QString &version, const QString &path) const {
    return root + QStringLiteral("/releases/") + version + QLatin1Char('/') + path;
}

TUpdateCheck TUpdateSite::CheckNow(TWebUpdate &update) {
    std::optional<TUpdateCheck> result;
    // The callback fills the optional, and qWaitFor processes events until then. On a timeout an
    // empty check is returned.
    update.Check([&result](const TUpdateCheck &check) { result = check; });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, TestWaitMs)) {
        ADD_FAILURE() << "the check does not end";
        return {};
    }
    return *result;
}

QString TUpdateSite::InstallNow(TWebUpdate &update, const TUpdateManifest &manifest) {
    // The spy is attached before Install, so a signal emitted during the call is still caught. The
    // result is the first argument of the first emission.
    QSignalSpy finished(&update, &TWebUpdate::installFinished);
    update.Install(manifest);
    if (!finished.wait(TestWaitMs)) {
        ADD_FAILURE() << "the install does not end";
        return QStringLiteral("timeout");
    }
    return finished.at(0).at(0).toString();
}

QList<TReleaseFile> SmallRelease(const QByteArray &program) {
    return {{QStringLiteral("tolvan"), program, QStringLiteral("0755")},
            {QStringLiteral("help/index.html"), "<p>Nápověda</p>", QStringLiteral("0644")}};
}
