/*
 * Renders a two-note chime into WAV bytes, writes it once to a temporary file and hands that file
 * to external player programs through one QProcess. Start marks the player busy, StartNext tries
 * the configured programs in order, and a failed start, crash or non-zero exit moves on to the
 * next one from the event loop; success or running out of programs clears playing_.
 */
#include "services/USystemSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include "services/UBellNotes.h"

namespace {

constexpr int SampleRate = 22050;

void AppendLittleEndian(QByteArray &bytes, quint32 value, int size) {
    // Low byte first: 22050 with size 4 appends 0x22 0x56 0x00 0x00.
    for (int i = 0; i < size; ++i) bytes.append(char((value >> (8 * i)) & 0xFF));
}

// Two soft bell notes a fifth apart, each struck and dying away.
QList<qint16> ChimeSamples() {
    constexpr TBellNote notes[] = {{880.0, 0.0, 0.16}, {1318.5, 0.07, 0.2}};
    return BellNotes(notes, SampleRate, 0.28);
}

// QPointer becomes null once the application object deletes the player, so Application then makes
// a new one.
QPointer<TSystemSound> applicationSound;

}  // namespace

TSystemSound::TSystemSound(QObject *parent)
    : QObject(parent),
      players_(
          {{QStringLiteral("paplay"), {}}, {QStringLiteral("aplay"), {QStringLiteral("-q")}}}) {
    // All three streams go to the null device, so a player neither reads the program's input nor
    // writes to its terminal.
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    connect(&process_, &QProcess::finished, this, &TSystemSound::Finished);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Out of start(): the next player starts after it has returned.
        if (error == QProcess::FailedToStart) {
            QTimer::singleShot(0, this, &TSystemSound::StartNext);
        }
    });
}

TSystemSound::~TSystemSound() {
    // Disconnecting first keeps the kill below from calling Finished and starting another player
    // on an object being destroyed.
    process_.disconnect(this);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(1000);
    }
}

void TSystemSound::Play() {
    Application().Start();
}

TSystemSound &TSystemSound::Application() {
    if (!applicationSound) applicationSound = new TSystemSound(QCoreApplication::instance());
    return *applicationSound;
}

void TSystemSound::Start() {
    emit requested();
    if (playing_ || !PrepareFile()) return;
    playing_ = true;
    nextPlayer_ = 0;
    StartNext();
}

bool TSystemSound::PrepareFile() {
    // The file is written once and kept open, so later sounds reuse it.
    if (file_.isOpen()) return true;
    file_.setFileTemplate(QDir::tempPath() + QStringLiteral("/tolvan-sound-XXXXXX.wav"));
    if (!file_.open()) return false;
    const QByteArray wave = Wave();
    if (file_.write(wave) != wave.size() || !file_.flush()) {
        // Removing and closing lets the next Start try a fresh file.
        file_.remove();
        file_.close();
        return false;
    }
    return true;
}

void TSystemSound::StartNext() {
    while (nextPlayer_ < players_.size()) {
        const TPlayer &player = players_[nextPlayer_++];
        const QString program = QStandardPaths::findExecutable(player.program);
        // A program found neither on PATH nor given as an absolute path is skipped without
        // starting a process.
        if (program.isEmpty() && !QDir::isAbsolutePath(player.program)) continue;
        process_.start(program.isEmpty() ? player.program : program,
                       player.options + QStringList{file_.fileName()});
        return;
    }
    playing_ = false;
}

void TSystemSound::Finished(int exitCode, QProcess::ExitStatus status) {
    if (status == QProcess::NormalExit && exitCode == 0) {
        playing_ = false;
        return;
    }
    QTimer::singleShot(0, this, &TSystemSound::StartNext);
}

QByteArray TSystemSound::Wave() {
    const QList<qint16> samples = ChimeSamples();
    // Two bytes per sample; 36 + dataSize is the RIFF size counted after its own field, so 1000
    // samples give 2036.
    const quint32 dataSize = quint32(samples.size() * 2);
    QByteArray wave("RIFF");
    AppendLittleEndian(wave, 36 + dataSize, 4);
    wave.append("WAVEfmt ");
    AppendLittleEndian(wave, 16, 4);
    AppendLittleEndian(wave, 1, 2);  // PCM
    AppendLittleEndian(wave, 1, 2);  // mono
    AppendLittleEndian(wave, SampleRate, 4);
    // Byte rate 44100 and block align 2 follow from one 16-bit channel.
    AppendLittleEndian(wave, SampleRate * 2, 4);
    AppendLittleEndian(wave, 2, 2);
    AppendLittleEndian(wave, 16, 2);
    wave.append("data");
    AppendLittleEndian(wave, dataSize, 4);
    // The quint16 cast keeps the two's complement bits: -1 is written as 0xFF 0xFF.
    for (const qint16 sample : samples) AppendLittleEndian(wave, quint16(sample), 2);
    return wave;
}
