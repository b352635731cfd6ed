/*
 * Tests the wave that TSystemSound generates and how it runs outside player programs. The fixture
 * writes small shell scripts into a temporary folder. Each script appends its own name to a shared
 * log when it starts, so Log() shows which players ran and in what order. A test passes the
 * players to SetPlayers and calls Start. It then waits in WaitUntilSilent until IsPlaying turns
 * false, and only then reads the log.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "services/USystemSound.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestWait.h"

namespace {

// Stand-ins for the sound programs, written as shell scripts into a temporary folder: each
// logs its start and then fails, ends, or plays until the test lets it end.
class SystemSound : public testing::Test {
protected:
    // Writes a script that first logs name and then runs body, and returns its full path for use
    // as a player. Owner read, write and execute permissions let the sound launch it directly.
    QString Script(const QString &name, const QString &body) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho " + name.toUtf8() + " >> " + LogPath().toUtf8() + "\n" +
                   body.toUtf8() + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString LogPath() const { return folder.filePath(QStringLiteral("log")); }
    // Gives one entry per started script. A missing log means nothing started yet and gives an
    // empty list.
    QStringList Log() const {
        QFile file(LogPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Returns false if the sound still plays after TestWaitMs; callers assert on this.
    bool WaitUntilSilent(TSystemSound &sound) {
        return QTest::qWaitFor([&] { return !sound.IsPlaying(); }, TestWaitMs);
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(SystemSound, TheSoundIsAShortMonoPcmWave) {
    const QByteArray wave = TSystemSound::Wave();
    // A canonical PCM wave header is 44 bytes. Offsets 20, 22 and 34 hold the format, channel
    // count and bits per sample, 24 holds the sample rate, and 40 holds the data length.
    ASSERT_GT(wave.size(), 44);
    EXPECT_EQ(wave.left(4), "RIFF");
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    const auto at16 = [&](int offset) {
        return qFromLittleEndian<quint16>(wave.constData() + offset);
    };
    const auto at32 = [&](int offset) {
        return qFromLittleEndian<quint32>(wave.constData() + offset);
    };
    EXPECT_EQ(at32(4), quint32(wave.size() - 8));
    EXPECT_EQ(at16(20), 1) << "PCM";
    EXPECT_EQ(at16(22), 1) << "mono";
    EXPECT_EQ(at16(34), 16) << "bits";
    EXPECT_EQ(wave.mid(36, 4), "data");
    const quint32 rate = at32(24), bytes = at32(40);
    EXPECT_EQ(bytes, quint32(wave.size() - 44));
    // Each 16-bit mono sample takes 2 bytes, so for example 8820 bytes at 44100 Hz last 0.1 s,
    // within the bounds below.
    const double seconds = double(bytes) / (2 * rate);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.5);
}

TEST_F(SystemSound, APlayerThatIsMissingOrFailsGivesWayToTheNext) {
    struct Case {
        const char *name;
        QList<TSystemSound::TPlayer> players;
        QStringList started;
    };
    const QString fails = Script(QStringLiteral("fails"), QStringLiteral("exit 1"));
    const QString plays = Script(QStringLiteral("plays"), QStringLiteral("exit 0"));
    const QString missing = folder.filePath(QStringLiteral("missing"));
    // A player name not found at all, or a path with no file, leaves no log entry. A failing
    // script logs itself before the next player is tried. When every player fails, Start simply
    // ends.
    const Case cases[] = {
        {"missing", {{QStringLiteral("no-such-sound-player"), {}}, {plays, {}}}, {"plays"}},
        {"not executable", {{missing, {}}, {plays, {}}}, {"plays"}},
        {"failing", {{fails, {}}, {plays, {}}}, {"fails", "plays"}},
        {"none works", {{fails, {}}, {missing, {}}}, {"fails"}},
        {"none at all", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty log, so only its own starts are counted.
        QFile::remove(LogPath());
        TSystemSound sound;
        sound.SetPlayers(c.players);
        sound.Start();
        ASSERT_TRUE(WaitUntilSilent(sound));
        EXPECT_EQ(Log(), c.started);
    }
}

TEST_F(SystemSound, ASoundStillPlayingIsNotStartedAgain) {
    // The script blocks reading this named pipe until the test writes a line, so it keeps playing
    // for as long as the test needs.
    const QString fifo = folder.filePath(QStringLiteral("end"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString plays = Script(QStringLiteral("plays"), QStringLiteral("read x < ") + fifo);
    TSystemSound sound;
    sound.SetPlayers({{plays, {}}});
    QSignalSpy requested(&sound, &TSystemSound::requested);

    sound.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Log().size() == 1; }, TestWaitMs));
    // Starts made while the sound plays still emit requested, three times in all. They launch no
    // second player, as the single log entry below shows.
    sound.Start();
    sound.Start();
    EXPECT_EQ(requested.size(), 3);

    QFile end(fifo);
    ASSERT_TRUE(end.open(QIODevice::WriteOnly));
    end.write("\n");
    end.close();
    ASSERT_TRUE(WaitUntilSilent(sound));
    EXPECT_EQ(Log(), QStringList{QStringLiteral("plays")});

    // Once the sound is silent, Start launches the player again and the log grows to two entries.
    sound.Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Log().size() == 2; }, TestWaitMs));
}
