/*
 * Each instance makes a folder only its user may enter, listens there on a local socket named by
 * process id and serial, and emits closeRequested when a connection sends exactly the close line.
 * RequestOthersToClose connects to every other socket in the folder, writes that line and counts
 * the writes that finished within the wait.
 */
#include "services/UInstanceCloser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int RequestWaitMs = 500;
constexpr char CloseRequest[] = "close\n";

// Only a folder that is the user's own and nobody else's may carry the sockets.
bool MakePrivateFolder(const QString &folder) {
    if (!QDir().mkpath(folder)) return false;
    // lstat, not stat: a symbolic link in the folder's place fails the directory check instead of
    // being followed.
    struct stat status {};
    const QByteArray path = QFile::encodeName(folder);
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid()) {
        return false;
    }
    // Also tightens a folder that mkpath found already there with looser permissions.
    return ::chmod(path.constData(), 0700) == 0;
}

}  // namespace

TInstanceCloser::TInstanceCloser(const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder) {
    if (!MakePrivateFolder(folder_)) return;
    // One listener a process in the program; tests make several.
    static std::atomic<int> serial = 0;
    // Process 4321 gives <folder>/4321-0, and a second closer in it gives 4321-1.
    name_ = folder_ + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid()) +
            QLatin1Char('-') + QString::number(serial++);
    // A socket left by a crashed process with the same id.
    QLocalServer::removeServer(name_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // On failure the object stays without a listener, and IsListening reports false.
    if (!server_.listen(name_)) return;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { ReadRequest(socket); });
            ReadRequest(socket);
        }
    });
}

TInstanceCloser::~TInstanceCloser() {
    server_.close();
}

QString TInstanceCloser::DefaultFolder() {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    return runtime + QStringLiteral("/tolvan-") + QString::number(::getuid());
}

void TInstanceCloser::ReadRequest(QLocalSocket *socket) {
    if (!socket->canReadLine()) return;
    // A bounded read: a longer line is cut off and cannot equal the close request.
    const QByteArray line = socket->readLine(64);
    // Each connection carries one request; disconnecting fires the disconnected signal that
    // deletes the socket.
    socket->disconnectFromServer();
    if (line == CloseRequest) emit closeRequested();
}

int TInstanceCloser::RequestOthersToClose() const {
    int asked = 0;
    // QDir::System is what lists the socket files, which QDir counts as neither files nor folders.
    const QStringList names = QDir(folder_).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = folder_ + QLatin1Char('/') + name;
        if (path == name_) continue;
        QLocalSocket socket;
        socket.connectToServer(path);
        // Bounded waits without an event loop: an instance that hangs is left alone.
        if (!socket.waitForConnected(RequestWaitMs)) continue;
        socket.write(CloseRequest);
        if (socket.waitForBytesWritten(RequestWaitMs)) ++asked;
        socket.disconnectFromServer();
    }
    return asked;
}
