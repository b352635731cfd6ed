#pragma once
#include <QString>

struct _XDisplay;

// The X server's keyboard group, read and locked through a connection of the test's own, as
// another program would see it. For tests under Xvfb whose server got its layouts from
// setxkbmap; Skipped() tells why a test cannot run here.
class TXkbServer {
public:
    TXkbServer();
    ~TXkbServer();
    TXkbServer(const TXkbServer &) = delete;
    TXkbServer &operator=(const TXkbServer &) = delete;

    // Empty when the server has the layouts us,cz,de (TOLVAN_XKB_LAYOUTS, set by the X11 tests
    // of CMake) and the program runs on it; else the reason to skip.
    static QString Skipped(const QString &platformName);

    bool IsOpen() const { return display_ != nullptr; }
    int Group() const;
    void LockGroup(int group);

private:
    _XDisplay *display_;
};
