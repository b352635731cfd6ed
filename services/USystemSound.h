#pragma once
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

// The program's short notification sound (a word taken from the clipboard, saved settings),
// a chime of its own written to a temporary file and played by the first sound program that
// works (paplay, then aplay). Playing never waits: a sound still playing is not started
// again, and without a sound server or a player the sound is silently left out.
class TSystemSound : public QObject {
    Q_OBJECT
public:
    struct TPlayer {
        QString program;
        QStringList options;
    };

    explicit TSystemSound(QObject *parent = nullptr);
    ~TSystemSound() override;

    // Plays the sound through the application's player (see Application).
    static void Play();
    // One player for the whole program, so that one sound never overlaps another; it is
    // created with the first call and ends with the application object.
    static TSystemSound &Application();

    // Starts the sound unless it is playing.
    void Start();
    bool IsPlaying() const { return playing_; }
    // The programs tried in turn, each given its options and the sound file; the next is
    // tried when one cannot start or fails.
    void SetPlayers(QList<TPlayer> players) { players_ = std::move(players); }

    // The chime as a WAV file: 16-bit mono PCM.
    static QByteArray Wave();

signals:
    // Every Start, also one that finds the sound still playing.
    void requested();

private:
    bool PrepareFile();
    void StartNext();
    void Finished(int exitCode, QProcess::ExitStatus status);

    QList<TPlayer> players_;
    qsizetype nextPlayer_ = 0;
    bool playing_ = false;
    QProcess process_;
    QTemporaryFile file_;
};
