/*
 * Tests the speech synthesizer: voice names, the settings each utterance starts from, and the
 * queue that plays utterances and sample buffers in turn. The output handed to the synthesizer
 * records each Play into a TRecord that it shares with the test. While hold is on, Play keeps
 * running until the synthesizer's stop callback says stop, which lets a test catch a sound in the
 * middle of playing. The fixture logs the synthesized and played reports in order, marks any that
 * arrive on another thread, and keeps each reported duration by token.
 */
#include <gmock/gmock.h>

#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <condition_variable>
#include <mutex>

#include "services/USoundEffects.h"
#include "services/USpeechSynthesizer.h"
#include "services/USpeechVoices.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestWait.h"
#include "tests/support/Utf8.h"

using testing::ElementsAre;

namespace {

// Stands in for the sound device: records what it is given. While held, it plays until it is
// asked to stop, as a long sound would.
class TRecordingOutput : public TAudioOutput {
public:
    struct TPlay {
        // What Play was given, and whether a stop request ended it while held.
        qsizetype sampleCount;
        int sampleRate;
        bool cutShort;
    };
    // Shared with the test, since the synthesizer owns the output.
    struct TRecord {
        // Guards every field below. Play holds it while waiting, and the wait releases it.
        std::mutex mutex;
        std::condition_variable released;
        bool hold = false;
        bool playing = false;
        QList<TPlay> plays;

        void SetHold(bool on) {
            {
                const std::lock_guard lock(mutex);
                // Set under the lock, then waiters are woken so that a held Play sees the change.
                hold = on;
            }
            released.notify_all();
        }
        bool IsPlaying() {
            // Play runs on another thread, so readers take the lock and Plays returns a copy.
            const std::lock_guard lock(mutex);
            return playing;
        }
        QList<TPlay> Plays() {
            const std::lock_guard lock(mutex);
            return plays;
        }
    };

    explicit TRecordingOutput(std::shared_ptr<TRecord> record) : record_(std::move(record)) {}

    bool Play(std::span<const qint16> samples, int sampleRate,
              const std::function<bool()> &stopRequested) override {
        // Held for the whole call; wait_for releases the lock while it sleeps.
        std::unique_lock lock(record_->mutex);
        record_->playing = true;
        bool cutShort = false;
        // Asks as a device does between pieces of sound.
        while (record_->hold && !(cutShort = stopRequested())) {
            // Wakes at least every 5 ms, so a stop request is noticed even when nothing notifies.
            record_->released.wait_for(lock, std::chrono::milliseconds(5));
        }
        record_->plays.append({qsizetype(samples.size()), sampleRate, cutShort});
        record_->playing = false;
        // Always reports success, so any failure seen by a test comes from the synthesizer.
        return true;
    }

private:
    std::shared_ptr<TRecord> record_;
};

// A synthesizer with a recording output, and what its reports said, in order.
class SpeechSynthesizer : public testing::Test {
protected:
    SpeechSynthesizer() {
        // Connected without a context object, so the handler runs on whatever thread emits the
        // signal.
        QObject::connect(synthesizer.get(), &TSpeechSynthesizer::synthesized,
                         [this](int token, int durationMs) {
                             Note(QStringLiteral("synthesized %1").arg(token));
                             durations[token] = durationMs;
                         });
        QObject::connect(synthesizer.get(), &TSpeechSynthesizer::played,
                         [this](int token) { Note(QStringLiteral("played %1").arg(token)); });
    }

    TSynthesis Say(const QString &voice, const char *tagged, TVoiceSettings base = {}) {
        // Synthesizes directly and returns the result, without the queue or the recording output.
        return synthesizer->Synthesize(voice, ParseSpeechTags(U(tagged)), base);
    }
    int Speak(const char *tagged) {
        return synthesizer->Speak(QStringLiteral("cs"), ParseSpeechTags(U(tagged)), {});
    }
    bool WaitForPlayed(int token) {
        return QTest::qWaitFor(
            [&] { return reports.contains(QStringLiteral("played %1").arg(token)); }, TestWaitMs);
    }
    void Note(const QString &report) {
        reports << report;
        // A report from another thread adds this marker, which makes the ElementsAre checks on
        // reports fail.
        if (QThread::currentThread() != synthesizer->thread())
            reports << QStringLiteral("(thread)");
    }

    // Built before the synthesizer and destroyed after it, as are reports and durations, so the
    // handlers and the output never outlive what they use.
    std::shared_ptr<TRecordingOutput::TRecord> record =
        std::make_shared<TRecordingOutput::TRecord>();
    QStringList reports;
    QMap<int, int> durations;
    std::unique_ptr<TSpeechSynthesizer> synthesizer =
        std::make_unique<TSpeechSynthesizer>(std::make_unique<TRecordingOutput>(record));
};

}  // namespace

TEST(SpeechVoices, WindowsLanguagesHaveDebiansVoiceNames) {
    const std::pair<int, const char *> cases[] = {
        {1029, "cs"}, {1033, "en-us"}, {1031, "de"}, {1036, "fr"}, {1049, "ru"},
        {1034, "es"}, {1045, "pl"},    {1050, ""},   {0, ""},      {-1, ""},
    };
    for (const auto &[languageId, voice] : cases) {
        // A language without a voice, including 0 and -1, gives an empty name.
        EXPECT_EQ(SpeechVoiceFor(languageId), U(voice)) << languageId;
    }
}

TEST_F(SpeechSynthesizer, EveryLanguagesVoiceIsInstalledAndSpeaks) {
    ASSERT_TRUE(synthesizer->IsAvailable());
    // The voice data folder must contain phontab.
    EXPECT_TRUE(QFileInfo::exists(synthesizer->VoiceFolder() + QStringLiteral("/phontab")))
        << synthesizer->VoiceFolder().toStdString();
    const std::pair<int, const char *> words[] = {
        {1029, "dobrý den"},    {1033, "good morning"}, {1031, "guten Tag"},   {1036, "bonjour"},
        {1049, "здравствуйте"}, {1034, "buenos días"},  {1045, "dzień dobry"},
    };
    for (const auto &[languageId, word] : words) {
        const QString voice = SpeechVoiceFor(languageId);
        SCOPED_TRACE(voice.toStdString());
        EXPECT_TRUE(synthesizer->HasVoice(voice));
        const TSynthesis synthesis = Say(voice, word);
        ASSERT_GT(synthesis.sampleRate, 0);
        // More than a fifth of a second of sound.
        EXPECT_GT(synthesis.samples.size(), synthesis.sampleRate / 5);
        // A peak above 1000 rules out silence.
        EXPECT_GT(*std::max_element(synthesis.samples.cbegin(), synthesis.samples.cend()), 1000)
            << "silence";
    }
}

TEST_F(SpeechSynthesizer, VoicesAreKnownByTheNamesEspeakListsInAnyCase) {
    // Names are compared case-insensitively, and language names and group paths such as zlw/cs are
    // accepted.
    const std::pair<const char *, bool> cases[] = {
        {"cs", true},     {"EN-US", true},    {"Czech", true}, {"zlw/cs", true},
        {"fr-fr", false}, {"xx-none", false}, {"", false},
    };
    for (const auto &[voice, known] : cases) {
        EXPECT_EQ(synthesizer->HasVoice(U(voice)), known) << voice;
    }
}

TEST_F(SpeechSynthesizer, EveryUtteranceStartsFromItsFiguresBaseVoice) {
    struct Case {
        const char *voice;
        const char *tagged;
        TVoiceSettings base;
        int rate;
        int pitch;
        int range;
    };
    // In this order: espeak-ng would carry a setting over into the next utterance.
    const Case cases[] = {
        {"de", R"(\Pit=90\Guten Tag)", {}, 175, 90, 50},
        {"en-us", "Good morning", {}, 175, 50, 50},
        {"en-us", R"(\Chr="Monotone"\\Spd=90\Slowly)", {}, 90, 50, 0},
        {"en-us", "Good morning", {}, 175, 50, 50},
        {"cs", "Dobrý den", {120, 30}, 120, 30, 50},
        {"cs", "Dobrý den", {}, 175, 50, 50},
        {"cs", "Dobrý den", {20, 200}, 80, 100, 50},
        {"cs", R"(\Spd=300\Dobrý den)", {20, 200}, 300, 100, 50},
    };
    // A tag overrides the base for that utterance only. Base settings are kept within limits: {20,
    // 200} comes out as rate 80 and pitch 100. The Monotone character gives range 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tagged);
        const TSynthesis synthesis = Say(U(c.voice), c.tagged, c.base);
        EXPECT_FALSE(synthesis.samples.isEmpty());
        EXPECT_EQ(synthesis.rate, c.rate);
        EXPECT_EQ(synthesis.pitch, c.pitch);
        EXPECT_EQ(synthesis.range, c.range);
    }
}

TEST_F(SpeechSynthesizer, AMissingVoiceKeepsTheVoiceInUse) {
    // A voice says a text in about the same number of samples each time (synthesis depends a
    // little on what came before); Czech says these numbers much faster than English.
    const char *text = "čtyři sta třicet";
    const qsizetype czech = Say(QStringLiteral("cs"), text).samples.size();
    const qsizetype english = Say(QStringLiteral("en-us"), text).samples.size();
    // English must take more than a quarter more samples than Czech, so that the two voices can be
    // told apart by length.
    ASSERT_GT(english, czech * 5 / 4);

    // Makes Czech the voice in use.
    Say(QStringLiteral("cs"), "Ahoj");
    // An unknown voice and an empty name both keep Czech, whose count must match within 5%.
    EXPECT_NEAR(Say(QStringLiteral("xx-none"), text).samples.size(), czech, czech / 20);
    EXPECT_NEAR(Say(QString(), text).samples.size(), czech, czech / 20);
}

TEST_F(SpeechSynthesizer, SpeakPlaysInTurnAndReportsSynthesizedThenPlayed) {
    const TSynthesis expected = Say(QStringLiteral("cs"), "Dobrý den");
    const QList<qint16> effect = SoundEffectSamples(TSoundEffect::Appear, 22050);

    const int first = Speak("Dobrý den");
    // Queued between the two utterances; sample buffers make a Play but send no reports.
    synthesizer->PlaySamples(effect, 22050);
    // Tags and nothing to say: no sound, but the reports.
    const int second = Speak(R"(\Pit=80\ )");
    ASSERT_TRUE(WaitForPlayed(second));

    EXPECT_THAT(reports, ElementsAre(QStringLiteral("synthesized 1"), QStringLiteral("played 1"),
                                     QStringLiteral("synthesized 2"), QStringLiteral("played 2")));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    const QList<TRecordingOutput::TPlay> plays = record->Plays();
    // The second utterance makes no sound, so the two plays are the first utterance and the
    // effect.
    ASSERT_EQ(plays.size(), 2);
    EXPECT_NEAR(plays[0].sampleCount, expected.samples.size(), expected.samples.size() / 20);
    EXPECT_EQ(plays[0].sampleRate, expected.sampleRate);
    // The duration is samples * 1000 / rate in whole milliseconds; for example, 33075 samples at
    // 22050 Hz give 1500 ms.
    EXPECT_EQ(durations[first], plays[0].sampleCount * 1000 / plays[0].sampleRate);
    EXPECT_EQ(durations[second], 0);
    EXPECT_EQ(plays[1].sampleCount, effect.size());
    EXPECT_EQ(plays[1].sampleRate, 22050);
}

TEST_F(SpeechSynthesizer, StopCutsShortWhatPlaysAndDropsWhatIsQueued) {
    record->SetHold(true);
    const int playing = Speak("Dobrý den");
    // Speak queues the work, so the test waits until Play has really been entered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->IsPlaying(); }, TestWaitMs));
    const int queued = Speak("Na shledanou");
    synthesizer->PlaySamples(SoundEffectSamples(TSoundEffect::Vanish, 22050), 22050);
    // Cuts short the held utterance and drops the queued utterance and the effect.
    synthesizer->Stop();
    ASSERT_TRUE(WaitForPlayed(queued));

    EXPECT_THAT(reports, ElementsAre(QStringLiteral("synthesized 1"), QStringLiteral("played 1"),
                                     QStringLiteral("synthesized 2"), QStringLiteral("played 2")));
    EXPECT_EQ(playing, 1);
    EXPECT_EQ(queued, 2);
    EXPECT_GT(durations[playing], 0);
    // The dropped utterance still reports synthesized and played, but with a duration of 0.
    EXPECT_EQ(durations[queued], 0);
    QList<TRecordingOutput::TPlay> plays = record->Plays();
    // Only the cut-short play happened; the queued effect never reached the output.
    ASSERT_EQ(plays.size(), 1);
    EXPECT_TRUE(plays[0].cutShort);

    record->SetHold(false);
    // After the release, a new utterance plays to its end.
    const int later = Speak("Ahoj");
    ASSERT_TRUE(WaitForPlayed(later));
    EXPECT_GT(durations[later], 0);
    plays = record->Plays();
    ASSERT_EQ(plays.size(), 2);
    EXPECT_FALSE(plays[1].cutShort);
}

TEST_F(SpeechSynthesizer, DestructionCutsShortWhatPlays) {
    record->SetHold(true);
    Speak("Dobrý den");
    synthesizer->PlaySamples(SoundEffectSamples(TSoundEffect::Magic, 22050), 22050);
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->IsPlaying(); }, TestWaitMs));

    // Would wait forever for the held sound.
    synthesizer.reset();
    const QList<TRecordingOutput::TPlay> plays = record->Plays();
    ASSERT_EQ(plays.size(), 1);
    EXPECT_TRUE(plays[0].cutShort);
}
