#pragma once
#include <QApplication>

// The program's application object. An exception that leaves an event handler or a slot (a
// command, a timer, a queued call) ends only the event it came with: the user sees its
// message in an error box and the program goes on. While a box is up, and off the main
// thread, the message goes to the log instead.
class TGuardedApplication : public QApplication {
public:
    TGuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void Report(const QString &message);

    bool reporting_ = false;
};
