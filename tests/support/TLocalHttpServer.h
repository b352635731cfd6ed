#pragma once
#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

// A tiny HTTP/1.1 server on 127.0.0.1 for the update's tests: answers GET with the bytes
// stored for the path, 404 otherwise, and can break a response off in the middle.
class TLocalHttpServer : public QTcpServer {
public:
    TLocalHttpServer();

    QUrl Url(const QString &path) const;
    void Serve(const QString &path, const QByteArray &body) { bodies_[path] = body; }
    // The response announces the whole length but the connection closes after `bytes`.
    void CutAfter(const QString &path, qint64 bytes) { cuts_[path] = bytes; }

private:
    void Answer(class QTcpSocket *socket);

    QHash<QString, QByteArray> bodies_;
    QHash<QString, qint64> cuts_;
};
