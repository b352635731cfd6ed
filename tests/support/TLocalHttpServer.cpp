#include "tests/support/TLocalHttpServer.h"

#include <QTcpSocket>

TLocalHttpServer::TLocalHttpServer() {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several connections, so all pending ones are taken.
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
        }
    });
}

QUrl TLocalHttpServer::Url(const QString &path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

void TLocalHttpServer::Answer(QTcpSocket *socket) {
    // Only the request line and the end of the headers matter.
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    if (!request.contains("\r\n\r\n") || line.size() < 2) return;
    // Decoded so the path matches the keys given to Serve.
    const QString path = QUrl::fromPercentEncoding(line[1]);
    if (!bodies_.contains(path)) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const QByteArray &body = bodies_[path];
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
    // Content-Length still announces the whole body, so a cut shows up as a short read.
    socket->write(cuts_.contains(path) ? body.left(cuts_[path]) : body);
    socket->disconnectFromHost();
}
