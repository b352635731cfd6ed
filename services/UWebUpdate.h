#pragma once
#include <QByteArray>
#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

#include "services/UUpdateLayout.h"
#include "services/UUpdateManifest.h"
#include "services/UUpdateVersion.h"

class TUpdateFetch;

// What the update needs to know; tests fill it with their own key, server and folders.
struct TUpdateConfig {
    // The folder holding "update.json" and "update.json.sig"; release files lie below it in
    // "<version>/<path>". Empty: no source configured.
    QUrl source;
    TUpdateLayout layout;
    // Private to the user (0700); emptied before and after every download.
    QString stagingFolder;
    QByteArray publicKey;
    TUpdateVersion running = TUpdateVersion::Running();
    // Admits http://127.0.0.1, for the tests' local server only.
    bool loopbackHttp = false;
    // Where the running instances listen for the restart's request to close.
    QString instancesFolder;

    // The running program's: the source from [Update] Url of settingsFile, the layout of the
    // program's folder, the staging folder in the user's data folder, the built-in key.
    static TUpdateConfig ForThisProgram(const QString &settingsFile);
};

// The outcome of a check. Newer carries a manifest that is signed, valid and newer than the
// running program.
struct TUpdateCheck {
    enum class TResult { NoUpdate, Newer, Failed, Refused, ManagedBySystem };
    TResult result = TResult::Failed;
    TUpdateManifest manifest;
    QString detail;
};

// Checks for, downloads and installs signed releases. Nothing is parsed before its signature
// checks, nothing installed before every file matches the signed manifest. One install at a
// time; checks may overlap.
class TWebUpdate : public QObject {
    Q_OBJECT
public:
    explicit TWebUpdate(TUpdateConfig config, QObject *parent = nullptr);
    ~TWebUpdate() override;

    const TUpdateConfig &Config() const { return config_; }
    bool IsConfigured() const { return !config_.source.isEmpty(); }

    using TCheckDone = std::function<void(const TUpdateCheck &)>;
    // done runs once, from the event loop, unless this object is destroyed first.
    void Check(TCheckDone done);
    // Downloads the manifest's files, then installs them; ends with installFinished.
    void Install(const TUpdateManifest &manifest);
    bool IsInstalling() const { return installing_; }

signals:
    void fileStarted(const QString &path, qint64 size);
    void fileProgress(qint64 received, qint64 size);
    // Empty error: the release is installed and "current" names it.
    void installFinished(const QString &error);

private:
    QUrl ResolvedUrl(const QString &relativePath) const;
    void FetchNextFile();
    void FileFetched(const QString &error);
    void EndInstall(const QString &error);

    TUpdateConfig config_;
    QNetworkAccessManager network_;
    bool installing_ = false;
    TUpdateManifest installed_;
    int fileIndex_ = 0;
    std::unique_ptr<QFile> stagedFile_;
    std::unique_ptr<TUpdateFetch> fileFetch_;
};
