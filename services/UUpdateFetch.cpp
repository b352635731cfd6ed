/*
 * Downloads one URL into a caller's device while counting and hashing every byte, and turns the
 * reply's outcome into one finished signal. Start checks the URL and sends a GET. Each readyRead
 * chunk goes through ReadAvailable, which writes it and enforces the size limit, and the reply's
 * finished signal goes to ReplyFinished, which drains the last bytes and judges the status and
 * final URL. Every outcome passes through Finish, whose done_ flag lets finished fire once, while
 * Abort detaches the reply so that no late signal reaches this object.
 */
#include "services/UUpdateFetch.h"

#include <QNetworkRequest>
#include <QTimer>

#include "services/UUpdateSource.h"

namespace {

constexpr int TransferTimeoutMs = 30000;

QString ConnectionError() {
    return QStringLiteral("Server pro update není dostupný.");
}

}  // namespace

TUpdateFetch::TUpdateFetch(QNetworkAccessManager &network, const QUrl &url, qint64 maxSize,
                           QIODevice &sink, bool loopbackHttp, QObject *parent)
    : QObject(parent),
      network_(network),
      url_(url),
      maxSize_(maxSize),
      sink_(sink),
      loopbackHttp_(loopbackHttp) {}

TUpdateFetch::~TUpdateFetch() {
    Abort();
}

void TUpdateFetch::Start() {
    if (!IsAllowedUpdateUrl(url_, loopbackHttp_)) {
        // Reported later, like every other outcome, so callers see one order of events.
        QTimer::singleShot(
            0, this, [this] { Finish(QStringLiteral("Adresa aktualizace není zabezpečená.")); });
        return;
    }
    QNetworkRequest request(url_);
    request.setTransferTimeout(TransferTimeoutMs);
    // NoLessSafeRedirectPolicy follows redirects but never from HTTPS down to HTTP; the final URL
    // is checked once more in ReplyFinished.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &TUpdateFetch::ReadAvailable);
    connect(reply_, &QNetworkReply::finished, this, &TUpdateFetch::ReplyFinished);
}

void TUpdateFetch::Abort() {
    if (!reply_) return;
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    // Disconnecting comes before abort because abort makes the reply emit finished, which would
    // otherwise reenter ReplyFinished.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void TUpdateFetch::ReadAvailable() {
    if (!reply_ || !error_.isEmpty()) return;
    const QByteArray chunk = reply_->readAll();
    received_ += chunk.size();
    // The count is checked before writing, so with maxSize 64 a 65-byte body never has its last
    // chunk hashed or written to the sink.
    if (received_ > maxSize_) {
        error_ = QStringLiteral("Stahovaný soubor je delší, než má být.");
        Abort();
        Finish(error_);
        return;
    }
    hash_.addData(chunk);
    if (sink_.write(chunk) != chunk.size()) {
        error_ = QStringLiteral("Stažený soubor nelze uložit.");
        Abort();
        Finish(error_);
        return;
    }
    emit progress(received_);
}

void TUpdateFetch::ReplyFinished() {
    if (!reply_) return;
    ReadAvailable();
    // done_ is already set when ReadAvailable has just refused the final chunk, and that error has
    // been reported.
    if (done_) return;
    QNetworkReply *reply = reply_;
    QString error;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError) {
        error = ConnectionError();
    } else if (status.isValid() && status.toInt() != 200) {
        error = ConnectionError();
    } else if (!IsAllowedUpdateUrl(reply->url(), loopbackHttp_)) {
        // The redirect policy keeps HTTPS; this also holds for the file: scheme.
        error = QStringLiteral("Adresa aktualizace není zabezpečená.");
    }
    reply_ = nullptr;
    reply->deleteLater();
    Finish(error);
}

void TUpdateFetch::Finish(const QString &error) {
    if (done_) return;
    done_ = true;
    emit finished(error);
}
