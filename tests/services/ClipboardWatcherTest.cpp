/*
 * Tests that a clipboard watcher reports the plain text of clipboard changes only while capture is
 * switched on in its settings and only while nothing holds it back. The fixture builds the
 * settings, the watcher and a list that collects each textCaptured text. SwitchOn turns capture
 * on, waits for the capture that the switch itself queues, and then discards it, so each test
 * starts from an empty list. Tests change the clipboard with setText or setMimeData and check the
 * list either at once or after queued events have run, which separates captures made inside the
 * change from captures that wait.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include "services/UClipboardWatcher.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestWait.h"

namespace {

// A watcher on the application's clipboard (the process's own on the offscreen platform),
// recording what it captures.
class ClipboardWatcher : public testing::Test {
protected:
    ClipboardWatcher() {
        // The watcher already exists here, because members are built before this body runs.
        // Capture is still off, so this text is not captured, but it gives SwitchOn something to
        // capture once capture is switched on.
        clipboard.setText(QStringLiteral("before"));
        QObject::connect(&watcher, &TClipboardWatcher::textCaptured,
                         [this](const QString &text) { captured << text; });
    }
    void SwitchOn() {
        settings.SetAutoFromClipboard(true);
        // The capture that follows switching on is queued rather than made inside the switch, so
        // it has to be waited for.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !captured.isEmpty(); }, TestWaitMs));
        // Drops the capture of the fixture's "before" text.
        captured.clear();
    }
    // Lets queued work run: what was held back would have run by then.
    static void Settle() { QCoreApplication::processEvents(); }
    // Returns a new object that the caller owns until setMimeData hands it to the clipboard, which
    // takes ownership.
    static QMimeData *Data(const QString &text) {
        auto *data = new QMimeData;
        data->setText(text);
        return data;
    }

    // Declared above settings and watcher because the watcher's initializer takes both by
    // reference.
    QClipboard &clipboard = *QGuiApplication::clipboard();
    TCaptureSettings settings;
    TClipboardWatcher watcher{settings, clipboard};
    QStringList captured;
};

}  // namespace

TEST_F(ClipboardWatcher, SwitchingOnCapturesWhatTheClipboardHoldsAfterTheSwitch) {
    clipboard.setText(QStringLiteral("house"));
    // Capture starts switched off, so this change goes unrecorded.
    EXPECT_THAT(captured, testing::IsEmpty()) << "off";
    settings.SetAutoFromClipboard(true);
    EXPECT_THAT(captured, testing::IsEmpty()) << "queued, not inside the switch";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !captured.isEmpty(); }, TestWaitMs));
    EXPECT_EQ(captured, QStringList{QStringLiteral("house")});

    // Announcing "on" again is no switch.
    settings.SetAutoFromClipboard(true);
    // A second capture would have been queued, and letting queued events run would have recorded
    // it, so a size of 1 shows there was none.
    Settle();
    EXPECT_EQ(captured.size(), 1);

    settings.SetAutoFromClipboard(false);
    clipboard.setText(QStringLiteral("door"));
    Settle();
    // After switching off, a real change is neither captured at once nor queued.
    EXPECT_EQ(captured.size(), 1);
}

TEST_F(ClipboardWatcher, OnlyThePlainTextOfARealChangeIsCaptured) {
    SwitchOn();
    struct Case {
        const char *name;
        std::function<QMimeData *()> data;
        QStringList captured;
    };
    // An expected list of one empty QString means the change is reported even though it carries no
    // plain text. An empty list means no report at all: an owner with no formats left, or data
    // marked with the password-manager hint.
    const Case cases[] = {
        {"plain text", [] { return Data(QStringLiteral("word")); }, {QStringLiteral("word")}},
        {"no formats: the owner left", [] { return new QMimeData; }, {}},
        {"a password manager's secret",
         [] {
             QMimeData *data = Data(QStringLiteral("hunter2"));
             data->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
             return data;
         },
         {}},
        {"an image",
         [] {
             auto *data = new QMimeData;
             data->setImageData(QImage(4, 4, QImage::Format_RGB32));
             return data;
         },
         {QString()}},
        {"rich text beside plain text",
         [] {
             QMimeData *data = Data(QStringLiteral("plain"));
             data->setHtml(QStringLiteral("<b>rich</b>"));
             return data;
         },
         {QStringLiteral("plain")}},
        {"rich text alone",
         [] {
             auto *data = new QMimeData;
             data->setHtml(QStringLiteral("<b>rich</b>"));
             return data;
         },
         {QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        captured.clear();
        // The clipboard takes the freshly built data, so each case gets a new object.
        clipboard.setMimeData(c.data());
        // Checked without letting queued events run, so a real change is captured inside
        // setMimeData.
        EXPECT_EQ(captured, c.captured);
    }
}

TEST_F(ClipboardWatcher, AChangeDuringACaptureRunsOnceAfterItWithTheLatestText) {
    SwitchOn();
    int depth = 0, deepest = 0;
    // Connected after the fixture's handler, so "one" is already in the list when this runs. depth
    // counts nested calls of this handler, and deepest would reach 2 if the captures of "two" or
    // "three" were delivered while the handler for "one" was still running.
    QObject::connect(&watcher, &TClipboardWatcher::textCaptured, [&](const QString &text) {
        deepest = std::max(deepest, ++depth);
        if (text == QLatin1String("one")) {
            clipboard.setText(QStringLiteral("two"));
            clipboard.setText(QStringLiteral("three"));
        }
        --depth;
    });
    clipboard.setText(QStringLiteral("one"));
    // "two" is never captured: only the latest text runs, once, after the capture in progress
    // ends. All of it happens before setText returns, because nothing waits here.
    EXPECT_EQ(captured, QStringList({QStringLiteral("one"), QStringLiteral("three")}));
    EXPECT_EQ(deepest, 1);
}

TEST_F(ClipboardWatcher, ChangesWaitWhileHeldBackAndTheLatestRunsOnceAfterwards) {
    SwitchOn();
    struct Case {
        const char *name;
        std::function<void()> holdBack;
        std::function<void()> release;
    };
    // Once shown, an application-modal window holds captures back until it is hidden.
    QWindow dialog;
    dialog.setModality(Qt::ApplicationModal);
    const Case cases[] = {
        {"a modal window", [&] { dialog.show(); }, [&] { dialog.hide(); }},
        {"not ready", [&] { watcher.SetReady(false); }, [&] { watcher.SetReady(true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        captured.clear();
        c.holdBack();
        clipboard.setText(QStringLiteral("first ") + c.name);
        clipboard.setText(QStringLiteral("latest ") + c.name);
        // Would run anything that was only queued, so an empty list shows the changes are really
        // held back.
        Settle();
        EXPECT_THAT(captured, testing::IsEmpty());
        c.release();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !captured.isEmpty(); }, TestWaitMs));
        // Lets a possible second capture run, so the equality proves that only the latest text was
        // captured, and once.
        Settle();
        EXPECT_EQ(captured, QStringList{QStringLiteral("latest ") + c.name});
    }
}
