#pragma once
#include <QLocalServer>
#include <QObject>
#include <QString>

// Lets running instances of the program ask each other to close, for an update's restart.
// Every instance listens on a socket of its own in a folder private to the user; a request is
// one line "close". An instance that does not answer keeps running: nobody is ever killed.
class TInstanceCloser : public QObject {
    Q_OBJECT
public:
    // folder: where the instances' sockets live; by default one per user in the runtime folder.
    explicit TInstanceCloser(const QString &folder = DefaultFolder(), QObject *parent = nullptr);
    ~TInstanceCloser() override;

    static QString DefaultFolder();
    bool IsListening() const { return server_.isListening(); }
    // Asks every other instance to close; returns how many took the request.
    int RequestOthersToClose() const;

signals:
    void closeRequested();

private:
    void ReadRequest(class QLocalSocket *socket);

    QString folder_;
    QString name_;
    QLocalServer server_;
};
