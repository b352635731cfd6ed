/*
 * Checks how the guarded application handles exceptions thrown while Qt delivers events. A
 * command, timer or queued call that throws brings up one critical box with the error's text, and
 * the program goes on. TBoxCloser polls every 10 ms for the active modal box, records each box
 * once and accepts it, while TLogCapture swaps in a message handler that keeps log lines. A
 * failure while a box is already up, or on another thread, must only reach the log.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/UDatabaseError.h"
#include "engine/UFileError.h"
#include "tests/support/QtPrinters.h"
#include "widgets/UGuardedApplication.h"

using testing::ElementsAre;

namespace {

struct TSeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// Closes each message box that comes up, keeping what it said. keepOpen, when set, is asked
// on every look while a box is up and holds it open while it answers true.
class TBoxCloser : public QObject {
public:
    // Polling is needed because a box runs its own modal event loop: the code that raised it is
    // blocked until it closes, but timers keep firing inside that loop.
    TBoxCloser() {
        connect(&poll_, &QTimer::timeout, this, &TBoxCloser::Look);
        poll_.start(10);
    }

    std::vector<TSeenBox> seen;
    std::function<bool()> keepOpen;

private:
    void Look() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        // Look runs many times while keepOpen holds a box open, so comparing with the last box
        // seen records each box once; the QPointer turns null if that box is deleted.
        if (box != current_) {
            current_ = box;
            seen.push_back({box->windowTitle(), box->text(), box->icon()});
        }
        if (!keepOpen || !keepOpen()) box->accept();
    }

    QTimer poll_;
    QPointer<QMessageBox> current_;
};

// Keeps the lines written to the log while it lives.
class TLogCapture {
public:
    // The static capture_ points at the newest capture, and the destructor puts back the handler
    // that was installed before it.
    TLogCapture() : previous_(qInstallMessageHandler(Keep)) { capture_ = this; }
    ~TLogCapture() {
        qInstallMessageHandler(previous_);
        capture_ = nullptr;
    }

    QStringList lines;

private:
    // Qt calls this plain function for every message while it is installed, so it reaches the
    // capture through the static pointer.
    static void Keep(QtMsgType, const QMessageLogContext &, const QString &line) {
        capture_->lines << line;
    }

    static inline TLogCapture *capture_ = nullptr;
    QtMessageHandler previous_;
};

class GuardedApplication : public testing::Test {
protected:
    // Queues a call that throws a runtime error with the text.
    void QueueFailure(const char *text) {
        // The lambda throws only when the event loop delivers the queued call, so the exception
        // passes through the application's event handling rather than through this function.
        QMetaObject::invokeMethod(
            &closer, [text] { throw std::runtime_error(text); }, Qt::QueuedConnection);
    }
    bool WaitForBoxes(size_t count) {
        return QTest::qWaitFor([this, count] { return closer.seen.size() >= count; });
    }
    QStringList SeenTexts() const {
        QStringList texts;
        for (const TSeenBox &box : closer.seen) texts << box.text;
        return texts;
    }

    TBoxCloser closer;
};

TEST_F(GuardedApplication, ACommandThatThrowsShowsTheErrorsOwnText) {
    struct Case {
        const char *name;
        std::function<void()> fail;
        QString text;
    };
    const Case cases[] = {
        {"database",
         [] { throw TDatabaseError(11, QStringLiteral("database disk image is malformed")); },
         QStringLiteral("database disk image is malformed")},
        {"file", [] { throw TFileError(QStringLiteral("Soubor „slova.txt“ nelze otevřít.")); },
         QStringLiteral("Soubor „slova.txt“ nelze otevřít.")},
        {"standard", [] { throw std::runtime_error("Došla paměť – žluťoučký kůň"); },
         QStringLiteral("Došla paměť – žluťoučký kůň")},
        {"unknown", [] { throw 42; }, QStringLiteral("Neznámá chyba.")},
    };
    for (const Case &c : cases) {
        closer.seen.clear();
        QAction command(QStringLiteral("Příkaz"));
        // OnCommand ties the action to the failing callable, with closer as the context object,
        // and clicking the button triggers it.
        OnCommand(&command, &closer, c.fail);
        QToolButton button;
        button.setDefaultAction(&command);
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

        // Returns once the box has been closed.
        QTest::mouseClick(&button, Qt::LeftButton);

        // Each failure gives exactly one box, with the application's title and the critical icon;
        // a thrown int gets a fixed text.
        ASSERT_EQ(closer.seen.size(), 1U) << c.name;
        EXPECT_EQ(closer.seen[0].text, c.text) << c.name;
        EXPECT_EQ(closer.seen[0].title, QStringLiteral("Tolvan 2009")) << c.name;
        EXPECT_EQ(closer.seen[0].icon, QMessageBox::Critical) << c.name;
    }
}

TEST_F(GuardedApplication, TimersAndQueuedCallsThatThrowAreShownAndTheProgramGoesOn) {
    QTimer::singleShot(1, &closer, [] { throw std::runtime_error("timer"); });
    ASSERT_TRUE(WaitForBoxes(1));
    QueueFailure("queued");
    ASSERT_TRUE(WaitForBoxes(2));

    bool ran = false;
    QMetaObject::invokeMethod(
        &closer, [&ran] { ran = true; }, Qt::QueuedConnection);
    // A queued call made after both failures still runs, which shows the event loop survived them.
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }));
    EXPECT_THAT(SeenTexts(), ElementsAre(QStringLiteral("timer"), QStringLiteral("queued")));
}

TEST_F(GuardedApplication, AFailureWhileTheBoxIsUpGoesToTheLogNotIntoASecondBox) {
    const TLogCapture log;
    bool secondQueued = false;
    bool secondThrown = false;
    // On its first look at the box, keepOpen queues a second failure and holds the box open until
    // that failure has been thrown. The second failure therefore happens while the first box is
    // up, and it must reach the log rather than a second box.
    closer.keepOpen = [this, &secondQueued, &secondThrown] {
        if (!secondQueued) {
            secondQueued = true;
            QMetaObject::invokeMethod(
                &closer,
                [&secondThrown] {
                    secondThrown = true;
                    throw std::runtime_error("second");
                },
                Qt::QueuedConnection);
        }
        return !secondThrown;
    };
    QueueFailure("first");
    ASSERT_TRUE(WaitForBoxes(1));
    closer.keepOpen = nullptr;

    // Once the box is closed, the next failure has a box of its own again.
    QueueFailure("third");
    ASSERT_TRUE(WaitForBoxes(2));
    EXPECT_THAT(SeenTexts(), ElementsAre(QStringLiteral("first"), QStringLiteral("third")));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("second")));
}

// An object whose events all fail.
class TFailingObject : public QObject {
public:
    // Throwing from event makes sendEvent fail inside the worker thread.
    bool event(QEvent *) override { throw std::runtime_error("off the main thread"); }
};

TEST_F(GuardedApplication, AFailureOffTheMainThreadGoesToTheLog) {
    const TLogCapture log;
    // Shared, so that a worker stuck in a box it must never show can be left behind.
    auto sent = std::make_shared<std::promise<void>>();
    std::future<void> ended = sent->get_future();
    std::thread worker([sent] {
        TFailingObject object;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&object, &event);
        sent->set_value();
    });
    const bool inTime = ended.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (inTime) {
        worker.join();
    } else {
        worker.detach();
    }

    ASSERT_TRUE(inTime);
    EXPECT_TRUE(closer.seen.empty());
    EXPECT_TRUE(log.lines.contains(QStringLiteral("off the main thread")));
}

}  // namespace
