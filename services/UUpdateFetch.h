#pragma once
#include <QCryptographicHash>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

// One download of an update: streams the body of an HTTPS or file: URL into a sink while
// counting and hashing it, and stops as soon as it grows past its limit. Redirects may only
// keep or raise the security of the connection. finished comes exactly once, after Start,
// also when the URL is refused.
class TUpdateFetch : public QObject {
    Q_OBJECT
public:
    // sink: open for writing, owned by the caller, outlives the fetch.
    TUpdateFetch(QNetworkAccessManager &network, const QUrl &url, qint64 maxSize, QIODevice &sink,
                 bool loopbackHttp, QObject *parent = nullptr);
    ~TUpdateFetch() override;

    void Start();
    qint64 Received() const { return received_; }
    QByteArray Sha256() const { return hash_.result(); }

signals:
    void progress(qint64 received);
    // Empty error: the whole body arrived within the limit.
    void finished(const QString &error);

private:
    void Abort();
    void ReadAvailable();
    void ReplyFinished();
    void Finish(const QString &error);

    QNetworkAccessManager &network_;
    QUrl url_;
    qint64 maxSize_;
    QIODevice &sink_;
    bool loopbackHttp_;
    QPointer<QNetworkReply> reply_;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    qint64 received_ = 0;
    QString error_;
    bool done_ = false;
};
