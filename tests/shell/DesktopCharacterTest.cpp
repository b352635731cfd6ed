/*
 * Tests a desktop character agent: loading figures by name, running queued requests in turn and
 * reporting each by its id through requestComplete, stopping, unloading and choosing a speech
 * language. The fixture builds the character with a factory that hands out TCountingOutput
 * objects, so sound is counted instead of played. A QSignalSpy on requestComplete collects the
 * reports, and ExpectReported waits for them and compares their ids with the ids the calls
 * returned.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QTest>
#include <atomic>

#include "shell/UDesktopCharacter.h"
#include "widgets/UCharacterWindow.h"

using testing::ElementsAre;

namespace {

// Counts what would have been heard.
class TCountingOutput : public TAudioOutput {
public:
    // Holds a reference to the fixture's counter, so the counter must outlive every output the
    // factory creates.
    explicit TCountingOutput(std::atomic<int> &played) : played_(played) {}
    bool Play(std::span<const qint16> samples, int, const std::function<bool()> &) override {
        // Empty buffers are not counted, so played counts only calls that carried sound; the int
        // and the callback are ignored and true is returned whatever comes in.
        if (!samples.empty()) ++played_;
        return true;
    }

private:
    std::atomic<int> &played_;
};

class DesktopCharacter : public testing::Test {
protected:
    // The factory lambda captures this and reads played, which is already initialised because it
    // is declared before character; the spy is built after character, the object it observes.
    DesktopCharacter()
        : character([this] { return std::make_unique<TCountingOutput>(played); }),
          reports(&character, &TCharacterAgent::requestComplete) {}

    TCharacterWindow *Window() { return character.Window(); }
    // Waits for the reports of the requests, in the order given.
    void ExpectReported(const QList<int> &requests) {
        // Waits up to 20 seconds for at least as many reports as ids; extra reports then fail the
        // comparison below, not the wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return reports.size() >= requests.size(); }, 20000));
        QList<int> reported;
        // The first argument of each requestComplete report is the request id.
        for (const QList<QVariant> &report : reports) reported << report.at(0).toInt();
        EXPECT_EQ(reported, requests);
    }

    // Declared before character, so it is destroyed after it and the outputs' references stay
    // valid throughout.
    std::atomic<int> played = 0;
    TDesktopCharacter character;
    QSignalSpy reports;
};

TEST_F(DesktopCharacter, OnlyOurFiguresCanBeLoadedAndNothingIsAskedOfAnUnloadedOne) {
    // An unknown name fails and leaves nothing loaded; requests to an unloaded character return 0
    // instead of an id.
    EXPECT_FALSE(character.Load(QStringLiteral("Clippy")));
    EXPECT_FALSE(character.IsLoaded());
    EXPECT_EQ(character.Show(), 0);
    EXPECT_EQ(character.Speak(QStringLiteral("house")), 0);
    for (const char *name : {"Genie", "Merlin", "Peedy", "Claude", "Robby"}) {
        ASSERT_TRUE(character.Load(QLatin1String(name))) << name;
        EXPECT_EQ(character.Name(), QLatin1String(name));
    }
    // The short wait lets any queued report arrive before checking that loading itself reported
    // nothing.
    QTest::qWait(10);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(DesktopCharacter, RequestsRunInTurnAndTheBalloonShowsTheTextWithoutTags) {
    ASSERT_TRUE(character.Load(QStringLiteral("Genie")));
    // An empty optional means the language was accepted with no message.
    ASSERT_FALSE(character.SetLanguage(1031).has_value());
    const int show = character.Show();
    const int gesture = character.GestureAt(QPoint(300, 300));
    // The backslash tags are stripped from the balloon text, leaving "Haus".
    const int speak = character.Speak(QStringLiteral("\\Pit=70\\Haus"));
    // Right after Show the window is either already visible or still acting.
    EXPECT_TRUE(Window()->isVisible() || Window()->IsActing());
    ExpectReported({show, gesture, speak});
    EXPECT_EQ(Window()->BalloonText(), QStringLiteral("Haus"));
    EXPECT_GE(played.load(), 2) << "the entrance's sound and the word";

    const int hide = character.Hide(false);
    ExpectReported({show, gesture, speak, hide});
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(DesktopCharacter, StopAllEndsEveryRequestAndTheNextOnesRun) {
    ASSERT_TRUE(character.Load(QStringLiteral("Claude")));
    const int show = character.Show();
    const int magic = character.Play(QStringLiteral("DoMagic2"));
    // StopAll ends both pending requests, but their reports are delivered later from the event
    // loop.
    character.StopAll();
    EXPECT_TRUE(reports.isEmpty()) << "reported from the event loop, not from inside StopAll";
    const int hide = character.Hide(true);
    // A request queued after StopAll still runs and reports after the stopped ones.
    ExpectReported({show, magic, hide});
}

TEST_F(DesktopCharacter, AnUnloadedCharacterReportsNothingOfWhatWasQueued) {
    ASSERT_TRUE(character.Load(QStringLiteral("Peedy")));
    character.Show();
    character.Speak(QStringLiteral("parrot"));
    // Unloading drops the queued requests without reporting them; the 50 ms wait gives any late
    // report time to show up.
    character.Unload();
    EXPECT_FALSE(character.IsLoaded());
    QTest::qWait(50);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(DesktopCharacter, ALanguageWithoutAVoiceSaysWhyAndKeepsTheVoice) {
    ASSERT_TRUE(character.Load(QStringLiteral("Robby")));
    for (const int language : {1029, 1033, 1031, 1036, 1049, 1034, 1045}) {
        EXPECT_EQ(character.SetLanguage(language), std::nullopt) << language;
    }
    // A language with no voice returns a message naming its number, while the voice folder stays
    // set, so a later Speak still completes.
    const std::optional<QString> unknown = character.SetLanguage(1041);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_THAT(unknown->toStdString(), testing::HasSubstr("1041"));
    EXPECT_FALSE(character.VoiceFolder().isEmpty());
    const int speak = character.Speak(QStringLiteral("dom"));
    ExpectReported({speak});
}

}  // namespace
