/*
 * Tests how the speech controller drives its character: switching on and off, choosing a figure,
 * and pronouncing a node of the term tree. The fixture installs a TRecordingAgent that records
 * each request as a line of text, so tests compare the sequence of calls the controller sent.
 * StartWith stores settings in the profile, opens the window, looks up "house" and expands it;
 * SwitchOn and Pronounce clear the record first, so only the step under test remains. Refused
 * figures, missing voices and held requests are set up through the agent's own fields.
 */
#include <gmock/gmock.h>

#include <QTest>

#include "engine/ULookup.h"
#include "tests/shell/TFormFixture.h"
#include "tests/shell/TRecordingAgent.h"
#include "tests/support/Utf8.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A main window over the small English–Czech dictionary whose speech character only records
// what it is asked.
class Speech : public TFormFixture {
protected:
    Speech() {
        // The window takes ownership of the agent; the raw pointer lets tests read and steer it
        // while the window lives.
        characterAgent = [this] {
            auto agent = std::make_unique<TRecordingAgent>();
            this->agent = agent.get();
            return agent;
        };
    }
    // Opens the window with these speech settings, looks up "house" and shows its translations.
    void StartWith(std::initializer_list<std::pair<const char *, const char *>> settings = {}) {
        // Written before the window exists so that it loads them at start.
        for (const auto &[key, value] : settings) {
            StoreSetting(QStringLiteral("MyProfile"), QLatin1String(key), QLatin1String(value));
        }
        StartOpen();
        window->SearchController().StartSearch(QStringLiteral("house"));
        WaitForSearch();
        // Expanding gives the translation "dům" a row of its own for pronouncing and measuring.
        Terms().expand(TermNode(QStringLiteral("house")));
    }
    TSpeechController &Controller() { return window->Speech(); }
    void SwitchOn() {
        // Clears the calls made by the character's arrival, leaving the record for the next step.
        Command("ActivateAgent").trigger();
        agent->calls.clear();
    }
    // Focuses the node and has it pronounced, as a click that no double click follows does.
    QStringList Pronounce(const QString &nodeText) {
        agent->calls.clear();
        Terms().setCurrentIndex(TermNode(nodeText));
        Controller().PronounceNode(Terms());
        return agent->calls;
    }
    QStringList CheckedCharacters() {
        // The names of checked character commands in their listed order; empty when none is
        // checked.
        QStringList checked;
        for (QAction *command : window->Commands().CharacterCommands()) {
            if (command->isChecked()) checked << command->text();
        }
        return checked;
    }
    // Where the character stands and points for the node: its right edge at the text.
    QStringList PlacementAt(QPoint place) {
        // The figure moves left by its width so its right edge meets the text, then points 2 px to
        // the right; at (300,120) this gives MoveTo 300−FigureWidth,120 and GestureAt 302,120.
        return {QStringLiteral("MoveTo %1,%2")
                    .arg(place.x() - TRecordingAgent::FigureWidth)
                    .arg(place.y()),
                QStringLiteral("GestureAt %1,%2").arg(place.x() + 2).arg(place.y())};
    }

    // Stays null while no agent has been made, and for good when a test's factory returns none.
    TRecordingAgent *agent = nullptr;
};

TEST_F(Speech, SwitchingOnAndOffAsksTheCharacterInOrderAndTheCheckMarkFollows) {
    StartWith({{"CharacterName", "Merlin"}, {"ShowBalloon", "0"}});
    QAction &activate = Command("ActivateAgent");
    EXPECT_TRUE(activate.isEnabled());
    EXPECT_FALSE(activate.isChecked()) << "every run starts with pronunciation off";

    agent->calls.clear();
    activate.trigger();
    // On arrival the figure is first moved beside the frame's top-left corner; the stored
    // ShowBalloon of 0 turns the balloon off before the stored figure loads.
    const QPoint corner = window->frameGeometry().topLeft();
    EXPECT_THAT(agent->calls, ElementsAre(QStringLiteral("MoveTo %1,%2")
                                              .arg(corner.x() - TRecordingAgent::FigureWidth)
                                              .arg(corner.y()),
                                          "Balloon off", "SoundEffects on", "BalloonFont Candara",
                                          "Load Merlin", "Show"));
    EXPECT_TRUE(activate.isChecked());
    EXPECT_TRUE(Controller().IsSpeechActive());

    agent->calls.clear();
    activate.trigger();
    // Leaving is always stop, hide and unload, in this order.
    EXPECT_THAT(agent->calls, ElementsAre("StopAll", "Hide", "Unload"));
    EXPECT_FALSE(activate.isChecked());
    EXPECT_FALSE(Controller().IsSpeechActive());
}

TEST_F(Speech, ClaudeLeavesByMagicWithoutHisLeavingAnimation) {
    StartWith({{"CharacterName", "Claude"}});
    SwitchOn();
    Controller().SetSpeechActive(false);
    // For this figure a magic animation and a fast hide replace the usual hide.
    EXPECT_THAT(agent->calls, ElementsAre("StopAll", "Play DoMagic2", "HideFast", "Unload"));
}

TEST_F(Speech, AFigureThatCannotComeLeavesTheCommandUncheckedWithoutAMessage) {
    TMessageBoxAnswerer boxes({});
    StartWith({{"CharacterName", "Peedy"}});
    // Set after StartWith, because the agent exists only once the window has made it.
    agent->missingFigures << QStringLiteral("Peedy");
    Command("ActivateAgent").trigger();
    // Leaves time for the answerer's 10 ms polls to act on any box.
    QTest::qWait(20);
    EXPECT_FALSE(Command("ActivateAgent").isChecked());
    EXPECT_FALSE(Controller().IsSpeechActive());
    EXPECT_THAT(boxes.seen, IsEmpty());
    EXPECT_FALSE(agent->calls.contains("Show"));
}

TEST_F(Speech, WithoutACharacterTheCommandIsDisabled) {
    // A factory that returns null leaves the window without a character.
    characterAgent = [] { return nullptr; };
    StartWith();
    EXPECT_FALSE(Command("ActivateAgent").isEnabled());
    // Switching on without a character has no effect.
    Controller().SetSpeechActive(true);
    EXPECT_FALSE(Controller().IsSpeechActive());
}

TEST_F(Speech, ChoosingACharacterChecksItAndSwapsTheFigureOnlyWhileSpeechIsOn) {
    StartWith();
    // Genie is checked when the profile stores no character.
    EXPECT_THAT(CheckedCharacters(), ElementsAre("Genie"));

    agent->calls.clear();
    Command("AgentPeedy").trigger();
    EXPECT_THAT(CheckedCharacters(), ElementsAre("Peedy"));
    EXPECT_EQ(window->Engine().Settings().Speech().CharacterName(), "Peedy");
    EXPECT_THAT(agent->calls, IsEmpty()) << "speech is off: nothing comes or goes";

    SwitchOn();
    Command("AgentRobby").trigger();
    // While speech is on the old figure leaves and the new one arrives as at switching on; the
    // balloon is on because ShowBalloon is not stored here.
    EXPECT_THAT(
        agent->calls,
        ElementsAre("StopAll", "Hide", "Unload",
                    testing::Truly([](const QString &call) { return call.startsWith("MoveTo"); }),
                    "Balloon on", "SoundEffects on", "BalloonFont Candara", "Load Robby", "Show"));
    EXPECT_THAT(CheckedCharacters(), ElementsAre("Robby"));
    EXPECT_TRUE(Command("ActivateAgent").isChecked());

    // A name matching no command unchecks all of them.
    Controller().SelectCharacter(QStringLiteral("Nobody"));
    EXPECT_THAT(CheckedCharacters(), IsEmpty()) << "a name that matches none";
}

TEST_F(Speech, AStoredCharacterIsCheckedAtStart) {
    StartWith({{"CharacterName", "Claude"}});
    EXPECT_THAT(CheckedCharacters(), ElementsAre("Claude"));
}

TEST_F(Speech, ANodeIsSpokenBesideItsTextInItsLanguageWhenItsLanguageIsSaid) {
    // Each case sets the character, which languages are said and the gesture; a null language and
    // text mean nothing at all may be sent.
    struct Case {
        const char *name;
        const char *character;
        bool lang1Say;
        bool lang2Say;
        bool gesture;
        const char *node;
        const char *language;
        const char *spoken;
    };
    const Case cases[] = {
        {"a first-language term", "Genie", true, false, true, "house", "1033", "house"},
        {"second language off", "Genie", true, false, true, "dům", nullptr, nullptr},
        {"second language on", "Genie", true, true, true, "dům", "1029", "dům"},
        {"first language off", "Genie", false, true, true, "house", nullptr, nullptr},
        {"no gesture", "Genie", true, false, false, "house", "1033", "house"},
        {"Robby's monotone voice", "Robby", true, false, true, "house", "1033",
         "\\Chr=\"Monotone\"\\house"},
    };
    StartWith();
    SwitchOn();
    TSpeechSettings &settings = window->Engine().Settings().Speech();
    // Settings carry from case to case, so every case sets all three flags and the character.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Controller().SelectCharacter(QLatin1String(c.character));
        settings.SetLang1Say(c.lang1Say);
        settings.SetLang2Say(c.lang2Say);
        settings.SetShowGesture(c.gesture);
        const QString node = U(c.node);
        const QStringList calls = Pronounce(node);
        if (c.spoken == nullptr) {
            EXPECT_THAT(calls, IsEmpty());
            continue;
        }
        const QPoint place = Terms().viewport()->mapToGlobal(
            Terms().NodeTextRects(TermNode(node)).visible.topLeft());
        // Expected order: stop, move, the gesture if on, the language, then the text.
        QStringList expected = {QStringLiteral("StopAll"), PlacementAt(place).at(0)};
        if (c.gesture) expected << PlacementAt(place).at(1);
        expected << QStringLiteral("SetLanguage ") + c.language
                 << QStringLiteral("Speak ") + U(c.spoken);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(Speech, WithoutFollowTextTheCharacterStandsAtTheStartOfTheRow) {
    StartWith({{"FollowText", "0"}});
    SwitchOn();
    const QModelIndex node = TermNode(QStringLiteral("house"));
    // Without FollowText the x is the viewport's left edge instead of the text's; mid(1, 2) skips
    // StopAll and keeps the move and the gesture.
    const QPoint place = Terms().viewport()->mapToGlobal(QPoint(0, Terms().visualRect(node).top()));
    EXPECT_EQ(Pronounce(QStringLiteral("house")).mid(1, 2), PlacementAt(place));
}

TEST_F(Speech, NothingIsSpokenWhileSpeechIsOffOrWithoutAFocusedNode) {
    StartWith();
    EXPECT_THAT(Pronounce(QStringLiteral("house")), IsEmpty()) << "speech off";
    SwitchOn();
    Terms().setCurrentIndex({});
    Controller().PronounceNode(Terms());
    EXPECT_THAT(agent->calls, IsEmpty()) << "no focused node";
}

TEST_F(Speech, AMissingVoiceIsReportedWithTheVoiceFolderAndTheEntryIsStillSpoken) {
    StartWith();
    SwitchOn();
    // The agent reports this voice missing; the answerer clicks Ok on the resulting message.
    agent->missingVoices << 1033;
    TMessageBoxAnswerer boxes({QMessageBox::Ok});
    const QStringList calls = Pronounce(QStringLiteral("house"));
    EXPECT_EQ(calls.last(), "Speak house");
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen.first(),
              U("Tolvan 2009: Ke správné funkci chybí soubory jazykové podpory v adresáři "
                "/voices\n(hlas chybí)"));
}

TEST_F(Speech, SwitchingOffWaitsForTheCharacterToLeaveButNotForever) {
    StartWith();
    SwitchOn();
    // Requests are no longer completed by the agent itself, so the controller waits for them;
    // onHide runs when the hide is asked.
    agent->holdRequests = true;
    int reentered = 0;
    agent->onHide = [&] {
        // Inside the wait: another switch is ignored, and the character leaves later.
        QTimer::singleShot(0, [&] {
            Command("ActivateAgent").trigger();
            ++reentered;
            agent->Complete(0);
        });
    };
    Controller().SetSpeechActive(false);
    // One re-entry proves the timer ran inside SetSpeechActive.
    EXPECT_EQ(reentered, 1);
    EXPECT_THAT(agent->calls, ElementsAre("StopAll", "Hide", "Unload"))
        << "the second switch asked nothing, and the unrelated report ended no wait";
    EXPECT_FALSE(Command("ActivateAgent").isChecked());
}

TEST_F(Speech, ClosingTheWindowWhileTheCharacterLeavesIsSafe) {
    StartWith();
    SwitchOn();
    agent->holdRequests = true;
    agent->onHide = [&] {
        QTimer::singleShot(0, [&] {
            window->close();
            // Completes the real pending request after the window has closed.
            agent->Complete(agent->LastRequest());
        });
    };
    Controller().SetSpeechActive(false);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Controller().IsSpeechActive());
    // Closing the window also closed the dictionary.
    EXPECT_FALSE(window->Engine().IsDictionaryOpen());
}

}  // namespace
