#pragma once
#include <QAction>
#include <QApplication>
#include <exception>
#include <functional>
#include <utility>

// The program's application object. An exception that leaves an event handler or a slot (a
// command, a timer, a queued call) ends only the event it came with: the user sees its
// message in an error box and the program goes on. While a box is up, and off the main
// thread, the message goes to the log instead.
class TGuardedApplication : public QApplication {
public:
    TGuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
    // Shows what the exception says, as notify does.
    void Report(const std::exception_ptr &failure);

private:
    void Report(const QString &message);

    bool reporting_ = false;
};

// Runs call. An exception it throws is reported by the application object right here, before
// it would unwind through Qt's own frames (a button's click, a signal's emission), which are
// not written for exceptions. Without a TGuardedApplication it passes on.
void RunGuarded(const std::function<void()> &call);

// Runs the handler whenever the command is triggered, guarded as above.
template <typename THandler>
QMetaObject::Connection OnCommand(QAction *command, QObject *context, THandler handler) {
    return QObject::connect(command, &QAction::triggered, context,
                            [handler = std::move(handler)] { RunGuarded(handler); });
}
