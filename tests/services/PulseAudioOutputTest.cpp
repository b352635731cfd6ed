/*
 * Tests the PulseAudio output when no sound server can be reached: each test points PULSE_SERVER
 * at a socket path that does not exist and puts the old value back afterwards. Playing then
 * returns false, and a synthesizer built on that output still reports its utterance as played.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>

#include "services/UAudioOutput.h"
#include "services/USoundEffects.h"
#include "services/USpeechSynthesizer.h"
#include "tests/support/TestWait.h"

namespace {

// Points PulseAudio at a server that cannot exist, as on a machine without sound.
class PulseAudioOutput : public testing::Test {
protected:
    PulseAudioOutput()
        : oldServer_(qgetenv("PULSE_SERVER")),
          hadServer_(qEnvironmentVariableIsSet("PULSE_SERVER")) {
        // Set after the old value is saved, so the destructor can restore it or unset the
        // variable.
        qputenv("PULSE_SERVER", "unix:/nonexistent/tolvan");
    }
    ~PulseAudioOutput() override {
        if (hadServer_) {
            qputenv("PULSE_SERVER", oldServer_);
        } else {
            qunsetenv("PULSE_SERVER");
        }
    }

private:
    QByteArray oldServer_;
    bool hadServer_;
};

}  // namespace

TEST_F(PulseAudioOutput, WithoutASoundServerPlayingFails) {
    const QList<qint16> samples = SoundEffectSamples(TSoundEffect::Appear, 22050);
    TPulseAudioOutput output;
    EXPECT_FALSE(
        output.Play({samples.constData(), size_t(samples.size())}, 22050, [] { return false; }));
}

TEST_F(PulseAudioOutput, WithoutASoundServerSpeechStillEnds) {
    TSpeechSynthesizer synthesizer(std::make_unique<TPulseAudioOutput>());
    QSignalSpy played(&synthesizer, &TSpeechSynthesizer::played);
    const int token = synthesizer.Speak(QStringLiteral("cs"), {QStringLiteral("Ahoj")}, {});
    ASSERT_TRUE(played.wait(TestWaitMs));
    // The played report carries the token that Speak returned.
    EXPECT_EQ(played.first().first().toInt(), token);
}
