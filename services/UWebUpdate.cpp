/*
 * Drives the whole update. A check fetches the control file and then its signature, verifies and
 * parses them, and compares the version with the running one. An install downloads each listed
 * file into a private staging folder, then hands that folder to InstallRelease. Checks run as
 * TCheckRun children of this object. An install keeps its state in members and steps through the
 * files one at a time, with FetchNextFile starting each fetch and FileFetched checking the result.
 * Every install ends in EndInstall.
 */
#include "services/UWebUpdate.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QStandardPaths>
#include <QTimer>

#include "services/UInstanceCloser.h"
#include "services/UReleaseInstall.h"
#include "services/UUpdateFetch.h"
#include "services/UUpdateSignature.h"
#include "services/UUpdateSource.h"

namespace {

constexpr qint64 MaxControlFileSize = 1 << 20;

QString ControlFileName() {
    return QStringLiteral("update.json");
}

bool MakePrivateFolder(const QString &folder) {
    // mkpath also succeeds when the folder exists, so the chmod sets 0700 either way; only the
    // last folder of the path is changed.
    return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
}

// Fetches the control file and its signature, one after the other, into memory; owned by the
// update object, gone when done.
class TCheckRun : public QObject {
public:
    TCheckRun(QNetworkAccessManager &network, const TUpdateConfig &config, const QUrl &controlUrl,
              TWebUpdate::TCheckDone done, QObject *parent)
        : QObject(parent), config_(config), done_(std::move(done)) {
        control_.open(QIODevice::WriteOnly);
        signature_.open(QIODevice::WriteOnly);
        QUrl signatureUrl = controlUrl;
        // The signature lies beside the control file: ".../update.json" gives
        // ".../update.json.sig".
        signatureUrl.setPath(controlUrl.path() + QStringLiteral(".sig"));
        controlFetch_ = new TUpdateFetch(network, controlUrl, MaxControlFileSize, control_,
                                         config.loopbackHttp, this);
        signatureFetch_ = new TUpdateFetch(network, signatureUrl, UpdateSignatureSize, signature_,
                                           config.loopbackHttp, this);
        // The signature fetch starts only after the control file has arrived, so exactly one of
        // the two finished handlers reaches Done, and done runs once.
        connect(controlFetch_, &TUpdateFetch::finished, this, [this](const QString &error) {
            if (!error.isEmpty()) return Done({TUpdateCheck::TResult::Failed, {}, error});
            signatureFetch_->Start();
        });
        connect(signatureFetch_, &TUpdateFetch::finished, this, [this](const QString &error) {
            if (!error.isEmpty()) return Done({TUpdateCheck::TResult::Failed, {}, error});
            Done(Evaluate());
        });
        controlFetch_->Start();
    }

private:
    TUpdateCheck Evaluate() const {
        // The signature is checked over the exact buffered bytes before any of them is parsed as
        // JSON.
        if (!VerifyUpdateSignature(control_.data(), signature_.data(), config_.publicKey)) {
            return {TUpdateCheck::TResult::Refused,
                    {},
                    QStringLiteral("Podpis řídicího souboru aktualizace nesouhlasí.")};
        }
        auto parsed = ParseUpdateManifest(control_.data());
        if (auto *why = std::get_if<QString>(&parsed)) {
            return {TUpdateCheck::TResult::Refused, {}, *why};
        }
        TUpdateManifest &manifest = std::get<TUpdateManifest>(parsed);
        // The same or an older release, even when properly signed, is never offered again.
        if (manifest.version <= config_.running) {
            return {TUpdateCheck::TResult::NoUpdate, std::move(manifest), {}};
        }
        return {TUpdateCheck::TResult::Newer, std::move(manifest), {}};
    }

    void Done(const TUpdateCheck &check) {
        // The callback is moved into a local first, so nothing of this object is touched once done
        // runs.
        const auto done = std::move(done_);
        deleteLater();
        done(check);
    }

    // Refers to the owning TWebUpdate's config; the run is that object's child, so it is destroyed
    // with it.
    const TUpdateConfig &config_;
    TWebUpdate::TCheckDone done_;
    QBuffer control_;
    QBuffer signature_;
    TUpdateFetch *controlFetch_;
    TUpdateFetch *signatureFetch_;
};

}  // namespace

TUpdateConfig TUpdateConfig::ForThisProgram(const QString &settingsFile) {
    TUpdateConfig config;
    config.source = ReadUpdateSource(settingsFile);
    config.layout = TUpdateLayout::ForProgramFolder(QCoreApplication::applicationDirPath());
    config.stagingFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                           QStringLiteral("/update");
    config.publicKey = UpdatePublicKey();
    config.instancesFolder = TInstanceCloser::DefaultFolder();
    return config;
}

TWebUpdate::TWebUpdate(TUpdateConfig config, QObject *parent)
    : QObject(parent), config_(std::move(config)) {
    // The tests' server answers on 127.0.0.1 only, never through a proxy from the environment.
    if (config_.loopbackHttp) network_.setProxy(QNetworkProxy::NoProxy);
}

TWebUpdate::~TWebUpdate() = default;

QUrl TWebUpdate::ResolvedUrl(const QString &relativePath) const {
    QUrl base = config_.source;
    if (!base.path().endsWith(QLatin1Char('/'))) base.setPath(base.path() + QLatin1Char('/'));
    QUrl relative;
    relative.setPath(relativePath);
    return base.resolved(relative);
}

void TWebUpdate::Check(TCheckDone done) {
    // Early answers are posted to the event loop, so done never runs before Check returns, just as
    // with fetched outcomes.
    auto later = [this, &done](TUpdateCheck::TResult result, const QString &detail) {
        QTimer::singleShot(0, this, [done = std::move(done), result, detail] {
            done({result, {}, detail});
        });
    };
    if (config_.layout.IsManagedBySystem()) {
        return later(TUpdateCheck::TResult::ManagedBySystem, {});
    }
    if (!IsConfigured() || !IsAllowedUpdateUrl(config_.source, config_.loopbackHttp)) {
        return later(TUpdateCheck::TResult::Failed,
                     QStringLiteral("Adresa aktualizace není nastavena nebo není zabezpečená."));
    }
    new TCheckRun(network_, config_, ResolvedUrl(ControlFileName()), std::move(done), this);
}

void TWebUpdate::Install(const TUpdateManifest &manifest) {
    if (installing_) return;
    installing_ = true;
    installed_ = manifest;
    fileIndex_ = 0;
    // Install accepts any manifest, so the version and the layout are checked again here.
    if (manifest.version <= config_.running || config_.layout.IsManagedBySystem()) {
        QTimer::singleShot(
            0, this, [this] { EndInstall(QStringLiteral("Tuto verzi nelze nainstalovat.")); });
        return;
    }
    // The folder is emptied first, since every staged file is opened with NewOnly and a leftover
    // file would make that open fail.
    RemoveFolderTree(config_.stagingFolder);
    if (!MakePrivateFolder(config_.stagingFolder)) {
        QTimer::singleShot(0, this, [this] {
            EndInstall(QStringLiteral("Složku pro stahování %1 nelze vytvořit.")
                           .arg(config_.stagingFolder));
        });
        return;
    }
    FetchNextFile();
}

void TWebUpdate::FetchNextFile() {
    if (fileIndex_ == installed_.files.size()) {
        // Reaching the count means every file has passed FileFetched, so the release is installed
        // from the staging folder.
        EndInstall(InstallRelease(config_.layout, installed_, config_.stagingFolder));
        return;
    }
    const TUpdateFileEntry &entry = installed_.files[fileIndex_];
    const QString path = config_.stagingFolder + QLatin1Char('/') + entry.path;
    stagedFile_ = std::make_unique<QFile>(path);
    if (!MakePrivateFolder(QFileInfo(path).path()) ||
        !stagedFile_->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        QTimer::singleShot(0, this, [this, path] {
            EndInstall(QStringLiteral("Soubor %1 nelze uložit.").arg(path));
        });
        return;
    }
    emit fileStarted(entry.path, entry.size);
    fileFetch_ = std::make_unique<TUpdateFetch>(
        network_, ResolvedUrl(installed_.version.ToString() + QLatin1Char('/') + entry.path),
        entry.size, *stagedFile_, config_.loopbackHttp);
    connect(fileFetch_.get(), &TUpdateFetch::progress, this,
            [this, size = entry.size](qint64 received) { emit fileProgress(received, size); });
    connect(fileFetch_.get(), &TUpdateFetch::finished, this, &TWebUpdate::FileFetched);
    fileFetch_->Start();
}

void TWebUpdate::FileFetched(const QString &error) {
    const TUpdateFileEntry &entry = installed_.files[fileIndex_];
    QString why = error;
    // A fetch without error must still match the signed size and hash, and the file's buffered
    // bytes must reach the disk.
    if (why.isEmpty() && (fileFetch_->Received() != entry.size ||
                          fileFetch_->Sha256() != entry.sha256 || !stagedFile_->flush())) {
        why = QStringLiteral("Soubor %1 neodpovídá podepsanému seznamu.").arg(entry.path);
    }
    stagedFile_->close();
    // The fetch is still inside its own signal.
    fileFetch_.release()->deleteLater();
    if (!why.isEmpty()) return EndInstall(why);
    ++fileIndex_;
    FetchNextFile();
}

void TWebUpdate::EndInstall(const QString &error) {
    if (fileFetch_) fileFetch_.release()->deleteLater();
    stagedFile_.reset();
    // The staging folder is removed after success and after failure alike.
    RemoveFolderTree(config_.stagingFolder);
    // installing_ is cleared before the signal, so a handler of installFinished may start another
    // Install.
    installing_ = false;
    emit installFinished(error);
}
